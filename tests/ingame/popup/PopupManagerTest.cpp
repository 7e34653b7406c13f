// The popup hub: its child order is the popup stack, and the back key, the pause rule and the
// openers work on that stack.
#include <gtest/gtest.h>

#include "engine/BlockManager.h"
#include "ingame/popup/GetCoinPopup.h"
#include "ingame/popup/PopupFixture.h"
#include "platform/ui/EventSystem.h"

namespace popup_testing {
namespace {

using HubBackKey = PopupTest;
using HubStack = PopupTest;
using HubPauseRule = PopupTest;
using HubOpeners = PopupTest;

// Counts the journal's lines that end in the given text.
int Count(const Journal& journal, const std::string& line) {
    // The comparison is on whole entries: "Plain.Back" counts, while a bare "Back" would match
    // nothing. Callers therefore pass the full popup and event text.
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
}

// ---- the stack ----

TEST_F(HubStack, EachPopupOpensAsTheLastChildAndTheTopIsTheLastOneOpened) {
    hub->Open("Plain");
    hub->Open("Pause");
    hub->Open("ItemUse");
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Plain", "Pause", "ItemUse"}));
    EXPECT_EQ(hub->Top()->name, "ItemUse");
}

TEST_F(HubStack, APopupStaysOnTheStackUntilItsClosingClipHasDestroyedIt) {
    hub->Open("Plain");
    GameObject* top = hub->Open("ItemUse");
    runner.RunFrame();
    top->GetComponent<PopupSetting>()->OffPopupSetting();
    runner.RunFrame();
    EXPECT_EQ(hub->Top(), top) << "still playing its closing clip";
    // The extra 0.1 s carries the run past the end of the closing clip, so the check below does
    // not depend on the exact frame in which the popup is destroyed.
    RunSeconds(kCloseTime + 0.1f);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Plain"});
    EXPECT_EQ(hub->Top()->name, "Plain");
}

// The banner becomes a child of the hub's parent, next to the hub. It can show at any time without
// changing what the stack rules see.
TEST_F(HubStack, ABannerOpenedBesideTheHubIsNotPartOfTheStack) {
    hub->OnMoveWarring();
    EXPECT_TRUE(StackNames().empty());
    EXPECT_EQ(hub->gameObject().parent()->GetChild(1)->name, "Warning");
    runner.RunFrame();
    // Take hands over the journal and empties it. Dropping the banner's own entries here leaves
    // only what the back key causes.
    Take();
    // With no popup on the stack the back key opens the back-key popup; the warning never hears it.
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Pause"});
    EXPECT_EQ(Count(Take(), "Warning.Back"), 0);
}

TEST_F(HubStack, AnOpenPopupBlocksTheButtonUnderIt) {
    GameObject* hud = MakeCanvas("HUD", 10);
    MakeButton("Booster", hud, {540.f, 960.f});
    const platform::Vector2 centre{540.f, 960.f};
    // A first tap with nothing open proves that the button can be reached at this point. Without
    // it, the silence after the popup opens could also come from a badly placed button.
    Tap(centre);
    ASSERT_EQ(Take(), Journal{"Booster.click"});

    GameObject* popup = hub->Open("Plain");
    runner.RunFrame();
    Take();
    Tap(centre);
    EXPECT_EQ(Take(), Journal{}) << "the popup's backdrop takes the press";
    EXPECT_EQ(platform::EventSystem::Raycast(centre)->gameObject().name, "Plain");

    popup->GetComponent<PopupSetting>()->OffPopupSetting();
    // The popup stays on the stack while its clip plays, so the tap that must reach the button
    // again waits until the popup is gone.
    RunSeconds(kCloseTime + 0.1f);
    Take();
    Tap(centre);
    EXPECT_EQ(Take(), Journal{"Booster.click"});
}

// ---- the back key ----

TEST_F(HubBackKey, HeldWithNoPopupItOpensTheBackKeyPopupOnceThenReachesItAboutEveryHalfSecond) {
    AddStage();
    hub->BackKeyPop = "Plain";  // a popup that stays open when the back key reaches it
    platform::Input::BackKeyDown();
    // Readings at about 0.5, 1.0, 1.5 and 2.0 s: the first opens the popup, the others reach it.
    RunSeconds(2.25f);
    // The key is released midway between the reading at 2.0 s and the one due at 2.5 s, so a few
    // frames of drift cannot change the number of readings. Four readings less the one that opened
    // the popup leave the three expected below.
    platform::Input::BackKeyUp();
    runner.RunFrame();

    const Journal seen = Take();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Plain"});
    EXPECT_EQ(Count(seen, "Plain.Open"), 1);
    EXPECT_EQ(Count(seen, "Plain.Back"), 3);
}

TEST_F(HubBackKey, ATapIsReadAtMostOncePerHalfSecond) {
    hub->Open("Plain");
    // The hub ignores the key for its first half second. Waiting 0.6 s keeps that rule from
    // swallowing the first tap.
    RunSeconds(0.6f);
    Take();
    platform::Input::PressBackKey();
    runner.RunFrame();
    RunSeconds(0.2f);
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_EQ(Count(Take(), "Plain.Back"), 1) << "the second tap came 0.2 s after the first";

    // This tap comes about 0.7 s after the one that was read, so the half second is over. The
    // ignored tap at 0.2 s is not kept and delivered later: the count is again exactly one.
    RunSeconds(0.5f);
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_EQ(Count(Take(), "Plain.Back"), 1);
}

TEST_F(HubBackKey, TheFirstHalfSecondAfterTheHubIsMadeIsIgnored) {
    // The fixture has only just made the hub, so this press falls well inside the half second.
    // Otherwise the empty stack would open the back-key popup.
    platform::Input::PressBackKey();
    runner.RunFrame();
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(HubBackKey, OnlyTheTopPopupHearsIt) {
    hub->Open("Plain");
    hub->Open("ItemUse");
    runner.RunFrame();
    Take();
    // Calling OnBackKey directly goes past the key reading and its half-second wait, so tests of
    // what a press does need no waiting time. The exact journal also shows that "Plain" got
    // nothing.
    hub->OnBackKey();
    EXPECT_EQ(Take(), (Journal{"ItemUse.Back", "ItemUse.Off"}));
}

TEST_F(HubBackKey, ARunningTutorialEndsFirstAndNothingElseHappensEvenWithAPopupOpen) {
    AddStage();
    bool running = true;
    int ended = 0;
    hub->stageHooks.isTutorialActive = [&] { return running; };
    // Ending the tutorial also turns off the answer of the first hook. The second press below
    // therefore takes the ordinary path, where strays are removed.
    hub->stageHooks.tutorialEnd = [&] {
        ++ended;
        running = false;
    };
    hub->Open("Plain");
    GameObject* stray = GameObject::Create("Stray", &hub->gameObject());
    runner.RunFrame();
    Take();

    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Take(), Journal{});
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"Plain", "Stray"})) << "not even strays are removed";

    // With the tutorial over, this press does the usual work: the end hook is not called again,
    // and the stray is marked. Marked objects leave the stack only when a frame runs.
    hub->OnBackKey();
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(stray->IsMarkedForDestroy());
}

