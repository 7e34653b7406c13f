/*
 * Builds the object trees of the guided tutorial, the single-topic card and the tutorial book, and
 * wires their parts together through component fields. The card and the book are registered with
 * the engine under template names, and the popup list refers to them by those same names. The
 * in-stage tutorial is built directly: BuildTutorialController assembles it under one root, hands
 * the parts to a TutorialController and leaves the root inactive for a separate starter object.
 * Button and toggle callbacks that outlive the build functions hold a Ref and check it on each
 * call, so a click after the popup is gone does nothing.
 */
#include "app/templates/TutorialTemplates.h"

#include <cmath>
#include <string>

#include "app/templates/PopupParts.h"
#include "board/StageManager.h"
#include "ingame/TutorialController.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/TutorialPopups.h"
#include "platform/animation/AnimatorController.h"
#include "platform/loop/Clock.h"
#include "platform/ui/Canvas.h"

using platform::GameObject;
using platform::Vector2;

namespace templates {

namespace {

// Sorting orders on the board: the dark layer covers every resting layer of a cell (up to 900),
// the spotlight lies on it, lifted blocks (their depth + 1000) over both, the hand over all.
constexpr int kDarkOrder = 1100;
constexpr int kSpotOrder = 1150;
constexpr int kHandOrder = 2100;
// The spotlights are created once, up front, so this is the number of cells that can be lit at the
// same time with the objects built here.
constexpr int kSpotlights = 12;
constexpr float kCell = 0.8f;  // the board's cell in world units
constexpr platform::Color kInk{0.16f, 0.12f, 0.22f, 1.f};

// The hand strokes from its cell toward the side its animator's bool names, and back.
class TutorialHandMotion : public platform::Component {
public:
    // The child that carries the sprite. Only this child is moved, so the hand object's own
    // position stays free to mark the cell the stroke starts from.
    platform::Ref<GameObject> picture;
    void LateUpdate() override {
        auto* animator = GetComponent<platform::Animator>();
        GameObject* hand = picture.Get();
        if (!animator || !hand) return;
        // With no flag set the way stays zero and the picture rests at its offset. The flags are
        // tested in turn without else, so if several are set the last one tested wins: Up together
        // with Right strokes right.
        Vector2 way{0.f, 0.f};
        if (animator->GetBool("Up")) way = {0.f, 1.f};
        if (animator->GetBool("Down")) way = {0.f, -1.f};
        if (animator->GetBool("Left")) way = {-1.f, 0.f};
        if (animator->GetBool("Right")) way = {1.f, 0.f};
        // The phase comes from the global clock, not from the moment the hand appears, so a newly
        // shown hand may begin in mid-stroke.
        const float t = std::fmod(platform::Time::timeF(), 1.2f) / 1.2f;  // one stroke in 1.2 s
        // The first 70% of the period travels and the rest holds at one full cell. At 0.42 s t is
        // 0.35 and reach is 0.4, half a cell; from 0.84 s reach stays 0.8 until t wraps and the
        // picture is at its start again.
        const float reach = kCell * (t < 0.7f ? t / 0.7f : 1.f);
        // The fingertip sits at the picture's upper left, so the picture stands a little below.
        hand->transform().localPosition = {way.x * reach + 0.22f, way.y * reach - 0.28f, 0.f};
    }
};

GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& sprite, Vector2 size,
                        int order) {
    GameObject* object = GameObject::Create(name, parent);
    auto* renderer = object->AddComponent<platform::SpriteRenderer>();
    renderer->sprite = platform::Sprite(sprite, size);
    renderer->sortingOrder = order;
    return object;
}

// The four bools drive no transition here; they are the parameters TutorialHandMotion reads each
// frame, so the names must match there exactly.
std::shared_ptr<const platform::AnimatorController> HandController() {
    platform::AnimatorController c;
    for (const char* flag : {"Up", "Down", "Left", "Right"}) c.Bool(flag);
    c.State("Idle");
    c.DefaultState("Idle");
    return std::move(c).Build();
}

std::shared_ptr<const platform::AnimatorController> CardPictureController() {
    platform::AnimatorController c;
    // The bound is inclusive: numbers 0 to kTutorialTopicCount each get a trigger, the same count
    // of entries that FillTutorialPopupList gives the card list.
    for (int n = 0; n <= kTutorialTopicCount; ++n) c.Trigger("Tutorial" + std::to_string(n));
    c.State("Idle");
    c.DefaultState("Idle");
    return std::move(c).Build();
}

// The topic's picture with its text below; returns the picture's controller.
TutoAnimController* CardPicture(GameObject* panel, Vector2 offset, Vector2 size, int textSize) {
    GameObject* art = ui::Rect("TutorialAnim", panel, {0.5f, 1.f}, offset, {260.f, 260.f});
    auto* look = art->AddComponent<TutoAnimController>();
    look->picture = ui::AddImage(*art, "NORMAL_RED_1");
    art->AddComponent<platform::Animator>()->SetController(CardPictureController());
    // Places the text by its centre, 10 units under the picture. For the small card, offset -320
    // puts the picture's lower edge at -450; the text's centre is -320 - 140 - 130 = -590, so its
    // upper edge is at -460.
    GameObject* text = ui::Rect("TutorialText", panel, {0.5f, 1.f}, {offset.x, offset.y - 140.f - size.y * 0.5f}, size);
    ui::AddTermText(*text, "3Match", textSize);
    look->TutorialText = text->GetComponent<platform::sdk::LocalizedText>();
    return look;
}

void BuildMiniTutorial(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {880.f, 900.f}, "TutoCardTitle");
    auto* card = root.AddComponent<MiniTutorialPopup>();
    parts::CloseButton(panel, card);
    TutoAnimController* look = CardPicture(panel, {0.f, -320.f}, {760.f, 260.f}, 44);
    // CardPicture put the Animator on the same object as the returned component, so it can be
    // fetched from there.
    card->_tutorialAnimator = look->GetComponent<platform::Animator>();
    const platform::Ref<MiniTutorialPopup> owner(card);
    parts::LabelButton(panel, "More", {0.5f, 0.f}, {-200.f, 110.f}, {360.f, 110.f}, "TutoMore", card,
                       [owner] { if (MiniTutorialPopup* live = owner.Get()) live->OnClickMoreTutorial(); }, 40);
    parts::LabelButton(panel, "OK", {0.5f, 0.f}, {200.f, 110.f}, {360.f, 110.f}, "OK", card,
                       [owner] { if (MiniTutorialPopup* live = owner.Get()) live->OffPopupSetting(); }, 44);
}

