/*
 * Builds the object trees of three popups shown around a cleared stage: the ceremony banner, the
 * result popup and the star chest. Each builder fills the root it is given with images, texts and
 * buttons, adds the popup component, hands it pointers to the parts it drives and attaches
 * animator controllers. From then on a trigger moves a controller into a state, and that state's
 * clip scales children and raises named events at fixed times. Clip paths are child names seen
 * from the object that holds the Animator, so renaming a child means changing its clip keys too.
 * The builders are registered under template names, and the same names go into the scene's popup
 * table.
 */
#include "app/templates/ClearTemplates.h"

#include <memory>
#include <string>

#include "app/templates/PopupParts.h"
#include "app/templates/UiBuilders.h"
#include "ingame/popup/ClearPopups.h"
#include "ingame/popup/PopupClipRelay.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/StarChest.h"
#include "platform/animation/Animator.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyActive;
using platform::KeyScale;

namespace templates {

namespace {

// ---- the ceremony ----

constexpr float kCeremonyOpen = 1.2f;
constexpr float kCeremonyStart = 1.0f;  // the ceremony becomes skippable and the missiles start
constexpr float kCeremonyEnd = 0.3f;

// The controller is built on the first call and kept in a function-local static, so every later
// banner shares the same const object. The other controller functions below work the same way, so
// nothing specific to one popup instance may be put into them.
std::shared_ptr<const AnimatorController> CeremonyController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("End");
        c.State("Open", Clip("Clear_Open", kCeremonyOpen)
                            .Key("Banner", 0.f, KeyScale(0.3f))
                            .Key("Banner", 0.35f, KeyScale(1.15f))
                            .Key("Banner", 0.5f, KeyScale(1.f))
                            .Event(0.05f, "OnSfxFirePlay")
                            .Event(0.4f, "OnBraboPlay")
                            .Event(kCeremonyStart, "StartCeremony"));
        c.State("Idle");
        // End can be reached from Idle but not from Open, so the banner has to finish opening
        // before it can shrink. DestroyPopup is raised at 0.3 s, the moment the scale reaches 0,
        // which keeps the popup alive while the banner is still visible.
        c.State("End", Clip("Clear_End", kCeremonyEnd)
                           .Key("Banner", 0.f, KeyScale(1.f))
                           .Key("Banner", kCeremonyEnd, KeyScale(0.f))
                           .Event(kCeremonyEnd, "DestroyPopup"));
        c.Transition("Open", "Idle").ExitTime(1.f);
        c.Transition("Idle", "End").If("End");
        return std::move(c).Build();
    }();
    return controller;
}

// No shade: the player watches the missiles fly over the board. The whole screen is the skip area.
void BuildCeremony(GameObject& root) {
    ui::StretchOver(root);
    auto* popup = root.AddComponent<CongratulationClearPopup>();
    root.AddComponent<PopupClipRelay>();

    GameObject* area = ui::Stretch("SkipArea", &root);
    // Alpha 0 keeps the board in view while the image still spans the whole screen for the button
    // added to the same object.
    ui::AddImage(*area, "", true)->color = {0.f, 0.f, 0.f, 0.f};
    auto* connecter = area->AddComponent<SkipConnecter>();
    connecter->clearPopup = popup;
    // The listener keeps a Ref instead of the raw pointer and asks it again on each press, so a
    // press that comes after the component is gone does nothing.
    const platform::Ref<SkipConnecter> touch(connecter);
    area->AddComponent<platform::Button>()->onClick.AddListener(area, [touch] {
        if (SkipConnecter* live = touch.Get()) live->OnTouch();
    });

    GameObject* banner = ui::Rect("Banner", &root, {0.5f, 0.5f}, {0.f, 240.f}, {920.f, 300.f});
    ui::AddImage(*banner, "Popup_Clear_Banner");
    ui::AddTermText(*ui::Stretch("Text", banner), "StageClear", 100);
    // The stars stand at x = -150, 0 and 150, with the middle one 20 units higher than its
    // neighbours.
    for (int i = 0; i < 3; ++i)
        ui::AddImage(*ui::Rect("Star" + std::to_string(i), banner, {0.5f, 0.f},
                               {static_cast<float>(i - 1) * 150.f, i == 1 ? 10.f : -10.f}, {130.f, 130.f}),
                     "Hud_Star_On");
    root.AddComponent<platform::Animator>()->SetController(CeremonyController());
}