TEST_F(HubBackKey, TheTutorialSeamCountsOnlyWithAStageProgressInTheScene) {
    int ended = 0;
    hub->stageHooks.isTutorialActive = [] { return true; };
    hub->stageHooks.tutorialEnd = [&] { ++ended; };
    // AddStage is not called here, so the hook's "true" has no effect and the press acts as on any
    // empty stack.
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(ended, 0);
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Pause"});
}

TEST_F(HubBackKey, TheClearCeremonyLockHoldsItUntilTheTouchIsUnlocked) {
    hub->Open("Plain");
    // With an argument IsStageClear sets the lock, and without one it reads it. The lock stops the
    // key even though a popup is open to receive it.
    hub->IsStageClear(true);
    RunSeconds(0.6f);
    Take();
    platform::Input::BackKeyDown();
    RunSeconds(1.f);
    EXPECT_EQ(Count(Take(), "Plain.Back"), 0);

    hub->UnLockTouch();
    // A tenth of a second is enough although readings are half a second apart: the wait ran out
    // during the lock, so the key still held is read soon after the unlock. The count of one also
    // shows that the presses held back were not saved up.
    RunSeconds(0.1f);
    platform::Input::BackKeyUp();
    runner.RunFrame();
    EXPECT_FALSE(hub->IsStageClear());
    EXPECT_EQ(Count(Take(), "Plain.Back"), 1);
}

