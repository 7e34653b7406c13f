#include "app/templates/HudTemplates.h"

#include <memory>
#include <string>

#include "app/templates/UiBuilders.h"
#include "ingame/GameUI.h"
#include "ingame/HudParts.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/RewardAdsButton.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Canvas.h"

using platform::AnimatorController;
using platform::Clip;
using platform::GameObject;
using platform::KeyScale;
using platform::Vector2;

namespace templates {

namespace {

constexpr float kTopBarHeight = 360.f;
constexpr float kBottomBarHeight = 240.f;
constexpr float kScoreBarWidth = 600.f;
// Centre of the rewarded start-booster button below the top edge: the band between the top bar
// (360) and the board's upper edge (about 637 on the 1920-unit-high layout).
constexpr float kRewardButtonY = -500.f;
// Where the three stars sit along the score bar: the ends of its three bands.
constexpr float kStarAt[] = {0.4f, 0.65f, 0.9f};
constexpr const char* kItemSprites[] = {"Item_Hammer_Button", "Item_Cross_Button", "Item_Bomb_Button",
                                        "Item_Color_Button"};

std::shared_ptr<const AnimatorController> MoveCountController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Warring");
        c.State("Idle");
        c.State("Warring", Clip("MoveCount_Warring", 0.6f)
                               .Key(0.f, KeyScale(1.f))
                               .Key(0.15f, KeyScale(1.3f))
                               .Key(0.3f, KeyScale(1.f))
                               .Key(0.45f, KeyScale(1.3f))
                               .Key(0.6f, KeyScale(1.f)));
        c.AnyStateTransition("Warring").If("Warring").ToSelf();
        c.Transition("Warring", "Idle").ExitTime(1.f);
        return std::move(c).Build();
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> RewardButtonController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("Show").Trigger("Impact");
        c.State("Hidden", Clip("RewardPlayItem_Hidden", 0.f).Key(0.f, KeyScale(0.f)));
        c.State("Show", Clip("RewardPlayItem_Show", 0.3f).Key(0.f, KeyScale(0.f)).Key(0.3f, KeyScale(1.f)));
        c.State("Idle", Clip("RewardPlayItem_Idle", 0.f).Key(0.f, KeyScale(1.f)));
        c.State("Impact", Clip("RewardPlayItem_Impact", 0.4f)
                              .Key(0.f, KeyScale(1.f))
                              .Key(0.2f, KeyScale(1.25f))
                              .Key(0.4f, KeyScale(1.f)));
        c.Transition("Hidden", "Show").If("Show");
        c.Transition("Idle", "Show").If("Show");
        c.Transition("Show", "Impact").If("Impact").ExitTime(1.f);
        c.Transition("Show", "Idle").ExitTime(1.f);
        c.Transition("Idle", "Impact").If("Impact");
        c.Transition("Impact", "Idle").ExitTime(1.f);
        return std::move(c).Build();
    }();
    return controller;
}