// ---- the clear popup ----

constexpr float kStarStep = 0.35f;  // one star after the other
constexpr float kBoxTime = 0.4f;
constexpr float kButtonTime = 0.3f;
constexpr float kChestTime = 0.6f;

// Holds one state per result, Star_1 to Star_3, and each clip plays all the stars of that result
// in turn. No transition leads out of these states, so the row plays once for each popup built. A
// clip keys only the stars it awards: Star_2 never touches the third star, which keeps the scale
// of 0 that BuildMissionClear gave it.
std::shared_ptr<const AnimatorController> StarsController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Star_1").Trigger("Star_2").Trigger("Star_3");
        c.State("Idle");
        for (int n = 1; n <= 3; ++n) {
            // Each star takes 0.35 s and the extra 0.2 s is a rest after the last one. Three stars
            // give 3 * 0.35 + 0.2 = 1.25 s, while the third star has already settled at 1.05 s.
            const float length = kStarStep * static_cast<float>(n) + 0.2f;
            platform::AnimationClip clip("Clear_Star_" + std::to_string(n), length);
            for (int i = 0; i < n; ++i) {
                const std::string path = "Star" + std::to_string(i) + "/On";
                const float t = kStarStep * static_cast<float>(i);
                // The second zero key holds the star hidden until its turn; without it the star
                // would start growing at time 0. For the third star t is 0.70: it stays at 0 until
                // 0.70 s, overshoots to 1.25 at 0.95 s and settles at 1 at 1.05 s. PlusMyStar
                // comes at the overshoot and carries 1 for the last star of the clip and 0 for
                // those before it.
                clip.Key(path, 0.f, KeyScale(0.f))
                    .Key(path, t, KeyScale(0.f))
                    .Key(path, t + 0.25f, KeyScale(1.25f))
                    .Key(path, t + kStarStep, KeyScale(1.f))
                    .Event(t + 0.25f, "PlusMyStar", i == n - 1 ? 1 : 0);
            }
            clip.Event(length, "EndStartAnimation");
            const std::string name = "Star_" + std::to_string(n);
            c.State(name, std::move(clip));
            // Trigger, state and transition share one string, so the names declared in the Trigger
            // calls above must keep the form "Star_" plus the number.
            c.Transition("Idle", name).If(name);
        }
        return std::move(c).Build();
    }();
    return controller;
}

// Offers two ways to fill the box, and both finish with EndBoxAnimation, so whatever follows need
// not know which one ran. Open grows the coins in 0.4 s. Reward does the same and then grows the
// special reward from 0.4 s to 0.8 s.
std::shared_ptr<const AnimatorController> RewardBoxController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Open").Trigger("Reward");
        c.State("Idle");
        c.State("Open", Clip("Clear_BoxOpen", kBoxTime)
                            .Key("Coin", 0.f, KeyScale(0.f))
                            .Key("Coin", kBoxTime, KeyScale(1.f))
                            .Event(kBoxTime, "EndBoxAnimation"));
        // Special is built inactive, so this clip has to switch it on at time 0 before its scale
        // can show. Open has no such key and leaves it hidden.
        c.State("Reward", Clip("Clear_BoxReward", kBoxTime * 2.f)
                              .Key("Coin", 0.f, KeyScale(0.f))
                              .Key("Coin", kBoxTime, KeyScale(1.f))
                              .Key("Special", 0.f, KeyActive(true))
                              .Key("Special", kBoxTime, KeyScale(0.f))
                              .Key("Special", kBoxTime * 2.f, KeyScale(1.f))
                              .Event(kBoxTime * 2.f, "EndBoxAnimation"));
        c.Transition("Idle", "Open").If("Open");
        c.Transition("Idle", "Reward").If("Reward");
        return std::move(c).Build();
    }();
    return controller;
}