TEST_F(HubBackKey, ABoosterAnimationOnlyLetsTheStrayChildrenGo) {
    GameObject* stray = GameObject::Create("Stray", &hub->gameObject());
    hub->SetisItemAnimation(true);
    // The stray sweep still runs during a booster animation; what the flag stops is the opening of
    // a popup on the empty stack.
    hub->OnBackKey();
    EXPECT_TRUE(stray->IsMarkedForDestroy());
    runner.RunFrame();
    EXPECT_TRUE(StackNames().empty()) << "the back-key popup did not open";
}

TEST_F(HubBackKey, AStrayChildIsRemovedButStillCountsForThePressThatRemovedIt) {
    GameObject::Create("Stray", &hub->gameObject());
    GameObject* coin = hub->GetCoin(50);
    ASSERT_NE(coin, nullptr);
    // Destroying is deferred to the frame, so the stray is still a child while this press is
    // handled.
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GetCoin"}) << "the coin popup is no stray";

    // The coin object is now the only child. It makes the stack non-empty, so the back-key popup
    // does not open, and it has no popup behaviour to pass the press to.
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"GetCoin"}) << "a top child that is no popup is left alone";
}

TEST_F(HubBackKey, OffAndroidTheKeyIsNotRead) {
    platform::Application::SetPlatform(platform::RuntimePlatform::Desktop);
    platform::Input::BackKeyDown();
    RunSeconds(1.f);
    EXPECT_TRUE(StackNames().empty());
    // The platform is static state that outlives the test's objects, so it is set back for the
    // tests that follow. The check above is an EXPECT, which does not leave the test on failure,
    // so this line is still reached.
    platform::Application::SetPlatform(platform::RuntimePlatform::Android);
}

TEST_F(HubBackKey, WithoutABackKeyPopupTheEmptyStackOpensNothing) {
    hub->BackKeyPop.clear();
    hub->OnBackKey();
    runner.RunFrame();
    EXPECT_TRUE(StackNames().empty());
}

// ---- the pause rule ----

struct PauseCase {
    // Printed when a case fails, since all cases share one loop and one check.
    const char* what;
    bool stage;
    bool tutorial;
    bool popupOpen;
    std::string backKeyPop;
    // Expected result: true means exactly one "Pause.Open" in the journal, false means none.
    bool opensPause;
};

