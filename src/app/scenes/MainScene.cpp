// The world map with the intro over it on the first arrival.
#include <array>
#include <string>

#include "app/scenes/Scenes.h"
#include "app/scenes/SpriteTables.h"
#include "app/templates/BonusTemplates.h"
#include "app/templates/MapTemplates.h"
#include "app/templates/MetaPopupTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/UiBuilders.h"
#include "board/SpriteContainer.h"
#include "ingame/SafeArea.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "meta/IntroController.h"
#include "meta/ShopPopup.h"
#include "meta/SmallPopups.h"
#include "meta/TemporaryScript.h"
#include "meta/WorldMapList.h"
#include "platform/animation/Animator.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/CoinDisplays.h"
#include "services/Purchaser.h"
#include "services/SoundManager.h"

using platform::GameObject;
using platform::Vector2;
namespace ui = templates::ui;

namespace scenes {

namespace {

// Sizes in canvas units. The list content and the row objects inside it share them, so a row fills
// the content from side to side.
constexpr float kRowWidth = 1080.f, kRowHeight = 240.f;
// Size of the reward box pool: BuildMap makes this many boxes up front, switched off, and hands
// them to the list.
constexpr int kRewardBoxes = 6;
// The higher order draws the intro's canvas over the map's, so the gap between the two numbers
// leaves room for canvases in between.
constexpr int kMapCanvasOrder = 0, kIntroCanvasOrder = 50;

using K = ButtonKined;
// The row patterns, bottom to top; the path winds between the decorations.
const std::array<std::vector<ButtonKined>, 12> kRowPatterns = {{
    {K::Button, K::Button, K::Button, K::Decoration1},
    {K::Decoration2, K::Button, K::Button, K::Button},
    {K::Button, K::Button, K::Decoration3, K::Button, K::Button},
    {K::Button, K::Decoration1, K::Button, K::Button},
    {K::Button, K::Button, K::Button, K::Button, K::Decoration2},
    {K::Decoration3, K::Button, K::Button, K::Button},
    {K::Button, K::Button, K::Decoration1, K::Button},
    {K::Button, K::Decoration2, K::Button, K::Button, K::Button},
    {K::Button, K::Button, K::Button, K::Decoration3},
    {K::Decoration1, K::Button, K::Button, K::Button, K::Button},
    {K::Button, K::Button, K::Decoration2, K::Button},
    {K::Button, K::Decoration3, K::Button, K::Button, K::Button},
}};
// Vertical shift of a row, by the same index as kRowPatterns; BuildMap reads both with one
// counter, so a pattern added there needs a lift here. Neighbouring rows get different lifts,
// which makes the path wave.
constexpr std::array<float, 12> kRowLift = {0.f, 20.f, -20.f, 10.f, -10.f, 25.f, -25.f, 0.f, 15.f, -15.f, 20.f, -20.f};

// Makes a picture object at the bottom centre of the list content, with offset zero. An empty text
// leaves out the label child, which lets a caller put its own texts on the picture, as the package
// offer and the banner strip do.
GameObject* Fixed(const std::string& name, GameObject* content, const std::string& sprite, Vector2 size,
                  const std::string& text) {
    GameObject* object = ui::Rect(name, content, {0.5f, 0.f}, {0.f, 0.f}, size);
    ui::AddImage(*object, sprite);
    if (!text.empty()) ui::AddText(*ui::Stretch("Text", object), text, 56);
    return object;
}

// The theme-package banner in the list: the first package's price; a tap opens its offer.
GameObject* BuildThemePackage(GameObject* content) {
    GameObject* banner = Fixed("PackageOffer", content, "Map_Package", {520.f, 150.f}, "");
    // Name and price share the 150-unit-high banner: the name sits 28 units above the middle, the
    // price 38 below it.
    ui::AddTermText(*ui::Rect("Name", banner, {0.5f, 0.5f}, {0.f, 28.f}, {500.f, 70.f}), "Package1", 52);
    auto* theme = banner->AddComponent<ThemePackageSetting>();
    // The package index counts from 0 while the name term above counts from 1: suffix 0 belongs
    // with "Package1". Change the two together, or the banner names one package and sells another.
    theme->productAOSID = Purchaser::AndroidId(Purchaser::PackageSuffix(0));
    theme->purchserText = ui::AddText(*ui::Rect("Price", banner, {0.5f, 0.5f}, {0.f, -38.f}, {500.f, 60.f}), "", 42);
    // A tap has to hit a graphic that takes raycasts, and the button added below has no picture of
    // its own, so the image made by Fixed is opened to them.
    banner->GetComponent<platform::Image>()->raycastTarget = true;
    // The handler keeps a reference it can test instead of a bare pointer: if the component is
    // gone when the tap comes, Get gives null and nothing happens.
    const platform::Ref<ThemePackageSetting> ref(theme);
    banner->AddComponent<platform::Button>()->onClick.AddListener(banner, [ref] {
        if (ThemePackageSetting* live = ref.Get()) live->OnClickBuyPackage();
    });
    return banner;
}

// The cross-promotion strip in the list: the last listed game of the maker, opened by a tap.
GameObject* BuildCrossBanner(GameObject* content) {
    GameObject* strip = Fixed("Banner", content, "Map_Banner", {980.f, 110.f}, "");
    ui::AddTermText(*ui::Stretch("Text", strip), "MoreGames", 52);
    auto* banner = strip->AddComponent<BannerManager>();
    // The component works on the strip's own image, the one Fixed has just added, so the strip
    // must be built before this line.
    banner->bannerImage = strip->GetComponent<platform::Image>();
    banner->otherGames = {
        {platform::Sprite("Map_Banner"), EOtherGames::QUILLON, "https://example.invalid/store/quillon", "", true},
        {platform::Sprite("Map_Banner"), EOtherGames::TUMBLER, "https://example.invalid/store/tumbler", "", true},
    };
    banner->bannerImage->raycastTarget = true;
    const platform::Ref<BannerManager> ref(banner);
    strip->AddComponent<platform::Button>()->onClick.AddListener(strip, [ref] {
        if (BannerManager* live = ref.Get()) live->OnClickBanner();
    });
    return strip;
}

// A button of the map that asks the popup hub for a screen.
void HubButton(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
               const std::string& term, void (PopupManager::*open)()) {
    // The screen to open comes in as a pointer to a PopupManager method, so one builder serves the
    // shop, package and settings buttons.
    GameObject* object = ui::Rect(name, parent, anchor, offset, size);
    ui::AddButton(*object, "Popup_Button")->onClick.AddListener(object, [open] {
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->ButtonPush);
        // The hub is looked up at the press, not when the button is built: BuildMainScene makes
        // these buttons before it builds the hub. With no hub, the press just plays its sound.
        if (PopupManager* hub = PopupManager::Find()) (hub->*open)();
    });
    ui::AddTermText(*ui::Stretch("Text", object), term, 38);
}

// The row under the bonus bar: the player's coins (a tap opens the coin shop), the shop, the
// packages and the settings.
void BuildMapButtons(GameObject* safe) {
    // Vertical centre of the first row, measured down from the top edge. The coin frame is 100
    // high, so it spans 240 to 340 units below the edge and leaves 30 free under the bar. The
    // buttons below hang on the same number: moving it moves the whole block.
    constexpr float kBelowBonusBar = -290.f;  // the bonus bar takes the top 210 units
    GameObject* top = ui::Stretch("UI Top", safe);
    GameObject* coins = ui::Rect("Gold", top, {0.f, 1.f}, {230.f, kBelowBonusBar}, {380.f, 100.f});
    ui::AddButton(*coins, "Gold_Frame")->onClick.AddListener(coins, [] {
        if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->ButtonPush);
        if (PopupManager* hub = PopupManager::Find()) hub->OnClickShopCoinButton();
    });
    ui::AddImage(*ui::Rect("Coin", coins, {0.f, 0.5f}, {50.f, 0.f}, {76.f, 76.f}), "Coin");
    auto* gold = coins->AddComponent<UserGold>();
    // The number is shifted 35 units right of the middle to make room for the coin picture at the
    // frame's left end.
    gold->UserGoldText = ui::AddText(*ui::Rect("Text", coins, {0.5f, 0.5f}, {35.f, 0.f}, {290.f, 90.f}), "0", 54);
    // The left column steps down from the coin row: this button spans 365 to 475 units below the
    // top edge, the packages 490 to 600 and the automatic test 615 to 705, so 15 units stay free
    // between them.
    HubButton(top, "ShopButton", {0.f, 1.f}, {155.f, kBelowBonusBar - 130.f}, {270.f, 110.f}, "Shop",
              &PopupManager::OnClickShopMainButton);
    HubButton(top, "PackageButton", {0.f, 1.f}, {155.f, kBelowBonusBar - 255.f}, {270.f, 110.f}, "Packages",
              &PopupManager::OnPackagePopup);
    // Beside the coins: the right edge is the map's scroll bar.
    HubButton(top, "SetupButton", {0.f, 1.f}, {575.f, kBelowBonusBar}, {270.f, 110.f}, "Settings", &PopupManager::OnClickSetup);
    // The automatic play test: the stage buttons then pick stages for the batch, listed beside it.
    GameObject* autoPlay = ui::Rect("AutoPlayButton", top, {0.f, 1.f}, {155.f, kBelowBonusBar - 370.f}, {270.f, 90.f});
    auto* batch = autoPlay->AddComponent<TemporaryScript>();
    ui::AddButton(*autoPlay, "Popup_Button")->onClick.AddListener(autoPlay, [ref = platform::Ref<TemporaryScript>(batch)] {
        if (TemporaryScript* live = ref.Get()) live->OnClickAuto();
    });
    ui::AddText(*ui::Stretch("Text", autoPlay), "AUTO", 38);
    // Anchored to the button's right edge: centred 410 units out and 780 wide, the list covers 20
    // to 800 units beside the button. Left alignment then lets it grow away from the button as
    // stages are added.
    batch->text = ui::AddText(*ui::Rect("List", autoPlay, {1.f, 0.5f}, {410.f, 0.f}, {780.f, 80.f}), "", 38);
    batch->text->alignment = platform::TextAnchor::MiddleLeft;
}