// Scales the inner Row and not the object that carries the Animator, because clip paths name
// children of that object.
std::shared_ptr<const AnimatorController> ButtonRowController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Start");
        c.State("Idle");
        c.State("Start", Clip("Clear_Buttons", kButtonTime)
                             .Key("Row", 0.f, KeyScale(0.f))
                             .Key("Row", kButtonTime, KeyScale(1.f))
                             .Event(kButtonTime, "EndButtonAnimation"));
        c.Transition("Idle", "Start").If("Start");
        return std::move(c).Build();
    }();
    return controller;
}

// The chest swells to 1.4 at 0.3 s, is back at 1 at 0.6 s, and UnLockPop follows at that point.
// Unlike the other controllers of the clear popup, this one can return to Idle, through
// StarChestOff, and so can play again.
std::shared_ptr<const AnimatorController> StarGaugeController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("StarChestOn").Trigger("StarChestOff");
        c.State("Idle");
        c.State("StarChestOn", Clip("Clear_ChestOn", kChestTime)
                                   .Key("Chest", 0.f, KeyScale(1.f))
                                   .Key("Chest", kChestTime * 0.5f, KeyScale(1.4f))
                                   .Key("Chest", kChestTime, KeyScale(1.f))
                                   .Event(kChestTime, "UnLockPop"));
        c.Transition("Idle", "StarChestOn").If("StarChestOn");
        c.Transition("StarChestOn", "Idle").If("StarChestOff");
        return std::move(c).Build();
    }();
    return controller;
}

// Makes one animated section of the clear popup, centred on the parent plus the offset. The
// support component gets its popup pointer first, then setup creates the children, and the
// controller is attached last, when the children named in its clips exist. Setup runs before this
// returns, so the callers' lambdas may capture locals by reference.
template <class Setup>
GameObject* Animated(const std::string& name, GameObject* parent, platform::Vector2 offset, platform::Vector2 size,
                     MissionClearPopup* popup, std::shared_ptr<const AnimatorController> controller, Setup setup) {
    GameObject* object = ui::Rect(name, parent, {0.5f, 0.5f}, offset, size);
    object->AddComponent<WexloClearPopSupport>()->clearPopup = popup;
    setup(*object);
    object->AddComponent<platform::Animator>()->SetController(std::move(controller));
    return object;
}