TEST_F(HubPauseRule, OpensThePausePopupOnlyInAStageWithNothingOpenAndNoTutorial) {
    const PauseCase cases[] = {
        {"stage, nothing open", true, false, false, "Pause", true},
        {"no stage progress", false, false, false, "Pause", false},
        {"a popup is open", true, false, true, "Pause", false},
        {"a tutorial runs", true, true, false, "Pause", false},
        {"back-key popup is not the pause popup", true, false, false, "Plain", false},
        {"no back-key popup", true, false, false, "", false},
    };
    for (const PauseCase& c : cases) {
        GameObject* stage = c.stage ? &AddStage()->gameObject() : nullptr;
        hub->BackKeyPop = c.backKeyPop;
        // The lambda refers to the loop's current case and is replaced at the start of the next
        // one, before the hub is asked again.
        hub->stageHooks.isTutorialActive = [&c] { return c.tutorial; };
        // The open popup is deliberately not "Pause", so a "Pause.Open" can only come from the
        // pause rule.
        if (c.popupOpen) hub->Open("ItemUse");
        runner.RunFrame();
        Take();

        runner.Pause(true);
        runner.RunFrame();
        EXPECT_EQ(Count(Take(), "Pause.Open"), c.opensPause ? 1 : 0) << c.what;

        // Every case shares the same hub, so its children and stage are cleared before the next.
        // Destroy only marks an object, which lets the loop walk the child list; the frame below
        // then removes them. Without that frame, the next case would find a popup still open.
        for (const auto& child : hub->gameObject().children()) platform::Destroy(child.get());
        if (stage) platform::Destroy(stage);
        runner.RunFrame();
    }
}

TEST_F(HubPauseRule, ResumingRunsTheSameSteps) {
    AddStage();
    // No pause comes before this resume, so the popup can only come from the resume call itself.
    runner.Pause(false);
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Pause"});
}

TEST_F(HubPauseRule, WithAPopupOpenOnlyStrayChildrenAreRemoved) {
    AddStage();
    hub->Open("Plain");
    GameObject* stray = GameObject::Create("Stray", &hub->gameObject());
    runner.Pause(true);
    EXPECT_TRUE(stray->IsMarkedForDestroy());
    runner.RunFrame();
    EXPECT_EQ(StackNames(), std::vector<std::string>{"Plain"});
}

// ---- openers ----

TEST_F(HubOpeners, ThePauseButtonClosesEveryOpenPopupFromTheTopThenOpensThePausePopup) {
    hub->Open("Plain");
    hub->Open("ItemUse");
    runner.RunFrame();
    Take();
    hub->OnGamePause();
    runner.RunFrame();
    // The pause popup opens while the other two are still playing their closing clips: it waits
    // for the calls that close them, not for their destruction.
    EXPECT_EQ(Take(), (Journal{"ItemUse.Off", "Plain.Off", "Pause.Open"}));

    hub->SetisItemAnimation(true);
    hub->OnGamePause();
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{}) << "a booster animation holds the pause button";
}

TEST_F(HubOpeners, TheBoosterButtonOpensTheUsePopupWhenOwnedAndThePurchaseOtherwise) {
    PlayerData* player = AddPlayer();
    player->ItemHammer(1);
    player->ItemCross(0);
    // Index 0 finds one hammer and opens the use popup; index 1 finds no cross and opens the
    // purchase. Indices 4 and -1 open nothing, so two popups remain from four calls.
    hub->OnClickUseItem(0);
    hub->OnClickUseItem(1);
    hub->OnClickUseItem(4);
    hub->OnClickUseItem(-1);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"ItemUse", "ItemBuy"}));
    EXPECT_EQ(hub->gameObject().GetChild(0)->GetComponent<TestItemPopup>()->item, 0);
    EXPECT_EQ(hub->gameObject().GetChild(1)->GetComponent<TestItemPopup>()->item, 1);
}

TEST_F(HubOpeners, WithoutAPlayerRecordTheBoosterButtonOpensNothing) {
    hub->OnClickUseItem(0);
    EXPECT_TRUE(StackNames().empty());
}