// The wallpapers and the background behind the list; the list with its rows and fixed objects.
DynamicScrollList_Nimbolt* BuildMap(GameObject* canvas) {
    // Built before the scroll view on the same canvas, so the wallpapers are drawn behind the
    // rows; siblings are drawn in the order they stand.
    GameObject* back = ui::Stretch("Wallpapers", canvas);
    std::vector<platform::Ref<platform::RectTransform>> papers;
    for (int i = 0; i < 2; ++i) {
        GameObject* paper = ui::Rect("WallPaper" + std::to_string(i), back, {0.5f, 0.f}, {0.f, 0.f}, {1080.f, 1920.f});
        // With anchor and pivot both at the bottom, position 0 puts the paper's lower edge on the
        // screen's lower edge: it covers 0 to 1920. A centred pivot would sink half of it, from
        // -960 to 960.
        paper->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.f};
        ui::AddImage(*paper, "Map_Wallpaper_" + std::to_string(i));
        papers.emplace_back(paper->GetComponent<platform::RectTransform>());
    }
    // Comes after the wallpapers under the same parent, so the ground covers their lowest 700
    // units while it stands at its starting place.
    GameObject* ground = ui::Rect("Background", back, {0.5f, 0.f}, {0.f, 0.f}, {1080.f, 700.f});
    ground->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.f};
    ui::AddImage(*ground, "Map_Background");

    GameObject* view = ui::Stretch("StageScrollView", canvas);
    // A clear graphic over the whole view, so a drag anywhere scrolls.
    ui::AddImage(*view, "", true)->color = {0.f, 0.f, 0.f, 0.f};
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    // The map scrolls up and down; a sideways drag must not move it.
    scroll->horizontal = false;
    auto* list = view->AddComponent<DynamicScrollList_Nimbolt>();
    list->wallPaper = papers;
    list->wallBackground = ground->GetComponent<platform::RectTransform>();

    // The content starts just one row high and grows upwards from its bottom pivot. The rows and
    // the fixed objects are its children, so moving it moves them along.
    GameObject* content = ui::Rect("Content", view, {0.5f, 0.f}, {0.f, 0.f}, {kRowWidth, kRowHeight});
    content->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.f};
    list->_myViewPort = content->GetComponent<platform::RectTransform>();
    // One row object per pattern. They are all created at the same spot and handed to the list,
    // bottom pattern first.
    for (std::size_t k = 0; k < kRowPatterns.size(); ++k) {
        GameObject* rowObject =
            ui::Rect("Row" + std::to_string(k), content, {0.5f, 0.f}, {0.f, 0.f}, {kRowWidth, kRowHeight});
        auto* row = rowObject->AddComponent<ScrollMoveParent>();
        row->myButtons = kRowPatterns[k];
        row->scrollList = list;
        // The row gets the names of the templates for its stage buttons and decorations, not
        // finished objects.
        row->stageButton = templates::kStageButtonTemplate;
        row->decoObject = templates::kDecorationTemplate;
        // Decorations stand 10 units higher than the buttons of their row. Row 5, for example, has
        // lift 25: its buttons get 25 and its decorations 35.
        row->mPadding = {60.f, kRowLift[k]};
        row->DecoPadding = {60.f, kRowLift[k] + 10.f};
        list->MoveParents.emplace_back(row);
    }
    list->bannerParent = BuildCrossBanner(content);
    list->ScrollPackageParent = BuildThemePackage(content);
    list->tobeContinueParent = Fixed("ToBeContinued", content, "Map_ToBeContinued", {900.f, 180.f}, "To be continued");
    list->tobeContinueTopSpriteObj = Fixed("TopPicture", content, "Map_TopPicture", {980.f, 200.f}, "More stages soon");
    // The banner strip lies under the package offer in the same slot.
    list->bannerParent->SetAsFirstSibling();

    // The tint and the reward boxes below are children of the view, not of the content, so
    // scrolling the content does not carry them along by itself.
    GameObject* tint = ui::Rect("StageTint", view, {0.5f, 0.5f}, {0.f, 0.f}, {230.f, 230.f});
    ui::AddImage(*tint, "Map_Tint");
    list->_stageButton_Tint = tint;
    for (int i = 0; i < kRewardBoxes; ++i) {
        GameObject* box = platform::Instantiate(templates::kRewardBoxTemplate, view);
        box->SetActive(false);
        list->rewardBoxs.emplace_back(box);
    }
    // The order matters, since the pictures go in without a key: future, current, cleared.
    list->StageImage = {platform::Sprite("Map_Stage_Future"), platform::Sprite("Map_Stage_Current"),
                        platform::Sprite("Map_Stage_Cleared")};
    // The picture for n stars stands at index n - 1, so index 0 is one star; the decorations below
    // count from 0 in both name and index.
    list->StarImage = {platform::Sprite("Map_Stars_1"), platform::Sprite("Map_Stars_2"),
                       platform::Sprite("Map_Stars_3")};
    list->DecoImage = {platform::Sprite("Map_Deco_0"), platform::Sprite("Map_Deco_1"), platform::Sprite("Map_Deco_2")};
    return list;
}