// The book: the topics as a grid of toggles (one picture each, locked ones greyed), the chosen
// topic's text below.
void BuildTutorialBook(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {960.f, 1500.f}, "TutoBookTitle");
    auto* book = root.AddComponent<TutorialPopup>();
    parts::CloseButton(panel, book);
    GameObject* grid = ui::Rect("Topics", panel, {0.5f, 1.f}, {0.f, -560.f}, {880.f, 800.f});
    auto* group = grid->AddComponent<platform::ToggleGroup>();
    constexpr int kColumns = 7;
    const platform::Ref<TutorialPopup> owner(book);
    for (int n = 0; n < kTutorialTopicCount; ++n) {
        // Columns sit 126 apart and symmetric about the grid's centre, from -378 to 378; rows go
        // down by 128. Topic 9 is column 2 of row 1, at x -126 and y 192. Six rows, 42 topics, fit
        // the grid's height of 800; a seventh would reach below it.
        const float x = -378.f + 126.f * static_cast<float>(n % kColumns);
        const float y = 320.f - 128.f * static_cast<float>(n / kColumns);
        GameObject* cell = ui::Rect("Topic" + std::to_string(n), grid, {0.5f, 0.5f}, {x, y}, {116.f, 116.f});
        // This image is the cell's raycast target; the chosen mark and the picture are added
        // without that flag, so they don't take the pointer from the toggle.
        ui::AddImage(*cell, "Popup_Row", true);
        GameObject* chosen = ui::Stretch("Chosen", cell);
        ui::AddImage(*chosen, "Tuto_Chosen");
        chosen->SetActive(false);
        platform::Image* picture =
            ui::AddImage(*ui::Rect("Picture", cell, {0.5f, 0.5f}, {0.f, 0.f}, {88.f, 88.f}), TutorialTopicOf(n).sprite);
        auto* toggle = cell->AddComponent<platform::Toggle>();
        toggle->SetGroup(group);
        auto* status = cell->AddComponent<TutorialToggleStatus>();
        status->_tutorialMaster = book;
        status->_activeObject = chosen;
        status->_toggle = toggle;
        status->picture = picture;
        const platform::Ref<TutorialToggleStatus> self(status);
        const std::string term = TutorialTopicOf(n).term;
        // The term is copied into the listener because the local ends with this loop pass. The new
        // value is ignored, so OnClickToggle receives the term whichever way the toggle changed.
        toggle->onValueChanged.AddListener(cell, [self, term](bool) {
            if (TutorialToggleStatus* live = self.Get()) live->OnClickToggle(term);
        });
        // Toggles are appended in topic order, so an index into Tutorials is the topic number.
        book->Tutorials.emplace_back(toggle);
    }
    GameObject* info = ui::Rect("Info", panel, {0.5f, 0.f}, {0.f, 260.f}, {860.f, 340.f});
    ui::AddImage(*info, "Popup_Row");
    ui::AddTermText(*ui::Stretch("Text", info), "3Match", 42);
    // Finds the LocalizedText that AddTermText has just put on the Text child, so this must follow
    // that call.
    book->_tutorialInfo = info->GetComponentInChildren<platform::sdk::LocalizedText>(true);
}

}  // namespace

void RegisterTutorialTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kMiniTutorialTemplate, BuildMiniTutorial);
    engine.RegisterTemplate(kTutorialBookTemplate, BuildTutorialBook);
}