// The popup component is added before the sections because the support components and the button
// handlers all take its pointer while they are built. Its animator fields are filled from the
// objects that Animated returns.
void BuildMissionClear(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {920.f, 1400.f}, "StageClear");
    auto* popup = root.AddComponent<MissionClearPopup>();

    popup->StageText = ui::AddTermText(*ui::Rect("Stage", panel, {0.5f, 1.f}, {0.f, -185.f}, {800.f, 90.f}),
                                       "Result_Stage", 60);

    popup->starAnimator = Animated("Stars", panel, {0.f, 330.f}, {700.f, 220.f}, popup, StarsController(),
                                   [](GameObject& stars) {
                                       for (int i = 0; i < 3; ++i) {
                                           GameObject* star = ui::Rect("Star" + std::to_string(i), &stars, {0.5f, 0.5f},
                                                                       {static_cast<float>(i - 1) * 220.f,
                                                                        i == 1 ? 20.f : -10.f},
                                                                       {190.f, 190.f});
                                           ui::AddImage(*star, "Hud_Star_Off");
                                           GameObject* on = ui::Stretch("On", star);
                                           ui::AddImage(*on, "Hud_Star_On");
                                           // The lit star lies over the unlit one at scale 0, so
                                           // the row shows three empty stars until a Star clip
                                           // runs.
                                           on->transform().localScale = {0.f, 0.f, 0.f};
                                       }
                                   })
                              ->GetComponent<platform::Animator>();

    ui::AddTermText(*ui::Rect("ScoreLabel", panel, {0.5f, 0.5f}, {0.f, 170.f}, {600.f, 60.f}), "Score", 44);
    popup->ScoreText = ui::AddText(*ui::Rect("Score", panel, {0.5f, 0.5f}, {0.f, 105.f}, {700.f, 80.f}), "0", 72);

    // The reward box: the coins of the clear and, on every fifteenth stage cleared first, a special reward.
    GameObject* box =
        Animated("RewardBox", panel, {0.f, -75.f}, {760.f, 240.f}, popup, RewardBoxController(), [&](GameObject& b) {
            popup->boxImage_Bot = ui::AddImage(*ui::Rect("BoxBottom", &b, {0.5f, 0.5f}, {0.f, -30.f}, {720.f, 170.f}),
                                               "Popup_ClearBox_Bottom");
            popup->boxImage_Top = ui::AddImage(*ui::Rect("BoxTop", &b, {0.5f, 0.5f}, {0.f, 58.f}, {760.f, 40.f}),
                                               "Popup_ClearBox_Top");
            // The names Coin and Special are the paths keyed in RewardBoxController. Scaling the
            // parent makes the icon and its amount grow together.
            GameObject* coin = ui::Rect("Coin", &b, {0.5f, 0.5f}, {-150.f, -30.f}, {300.f, 130.f});
            ui::AddImage(*ui::Rect("Icon", coin, {0.f, 0.5f}, {60.f, 0.f}, {110.f, 110.f}), "Coin");
            popup->rewardText = ui::AddText(*ui::Rect("Amount", coin, {1.f, 0.5f}, {-80.f, 0.f}, {160.f, 100.f}), "+1", 56);
            GameObject* special = ui::Rect("Special", &b, {0.5f, 0.5f}, {170.f, -30.f}, {300.f, 130.f});
            popup->rewardImage = ui::AddImage(*ui::Rect("Icon", special, {0.f, 0.5f}, {60.f, 0.f}, {110.f, 110.f}), "Coin");
            popup->SpecialrewardText =
                ui::AddText(*ui::Rect("Amount", special, {1.f, 0.5f}, {-80.f, 0.f}, {160.f, 100.f}), "", 56);
            special->SetActive(false);
        });
    (void)box;
    // Both lists keep the ordinary sprite at index 0 and the special one at index 1, so one index
    // picks a matching lid and bottom. Index 0 repeats the sprites the images were built with.
    popup->boxSprites_Top = {platform::Sprite("Popup_ClearBox_Top"), platform::Sprite("Popup_ClearBox_SpecialTop")};
    popup->boxSprites_Bot = {platform::Sprite("Popup_ClearBox_Bottom"), platform::Sprite("Popup_ClearBox_SpecialBottom")};
    // The NONE entry stands for coins and shows the coin sprite; the others show the button sprite
    // of their item. The last numbers add up to 100 (40 + 20 + 20 + 10 + 10), so changing one of
    // them changes the total.
    popup->_ClearRewardItem = {
        {{EUseItem::NONE, 100}, platform::Sprite("Coin"), 40},
        {{EUseItem::HAMMER, 2}, platform::Sprite("Item_Hammer_Button"), 20},
        {{EUseItem::CROSS, 2}, platform::Sprite("Item_Cross_Button"), 20},
        {{EUseItem::BOMB, 2}, platform::Sprite("Item_Bomb_Button"), 10},
        {{EUseItem::COLOR, 1}, platform::Sprite("Item_Color_Button"), 10},
    };

    // The star gauge: a bar, its count and the chest it opens when full.
    GameObject* gauge = ui::Rect("StarGauge", panel, {0.5f, 0.5f}, {0.f, -300.f}, {760.f, 130.f});
    auto* status = gauge->AddComponent<StarChestStatus>();
    status->_parentPopup = &root;
    ui::AddImage(*ui::Rect("BarBack", gauge, {0.5f, 0.5f}, {-70.f, 0.f}, {560.f, 60.f}), "Popup_Gauge");
    platform::Image* bar = ui::AddImage(*ui::Rect("Bar", gauge, {0.5f, 0.5f}, {-70.f, 0.f}, {540.f, 44.f}), "Hud_ScoreBar");
    // A filled image is uncovered from one side by its fill amount, so the bar can grow without
    // its rectangle being resized or moved.
    bar->type = platform::ImageType::Filled;
    bar->fillMethod = platform::FillMethod::Horizontal;
    status->StarGauge = bar;
    status->StarText = ui::AddText(*ui::Rect("Count", gauge, {0.5f, 0.5f}, {-70.f, 0.f}, {300.f, 56.f}), "0 / 3", 40);
    // The button must keep the name Chest, since StarGaugeController scales that path under the
    // gauge. Its press goes to the clear popup and not to the gauge's own status component.
    platform::Button* chest = parts::LabelButton(gauge, "Chest", {0.5f, 0.5f}, {300.f, 0.f}, {130.f, 130.f}, "",
                                                 popup, nullptr, 40, "Item_Box");
    parts::OnClick(chest, popup, &MissionClearPopup::OnClickStarChest);
    gauge->AddComponent<platform::Animator>()->SetController(StarGaugeController());
    // Comes after the bar and the count text are assigned, and starts the gauge at the same 0 of 3
    // that the text was created with.
    status->StarGaugeSetting(0, 3);
    popup->starChest = status;

    // The button row comes last; any press hides it.
    GameObject* buttons = Animated("Buttons", panel, {0.f, -520.f}, {840.f, 150.f}, popup, ButtonRowController(),
                                   [&](GameObject& row) {
                                       // Row starts at scale 0, which keeps the three buttons out
                                       // of sight until the Start trigger plays Clear_Buttons.
                                       GameObject* inner = ui::Stretch("Row", &row);
                                       inner->transform().localScale = {0.f, 0.f, 0.f};
                                       parts::OnClick(parts::LabelButton(inner, "Map", {0.5f, 0.5f}, {-280.f, 0.f},
                                                                         {250.f, 130.f}, "WorldMap", popup, nullptr, 42),
                                                      popup, &MissionClearPopup::OnClickGoMain);
                                       parts::OnClick(parts::LabelButton(inner, "Replay", {0.5f, 0.5f}, {0.f, 0.f},
                                                                         {250.f, 130.f}, "Replay", popup, nullptr, 42),
                                                      popup, &MissionClearPopup::OnClickRePlay);
                                       platform::Button* next =
                                           parts::LabelButton(inner, "Next", {0.5f, 0.5f}, {280.f, 0.f}, {250.f, 130.f},
                                                              "NextStage", popup, nullptr, 42);
                                       parts::OnClick(next, popup, &MissionClearPopup::OnClickNextStage);
                                       popup->NextButton = &next->gameObject();
                                   });
    popup->buttonListAnimator = buttons->GetComponent<platform::Animator>();
    popup->rewardBoxAnimator = box->GetComponent<platform::Animator>();
    popup->disapearObjs = {buttons};
}