// The scroll thumb on the right edge, inside the safe area.
void BuildScrollBar(GameObject* safe, DynamicScrollList_Nimbolt* list) {
    // Centred 40 units in from the right edge and 36 wide, the track covers 22 to 58 units from
    // it.
    GameObject* barObject = ui::Rect("StageScrollBar", safe, {1.f, 0.5f}, {-40.f, 0.f}, {36.f, 1400.f});
    ui::AddImage(*barObject, "Map_ScrollTrack", true);
    auto* bar = barObject->AddComponent<StageScrollBar>();
    GameObject* thumb = ui::Rect("Thumb", barObject, {0.5f, 0.f}, {0.f, 0.f}, {36.f, 160.f});
    // The bottom pivot lets the thumb's height on the track be read straight from its position: a
    // 160-unit thumb on the 1400-unit track fits from 0 up to 1240.
    thumb->GetComponent<platform::RectTransform>()->pivot = {0.5f, 0.f};
    ui::AddImage(*thumb, "Map_ScrollThumb");
    bar->ScrollButton = thumb->GetComponent<platform::RectTransform>();
    // Bar and list point at each other, so the list must be built first and the link must be set
    // on both sides.
    bar->_stageViewPort = list;
    list->_scrollBar = bar;
}

// The clip paths start at the object that carries the Animator, so "Panel" and "Panel/Logo" must
// match the child names given in BuildIntro. A renamed child would no longer be moved by these
// clips.
std::shared_ptr<const platform::AnimatorController> IntroAnimator() {
    // Built on the first call and kept; later calls hand out the same controller.
    static const auto controller = [] {
        using platform::Clip;
        using platform::KeyScale;
        platform::AnimatorController c;
        c.Trigger("Open").Trigger("First").Trigger("Close");
        // Idle holds the logo at scale 0, which keeps it out of sight until the Open or First
        // trigger arrives.
        c.State("Idle", Clip("Intro_Idle", 0.f).Key("Panel/Logo", 0.f, KeyScale(0.f)));
        // The logo grows past its full size and settles: with overshoot 1.25 it goes from 0 to
        // 1.25 in 0.4 seconds, then back to 1 at 0.6.
        auto open = [](const char* name, float overshoot) {
            return Clip(name, 0.6f)
                .Key("Panel/Logo", 0.f, KeyScale(0.f))
                .Key("Panel/Logo", 0.4f, KeyScale(overshoot))
                .Key("Panel/Logo", 0.6f, KeyScale(1.f));
        };
        c.State("Open", open("Intro_Open", 1.1f));
        c.State("First", open("Intro_First", 1.25f));
        // The whole panel shrinks, and OffActive is raised at 0.4 seconds, the moment it reaches
        // scale 0. If the length changes, move the event with it, or the intro goes away before
        // the shrinking is done.
        c.State("Close", Clip("Intro_Close", 0.4f)
                             .Key("Panel", 0.f, KeyScale(1.f))
                             .Key("Panel", 0.4f, KeyScale(0.f))
                             .Event(0.4f, "OffActive"));
        // Open and First can be entered from Idle alone, so once one of them has run the other
        // trigger does not replay the logo. Close can cut in from any of the three, and no
        // transition leads out of it.
        c.Transition("Idle", "Open").If("Open");
        c.Transition("Idle", "First").If("First");
        for (const char* from : {"Idle", "Open", "First"}) c.Transition(from, "Close").If("Close");
        return std::move(c).Build();
    }();
    return controller;
}