// Uses the names given to RegisterTutorialTemplates; a name changed in only one of the two places
// would leave the list pointing at an unregistered template.
void FillTutorialPopupList(PopupList& list) {
    list.Popup_Tutorial = kTutorialBookTemplate;
    list.Popup_MiniTutorial = kMiniTutorialTemplate;
    // Every card is the one template; the card shows its topic by number.
    list.TutorialsPopupList.assign(kTutorialTopicCount + 1, kMiniTutorialTemplate);
}

TutorialController* BuildTutorialController(const HudObjects& hud) {
    GameObject* root = GameObject::Create("TutorialController");
    auto* tutorial = root->AddComponent<TutorialController>();

    tutorial->darkBackground =
        WorldSprite("DarkBackground", root, "Tuto_Dark", {80.f, 80.f}, kDarkOrder)->GetComponent<platform::SpriteRenderer>();
    // Each spot is 0.88 units wide for a cell of 0.8, so it overlaps the cell's edge by 0.04 on
    // every side.
    for (int i = 0; i < kSpotlights; ++i)
        tutorial->spotlights.emplace_back(
            WorldSprite("Spotlight" + std::to_string(i), root, "Tuto_Spot", {kCell * 1.1f, kCell * 1.1f}, kSpotOrder));
    GameObject* hand = GameObject::Create("Hand", root);
    hand->AddComponent<platform::Animator>()->SetController(HandController());
    // The motion looks up its Animator on its own object, so it has to sit on the hand beside it
    // and not on the picture.
    auto* motion = hand->AddComponent<TutorialHandMotion>();
    motion->picture = WorldSprite("Picture", hand, "Tuto_Hand", {0.7f, 0.7f}, kHandOrder);
    tutorial->hand = hand;
    tutorial->handAnimator = hand->GetComponent<platform::Animator>();

    GameObject* canvas = GameObject::Create("TutorialCanvas", root);
    canvas->AddComponent<platform::Canvas>()->sortingOrder = kTutorialCanvasOrder;
    ui::StretchOver(*canvas);
    // In a TOUCH chapter a tap anywhere goes on.
    GameObject* catcher = ui::Stretch("TouchArea", canvas);
    platform::Button* touch = ui::AddButton(*catcher, "");
    // Fully transparent but still a raycast target, since AddButton sets that flag. The text box's
    // images and texts are not targets, so a tap on the box can reach this area too.
    catcher->GetComponent<platform::Image>()->color = {0.f, 0.f, 0.f, 0.f};
    parts::OnClick(touch, tutorial, &TutorialController::OnTouch);
    tutorial->touchCatcher = catcher;

    // High over the board's upper rows, or low over the bottom bar, whose boosters hide meanwhile.
    tutorial->TextBoxYDownPosition = {0.f, -830.f};
    GameObject* box = ui::Rect("TextBox", canvas, {0.5f, 0.5f}, tutorial->TextBoxYTopPosition, {900.f, 230.f});
    ui::AddImage(*box, "Tuto_TextBox");
    GameObject* text = ui::Rect("Text", box, {0.5f, 0.5f}, {90.f, 14.f}, {680.f, 170.f});
    ui::AddTermText(*text, "", 40)->color = kInk;
    tutorial->tutoComponent = text->GetComponent<platform::sdk::LocalizedText>();
    tutorial->textbox = box;
    GameObject* next = ui::Rect("Next", box, {1.f, 0.f}, {-150.f, 28.f}, {280.f, 44.f});
    ui::AddTermText(*next, "TutoNext", 30)->color = {0.45f, 0.35f, 0.60f, 1.f};
    tutorial->nextTextObject = next;
    GameObject* character = ui::Rect("Character", box, {0.f, 0.5f}, {100.f, 10.f}, {190.f, 230.f});
    ui::AddImage(*character, "Tuto_Character");
    tutorial->character = character;

    // In the top bar's free corner, clear of both places of the text box.
    platform::Button* skip = parts::LabelButton(canvas, "Skip", {1.f, 1.f}, {-130.f, -60.f}, {220.f, 80.f}, "TutoSkip",
                                                nullptr, [] {
                                                    // The stage is looked up at the moment of the click,
                                                    // not captured at build time; with no stage present
                                                    // the click does nothing.
                                                    if (StageManager* stage = StageManager::GetInstance())
                                                        stage->TutorialEnd();
                                                }, 40);
    tutorial->skipButton = &skip->gameObject();

    // Empty button slots are skipped, so disableObjects holds only buttons that exist in this HUD.
    for (platform::Button* button : hud.itemButtons)
        if (button) tutorial->disableObjects.emplace_back(&button->gameObject());
    if (hud.rewardPlayItemButton) tutorial->disableObjects.emplace_back(&hud.rewardPlayItemButton->gameObject());

    // Switched off last, once the whole tree is wired. The starter is created without a parent,
    // outside this root, so it stays active while the tutorial is hidden and can reach it through
    // its controller field.
    root->SetActive(false);
    platform::GameObject::Create("TutorialStarter")->AddComponent<TutorialStarter>()->controller = tutorial;
    return tutorial;
}

}  // namespace templates