// ---- the star chest ----

constexpr float kChestOpenTime = 0.5f;

// The box jumps to 1.3 at 0.3 s and rests at 1.1 at 0.5 s, so an opened chest stays slightly
// larger than a closed one. There is no way back to Closed: a chest opens once for each popup
// built.
std::shared_ptr<const AnimatorController> ChestController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Open");
        c.State("Closed");
        c.State("Open", Clip("Chest_Open", kChestOpenTime)
                            .Key("Box", 0.f, KeyScale(1.f))
                            .Key("Box", kChestOpenTime * 0.6f, KeyScale(1.3f))
                            .Key("Box", kChestOpenTime, KeyScale(1.1f))
                            .Event(kChestOpenTime, "ChestOpened"));
        c.Transition("Closed", "Open").If("Open");
        return std::move(c).Build();
    }();
    return controller;
}

// Splits the work between two components: StarChestPopup on the root is the popup itself, and
// StarChestScript on the Chest object runs the opening and sits beside the Animator. The
// Chest_Open clip scales only Box, so the light and the two reward halves, all built inactive, are
// not revealed by the animation.
void BuildStarChest(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {860.f, 1000.f}, "StarChest");
    auto* popup = root.AddComponent<StarChestPopup>();

    GameObject* chestObject = ui::Rect("Chest", panel, {0.5f, 0.5f}, {0.f, 40.f}, {760.f, 640.f});
    auto* chest = chestObject->AddComponent<StarChestScript>();
    GameObject* light = ui::Rect("Light", chestObject, {0.5f, 0.5f}, {0.f, 120.f}, {420.f, 420.f});
    ui::AddImage(*light, "Hud_Star_On")->color = {1.f, 1.f, 1.f, 0.35f};
    light->SetActive(false);
    chest->ChestLight = light;
    ui::AddImage(*ui::Rect("Box", chestObject, {0.5f, 0.5f}, {0.f, 120.f}, {300.f, 300.f}), "Item_Box");

    GameObject* left = ui::Rect("Left", chestObject, {0.5f, 0.5f}, {-170.f, -150.f}, {280.f, 180.f});
    chest->lItem = ui::AddImage(*ui::Rect("Icon", left, {0.5f, 1.f}, {0.f, -55.f}, {110.f, 110.f}), "Coin");
    chest->_goldText = ui::AddText(*ui::Rect("Amount", left, {0.5f, 0.f}, {0.f, 30.f}, {260.f, 60.f}), "", 48);
    left->SetActive(false);
    GameObject* right = ui::Rect("Right", chestObject, {0.5f, 0.5f}, {170.f, -150.f}, {280.f, 180.f});
    chest->rItem = ui::AddImage(*ui::Rect("Icon", right, {0.5f, 1.f}, {0.f, -55.f}, {110.f, 110.f}), "Item_Box");
    // This amount is fixed text that no field keeps, while the left amount starts empty and is
    // handed over as _goldText.
    ui::AddText(*ui::Rect("Amount", right, {0.5f, 0.f}, {0.f, 30.f}, {260.f, 60.f}), "+1", 48);
    right->SetActive(false);
    chest->GoldImage = platform::Sprite("Coin");
    // Hammer, cross, bomb, color: the same order as the items in _ClearRewardItem, without the
    // leading coin entry.
    chest->ItemList = {platform::Sprite("Item_Hammer_Button"), platform::Sprite("Item_Cross_Button"),
                       platform::Sprite("Item_Bomb_Button"), platform::Sprite("Item_Color_Button")};

    platform::Button* open = parts::LabelButton(panel, "Open", {0.5f, 0.f}, {0.f, 110.f}, {380.f, 120.f}, "OpenChest",
                                                popup, nullptr, 46);
    parts::OnClick(open, chest, &StarChestScript::StartAnim);
    chest->OpenButton = &open->gameObject();
    // Close has the same anchor, offset and size as Open, so only one of the two should be active
    // at a time. It starts inactive, and the chest script holds both objects to swap them.
    platform::Button* close =
        parts::LabelButton(panel, "CloseChest", {0.5f, 0.f}, {0.f, 110.f}, {380.f, 120.f}, "Close", popup, nullptr, 46);
    // The cast makes the object pointer and the method pointer name the same class, PopupSetting.
    parts::OnClick(close, static_cast<PopupSetting*>(popup), &PopupSetting::OffPopupSetting);
    close->gameObject().SetActive(false);
    chest->CloseButton = &close->gameObject();
    popup->_buttonClose = &close->gameObject();
    chestObject->AddComponent<platform::Animator>()->SetController(ChestController());
}

}  // namespace

// Ties each template name to its builder. The engine only stores the functions here; a tree is
// built when a popup of that name is created.
void RegisterClearTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kCongratulationClearTemplate, BuildCeremony);
    engine.RegisterTemplate(kMissionClearTemplate, BuildMissionClear);
    engine.RegisterTemplate(kStarChestTemplate, BuildStarChest);
}

// Uses the same constants as the registration above, so a name looked up in the table matches a
// registered template. A new clear popup needs an entry in both functions.
void FillClearPopupList(PopupList& list) {
    list.Popup_CongratulationClear = kCongratulationClearTemplate;
    list.Popup_MissionClear = kMissionClearTemplate;
    list.Popup_StarChestOpen = kStarChestTemplate;
}

}  // namespace templates