void BuildIntro(PopupManager* hub) {
    GameObject* canvasObject = GameObject::Create("IntroCanvas");
    canvasObject->AddComponent<platform::Canvas>()->sortingOrder = kIntroCanvasOrder;
    GameObject* intro = ui::Stretch("Intro", canvasObject);
    auto* controller = intro->AddComponent<IntroController>();
    // The controller is given the whole intro canvas, not just the object it sits on.
    controller->_activeParnetObject = canvasObject;
    controller->_popupManager = hub;
    // The intro's backdrop catches presses, so the map under it waits for the play button.
    GameObject* panel = ui::Stretch("Panel", intro);
    ui::AddImage(*panel, "Intro_Backdrop", true);
    // The anchors are shares of the panel's height: on a panel 1920 units high the logo is centred
    // near 1190, the title at 864 and the play button at 480.
    GameObject* logo = ui::Rect("Logo", panel, {0.5f, 0.62f}, {0.f, 0.f}, {460.f, 460.f});
    auto* titleLogo = logo->AddComponent<BISpriteChanger>();
    // The image starts with the default logo; the changer also holds the Japanese picture and two
    // Chinese ones to put in its place.
    titleLogo->_biImage = ui::AddImage(*logo, "Intro_Logo");
    titleLogo->_japaneseBI = platform::Sprite("Intro_Logo_JA");
    titleLogo->_chineseBI_SW = platform::Sprite("Intro_Logo_ZH_SW");
    titleLogo->_chineseBI_TW = platform::Sprite("Intro_Logo_ZH_TW");
    GameObject* title = ui::Rect("Title", panel, {0.5f, 0.45f}, {0.f, 0.f}, {1000.f, 140.f});
    ui::AddText(*title, "Fizzle Bramble", 110);
    GameObject* play = ui::Rect("Play", panel, {0.5f, 0.25f}, {0.f, 0.f}, {460.f, 170.f});
    ui::AddButton(*play, "Intro_Play")->onClick.AddListener(intro, [controller] { controller->OnClickPlay(); });
    ui::AddText(*ui::Stretch("Text", play), "PLAY", 80);
    intro->AddComponent<platform::Animator>()->SetController(IntroAnimator());
}

}  // namespace