void BuildTopBar(GameObject& canvas, GameUI& hud) {
    GameObject* top = GameObject::Create("UI Top", &canvas);
    auto* rt = top->AddComponent<platform::RectTransform>();
    rt->anchorMin = {0.f, 1.f};
    rt->anchorMax = {1.f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->sizeDelta = {0.f, kTopBarHeight};
    ui::AddImage(*top, "Hud_Top_BG");

    // The stage number shows once, with its word; the bare number of the test play is not shown.
    GameObject* stage = ui::Rect("StageNumber", top, {0.5f, 1.f}, {0.f, -50.f}, {400.f, 70.f});
    hud.stageNumberText = ui::AddText(*stage, "STAGE", 48);

    GameObject* moves = ui::Rect("MoveCount", top, {0.f, 0.5f}, {140.f, 0.f}, {200.f, 160.f});
    hud.moveCountText = ui::AddText(*moves, "0", 96);
    auto* movesAnimator = moves->AddComponent<platform::Animator>();
    movesAnimator->SetController(MoveCountController());
    hud.stageMoveCountAnim = movesAnimator;

    GameObject* score = ui::Rect("Score", top, {0.5f, 0.f}, {0.f, 110.f}, {400.f, 60.f});
    hud.scoreText = ui::AddText(*score, "0", 44);

    GameObject* bar = ui::Rect("ScoreBar", top, {0.5f, 0.f}, {0.f, 50.f}, {kScoreBarWidth, 36.f});
    auto* fill = ui::AddImage(*bar, "Hud_ScoreBar");
    fill->type = platform::ImageType::Filled;
    fill->fillMethod = platform::FillMethod::Horizontal;
    fill->SetFillAmount(0.f);
    hud.scoreBar = fill;
    // Each star stands over the bar: a lit star under its unlit mark, which is hidden once the
    // score reaches it.
    for (int i = 0; i < 3; ++i) {
        const float x = (kStarAt[i] - 0.5f) * kScoreBarWidth;
        GameObject* star = ui::Rect("Star" + std::to_string(i), bar, {0.5f, 0.5f}, {x, 0.f}, {56.f, 56.f});
        ui::AddImage(*star, "Hud_Star_On");
        GameObject* unlit = ui::Stretch("Off", star);
        ui::AddImage(*unlit, "Hud_Star_Off");
        hud.stars.emplace_back(unlit);
    }

    GameObject* missions = ui::Rect("Missions", top, {1.f, 0.5f}, {-260.f, 10.f}, {480.f, 160.f});
    for (int i = 0; i < kHudMissionSlots; ++i) {
        const float x = -180.f + 120.f * static_cast<float>(i);
        GameObject* slot = ui::Rect("Mission" + std::to_string(i), missions, {0.5f, 0.5f}, {x, 0.f}, {110.f, 150.f});
        GameObject* image = ui::Rect("Image", slot, {0.5f, 1.f}, {0.f, -50.f}, {90.f, 90.f});
        auto* picture = ui::AddImage(*image, "");
        GameObject* count = ui::Rect("Count", slot, {0.5f, 0.f}, {0.f, 25.f}, {110.f, 50.f});
        auto* countText = ui::AddText(*count, "0", 40);
        GameObject* check = ui::Rect("Check", slot, {0.5f, 0.f}, {0.f, 25.f}, {50.f, 50.f});
        ui::AddImage(*check, "Hud_Mission_Check");
        // A stage shows only its own missions: slots open as the stage fills them.
        slot->SetActive(false);
        image->SetActive(false);
        count->SetActive(false);
        check->SetActive(false);
        hud.missionContainer.emplace_back(slot);
        hud.missionImages.emplace_back(picture);
        hud.missionCounts.emplace_back(countText);
        hud.missionChecks.emplace_back(check);
    }
}

void BuildBottomBar(GameObject& canvas, HudObjects& out) {
    GameUI& hud = *out.ui;
    GameObject* bottom = GameObject::Create("UI Bottom", &canvas);
    auto* rt = bottom->AddComponent<platform::RectTransform>();
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 0.f};
    rt->pivot = {0.5f, 0.f};
    rt->sizeDelta = {0.f, kBottomBarHeight};
    ui::AddImage(*bottom, "Hud_Bottom_BG");
    hud.fadeoutWhenGameClear.emplace_back(bottom);

    for (int i = 0; i < 4; ++i) {
        const float x = -330.f + 180.f * static_cast<float>(i);
        GameObject* item = ui::Rect("Item" + std::to_string(i), bottom, {0.5f, 0.5f}, {x, 0.f}, {160.f, 160.f});
        out.itemButtons[static_cast<std::size_t>(i)] = ui::AddButton(*item, kItemSprites[i]);
        GameObject* outline = ui::Rect("Outline", item, {0.5f, 0.5f}, {0.f, 0.f}, {176.f, 176.f});
        ui::AddImage(*outline, "Hud_Item_Outline");
        outline->SetActive(false);
        GameObject* count = ui::Rect("Count", item, {1.f, 0.f}, {-20.f, 20.f}, {60.f, 50.f});
        hud.itemOutlines.emplace_back(outline);
        hud.itemCounts.emplace_back(ui::AddText(*count, "+", 34));
    }

    GameObject* pause = ui::Rect("Pause", bottom, {1.f, 0.5f}, {-90.f, 0.f}, {120.f, 120.f});
    out.pauseButton = ui::AddButton(*pause, "Hud_Pause");
    out.pauseButton->onClick.AddListener(pause, [] {
        if (PopupManager* hub = PopupManager::Find()) hub->OnGamePause();
    });
}

void BuildScoreText(GameObject& root) {
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->sizeDelta = {200.f, 60.f};
    auto* movement = root.AddComponent<ScoreMovement>();
    movement->_rectTransform = rt;
    movement->_score = ui::AddText(root, "0", 40);
}

}  // namespace

void RegisterHudTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(ScoreMovement::kTemplateName, BuildScoreText);
}

HudObjects BuildHud(GameObject& parent) {
    HudObjects out;
    GameObject* canvas = GameObject::Create("HUD", &parent);
    canvas->AddComponent<platform::Canvas>()->sortingOrder = kHudCanvasOrder;
    auto* hud = canvas->AddComponent<GameUI>();
    out.ui = hud;
    BuildTopBar(*canvas, *hud);
    BuildBottomBar(*canvas, out);

    GameObject* skip = ui::Rect("SkipText", canvas, {0.5f, 0.f}, {0.f, 400.f}, {600.f, 80.f});
    ui::AddTermText(*skip, "TapToSkip", 44);
    skip->SetActive(false);
    hud->skipTextObject = skip;

    // In the band between the top bar and the board, under the moves counter it goes with.
    GameObject* reward = ui::Rect("Reward_PlayItem", canvas, {0.f, 1.f}, {140.f, kRewardButtonY}, {160.f, 160.f});
    out.rewardPlayItemButton = ui::AddButton(*reward, "Hud_Reward_PlayItem");
    // A start booster for a watched advertisement, one of the four drawn when the button shows.
    auto* ads = reward->AddComponent<RewardAdsButton>();
    ads->RewardType = ERewardType::PLAY_ITEM;
    const platform::Ref<RewardAdsButton> adsRef(ads);
    out.rewardPlayItemButton->onClick.AddListener(reward, [adsRef] {
        if (RewardAdsButton* live = adsRef.Get()) live->ShowAds();
    });
    reward->AddComponent<platform::Animator>()->SetController(RewardButtonController());
    reward->SetActive(false);
    hud->reward_PlayItemObj = reward;
    return out;
}

}  // namespace templates