TEST_F(HubOpeners, TheClearPopupGetsTheStarsAndTheFirstPlayFlagAndUnlocksTheBackKey) {
    GameObject* panel = GameObject::Create("Panel");
    hub->panel = panel;
    hub->_isFirst = true;
    hub->IsStageClear(true);
    // The results are read without running a frame, so the stars, the flag, the unlock and the
    // hidden panel must all be done within this call.
    hub->OnMissionClear(2, 0.5f);
    auto* clear = hub->Top()->GetComponent<TestClearPopup>();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(clear->stars, 2);
    EXPECT_TRUE(clear->first);
    EXPECT_FALSE(hub->IsStageClear());
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(HubOpeners, CombosBelowSixOpenNothingAndAboveEightTheLastBanner) {
    // Each banner is pointed at a different known template, so the name of the new object tells
    // which entry was chosen: 6 takes Nice, 7 Perfect, and 8 or more Fantastic.
    list->Popup_Combo_Nice = "Plain";
    list->Popup_Combo_Perfect = "ItemUse";
    list->Popup_Combo_Fantastic = "Warning";
    const std::pair<int, const char*> cases[] = {
        {5, ""}, {6, "Plain"}, {7, "ItemUse"}, {8, "Warning"}, {12, "Warning"}};
    GameObject* canvas = hub->gameObject().parent();
    for (const auto& [combo, banner] : cases) {
        // Banners from earlier combos stay on the canvas, so the check is relative: with three
        // children before the call, the new banner must be the one at index 3.
        const std::size_t before = canvas->childCount();
        hub->OnComboPop(combo);
        if (*banner == '\0') {
            EXPECT_EQ(canvas->childCount(), before) << combo;
        } else {
            ASSERT_EQ(canvas->childCount(), before + 1) << combo;
            EXPECT_EQ(canvas->GetChild(before)->name, banner) << combo;
        }
    }
    EXPECT_TRUE(StackNames().empty()) << "banners open beside the hub";
}

TEST_F(HubOpeners, ASceneChangeGivesARandomTipImageForTheGameAndThePlainFadeForTheWorldMap) {
    // The image is random, so twenty draws check the range 0 to 9 rather than one value. Each must
    // also be stored in LoadingImageNumber, from which the next scene's hub takes it.
    for (int i = 0; i < 20; ++i) {
        hub->CallLoadingTutorialPop("GameScene", 0);
        auto* overlay = hub->Top()->GetComponent<TestOverlay>();
        EXPECT_EQ(overlay->scene, "GameScene");
        EXPECT_GE(overlay->image, 0);
        EXPECT_LE(overlay->image, 9);
        EXPECT_EQ(LoadingImageManager::LoadingImageNumber, overlay->image);
    }
    hub->CallLoadingTutorialPop("MainScene", 100);
    EXPECT_EQ(hub->Top()->GetComponent<TestOverlay>()->image, 100);
    EXPECT_EQ(LoadingImageManager::LoadingImageNumber, 100);
}

TEST_F(HubOpeners, WithoutAnOverlayTheSceneStillChangesAndTheMissingOverlayIsReported) {
    ExpectErrors();
    bool built = false;
    engine.RegisterScene("MainScene", [&](platform::Scene&) { built = true; });
    // With no overlay template there is nothing to fade, yet the scene change must not depend on
    // it: one frame later the new scene is built and active, and an error is logged.
    list->Popup_LoadingTutorial.clear();
    hub->CallLoadingTutorialPop("MainScene", 100);
    runner.RunFrame();
    EXPECT_TRUE(built);
    EXPECT_EQ(platform::SceneManager::GetActiveSceneName(), "MainScene");
    EXPECT_GE(platform::Log::ErrorCount(), 1);
}

TEST_F(HubOpeners, APendingOverlayIsFadedOutWhenTheNextScenesHubStarts) {
    // These two static values are what a scene change leaves behind for the next scene. They must
    // be set before the new hub's first frame, which reads them and opens the overlay with image
    // 4.
    LoadingImageManager::CallLoadingPopup = true;
    LoadingImageManager::LoadingImageNumber = 4;
    PopupManager* next = templates::BuildPopupHub();
    PopupList::GetInstance()->Popup_LoadingTutorial = "Loading";
    runner.RunFrame();
    ASSERT_EQ(next->gameObject().childCount(), 1u);
    EXPECT_EQ(next->Top()->GetComponent<TestOverlay>()->image, 4);
}

TEST_F(HubOpeners, TheFirstPlayFlagHoldsForTheNextStageNotClearedYet) {
    const std::pair<int, bool> cases[] = {{8, true}, {7, false}, {3, false}};
    for (const auto& [stage, first] : cases) {
        PlayerData* player = AddPlayer();
        player->PresentLevel(7);
        GameObject::Create("BlockManager")->AddComponent<BlockManager>();
        // The hub works out its flag in its first frame, so the player's level and the stage
        // number must be in place before. With level 7 recorded, stage 8 is a first play, while 7
        // and 3 are replays.
        StageManager::StageNumber = stage;
        PopupManager* next = templates::BuildPopupHub();
        runner.RunFrame();
        EXPECT_EQ(next->_isFirst, first) << stage;
    }
}

TEST_F(HubOpeners, TheNotchStripsDimWhileAnyDimmingPopupIsOpen) {
    GameObject* stripObject = GameObject::Create("Notch");
    auto* strip = stripObject->AddComponent<NotchHighlight>();
    strip->image = stripObject->AddComponent<platform::Image>();
    strip->tutoBackground = GameObject::Create("TutoBG")->AddComponent<platform::Image>();
    GameObject* layer = GameObject::Create("Tutorial");
    layer->SetActive(false);
    strip->tutoObj = layer;
    hub->notchHighlights.emplace_back(strip);

    // A close without an open must leave the count at 0. If it fell to -1, the next dimming popup
    // would only bring it back to 0 and the strip would stay clear.
    hub->SetNotchHighlight(false);
    runner.RunFrame();
    EXPECT_EQ(hub->notchCount, 0);
    EXPECT_EQ(strip->image->color.a, 0.f);

    // Two opens and one close leave one dimming popup, so the strip stays dim. A plain on/off flag
    // would already have cleared it.
    hub->SetNotchHighlight(true);
    hub->SetNotchHighlight(true);
    hub->SetNotchHighlight(false);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(strip->image->color.a, NotchHighlight::DimAlpha);
}

TEST_F(HubOpeners, ElementStagesAndMiniTutorialCards) {
    EXPECT_TRUE(PopupManager::SerchTutorialStage(8));
    EXPECT_FALSE(PopupManager::SerchTutorialStage(61));
    EXPECT_TRUE(PopupManager::SerchTutorialStage(62));
    EXPECT_FALSE(PopupManager::SerchTutorialStage(901));
    // The card number is looked up from the stage and is not the stage number: 51 gives 16 and 7
    // gives 6. A stage without a card gives -1.
    EXPECT_EQ(PopupManager::MiniTutorialCard(51), 16);
    EXPECT_EQ(PopupManager::MiniTutorialCard(7), 6);
    EXPECT_EQ(PopupManager::MiniTutorialCard(701), -1);
}

TEST_F(HubOpeners, TheSupportMailEscapesSpacesAsPercentTwenty) {
    // A space becomes %20 and a real plus becomes %2B. Mail links do not read "+" as a space, so
    // none may be left in the finished address.
    EXPECT_EQ(PopupManager::EscapeURL("a b+c"), "a%20b%2Bc");
    platform::Application::ClearOpenedURLs();
    hub->OnClickServiceCenter();
    ASSERT_EQ(platform::Application::OpenedURLs().size(), 1u);
    const std::string& mail = platform::Application::OpenedURLs()[0];
    // Searching backwards from position 0 can only match at the start, so this checks the prefix
    // and leaves the device details after it free.
    EXPECT_EQ(
        mail.rfind("mailto:" + hub->supportMail + "?subject=Brisk%20Lumen%20Cs%20Report&body=_____%0A%0ADevice", 0), 0u)
        << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos);
    platform::Application::ClearOpenedURLs();
}

}  // namespace
}  // namespace popup_testing