// The order of the steps follows who needs whom: the list before its scroll bar, the safe area
// before what stands in it, and the popup hub before the bonus bar and the intro, which take it as
// an argument.
void BuildMainScene(platform::Scene& /*scene*/) {
    GameObject* camera = GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->AddComponent<platform::Camera>()->backgroundColor = {0.55f, 0.78f, 0.95f, 1.f};
    // The same builder as in a stage, so the map has its music and button sounds from its own
    // SoundManager object.
    BuildSound();
    FillSpriteContainer(*GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>());

    GameObject* canvasObject = GameObject::Create("MapCanvas");
    canvasObject->AddComponent<platform::Canvas>()->sortingOrder = kMapCanvasOrder;
    DynamicScrollList_Nimbolt* list = BuildMap(canvasObject);
    // The thumb keeps clear of notches and rounded corners.
    GameObject* safe = ui::Stretch("SafeArea", canvasObject);
    safe->AddComponent<CanvasPropertyOverrider>();
    BuildScrollBar(safe, list);
    BuildMapButtons(safe);
    auto* safeArea = canvasObject->AddComponent<SafeAreaController>();
    safeArea->ControlType = SafeAreaMethodType::CanvasBased;
    safeArea->UpdateTimming = AreaUpdateTiming::Awake;

    // The back key on the map asks whether to quit.
    PopupManager* hub = templates::BuildPopupHub(templates::kGameExitTemplate);
    // The popup list is used here without a test for null, so it must exist by now; keep this
    // after the hub is built.
    templates::FillBonusPopupList(*PopupList::GetInstance());
    templates::BuildBonusBar(safe, hub);
    BuildIntro(hub);
}

}  // namespace scenes
