// The lost stage played through its popups: the continue offer, its coin and advertisement
// continues, and the fail popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../CaseNames.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "board/LevelDataFixture.h"
#include "editor/EditorAutoModeControll.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/TurnFixture.h"
#include "ingame/LoadingImageManager.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StageEndPopups.h"
#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "services/AdsFixture.h"
#include "services/LocalAdContainer.h"
#include "services/PlayerData.h"

namespace {

// A full screen of four colours; the mission asks for a colour that never comes, so every try
// spends all its moves and loses.
StageMapData LosingRecord() {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record = boardtest::StageRecord(picture, {220000, 220001, 220002, 220003});
    record.missions = {990004};
    record.moveCount = 6;
    return record;
}

template <class T>
T* Find() {
    return platform::FindObjectOfType<T>();
}

struct LostStage {
    int frames = 0;
    int score = 0;
    int gold = 0;
    int failNumber = 0;
    int movesLeft = 0;
    bool failPopup = false;
    int tries = 0;
};

class LostStageTest : public turntest::TurnFixture {
public:
    ~LostStageTest() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
        EditorAutoModeControll::TestStageList.clear();
        EditorAutoModeControll::NowCount = 0;
        // A try that left through the loading overlay must not open the next test's stage with it.
        LoadingImageManager::CallLoadingPopup = false;
    }

    // The record is built as the editor builds its test record; from the first frame on the stage
    // is played as in the game, with its popups.
    void Load(std::uint32_t seed, bool batch) {
        platform::Log::SetQuiet(true);
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = batch;
        EditorAutoModeControll::_isChallengeInfo.clear();
        LoadRecord(LosingRecord(), seed);
        runner.RunFrame();
        StageManager::GetInstance()->isEditorMode = false;
    }

    template <class Done>
    bool RunUntil(Done done, int maxFrames = 60 * 60 * 5) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            runner.RunFrame();
            ++frames;
        }
        return done();
    }

    LostStage Result() {
        const StageManager* stage = StageManager::GetInstance();
        LostStage out;
        out.frames = frames;
        out.score = stage->PreScore;
        out.gold = PlayerData::GetInstance()->Gold();
        out.failNumber = stage->stageFailNumber;
        out.movesLeft = stage->PreMoveCount;
        out.failPopup = Find<MissionFailPopup>() != nullptr;
        out.tries = EditorAutoModeControll::_isChallengeInfo.empty()
                        ? 0
                        : EditorAutoModeControll::_isChallengeInfo[0]._isChallenge_Count;
        return out;
    }

    platform::testing::ScopedPrefs prefs;
    int frames = 0;
};

// One seeded try in its own engine.
class LostStageRun : public LostStageTest {
public:
    void TestBody() override {}

    // In the editor's batch nobody answers the offer: it is declined at once, the fail popup
    // opens and lists the mission still open, and the try is booked once.
    LostStage DeclinedInABatch(std::uint32_t seed) {
        Load(seed, true);
        EXPECT_TRUE(RunUntil([] { return Find<BuyToRemainMovePopup>() != nullptr; })) << "no continue offer";
        EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, 0);
        EXPECT_TRUE(RunUntil([] { return Find<MissionFailPopup>() != nullptr; }, 10)) << "the offer was not declined";
        EXPECT_TRUE(RunUntil([] { return Find<BuyToRemainMovePopup>() == nullptr; }, 60)) << "the offer stays";
        runner.RunFrames(30);
        const MissionFailPopup* fail = Find<MissionFailPopup>();
        EXPECT_NE(fail, nullptr);
        if (fail) {
            EXPECT_EQ(fail->FailMissionTexts()[0].Get()->text, "X 99");
            EXPECT_FALSE(fail->FailMissionImage()[1].Get()->gameObject().activeSelf()) << "a slot beyond the missions";
        }
        EXPECT_FALSE(Blocks()->IsSwapAble());
        return Result();
    }

    // Automatic play outside a batch leaves the offer to the player. The second offer of a stage
    // sells a continue for 700 coins with a rhombus bomb: the coins are taken once, the added
    // moves are played, and the next offer asks 900.
    LostStage ContinuedForCoins(std::uint32_t seed) {
        Load(seed, false);
        PlayerData::GetInstance()->Gold(1000);
        StageManager::GetInstance()->stageFailNumber = 1;
        EXPECT_TRUE(RunUntil([] { return Find<BuyToRemainMovePopup>() != nullptr; }));
        runner.RunFrame();
        BuyToRemainMovePopup* offer = Find<BuyToRemainMovePopup>();
        EXPECT_NE(offer, nullptr) << "the offer must wait for the player";
        if (!offer) return Result();
        EXPECT_EQ(offer->_payGold[0].Get()->text, "700");
        EXPECT_TRUE(offer->continueButton.Get()->activeSelf());
        EXPECT_TRUE(offer->_itemList[1].Get()->activeSelf());
        EXPECT_FALSE(offer->_itemList[2].Get()->activeSelf());
        EXPECT_FALSE(offer->rewardContinueButtons[0].Get()->activeSelf());

        offer->OnClickContinueStage();
        offer->OnClickContinueStage();  // a second press while it closes buys nothing more
        EXPECT_TRUE(RunUntil([] { return StageManager::GetInstance()->stageFailNumber == 2; }, 60));
        EXPECT_EQ(PlayerData::GetInstance()->Gold(), 300);
        EXPECT_EQ(Blocks()->GetBlocksToUseID(EID::RHOMBUS).size(), 1u) << "the bonus bomb";
        EXPECT_EQ(Find<MissionFailPopup>(), nullptr);

        // The added moves are played, and the moves run out again.
        EXPECT_TRUE(
            RunUntil([] { return StageManager::GetInstance()->PreMoveCount == templates::kContinueMoves; }, 120));
        EXPECT_TRUE(RunUntil([] {
            const BuyToRemainMovePopup* next = Find<BuyToRemainMovePopup>();
            return next && next->ContinueCount == 2;
        }));
        runner.RunFrame();
        if (const BuyToRemainMovePopup* next = Find<BuyToRemainMovePopup>()) {
            EXPECT_EQ(next->_payGold[0].Get()->text, "900");
        }
        EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, 0);
        return Result();
    }
};

TEST(LostStagePlay, OutOfMovesInABatchDeclinesTheOfferAndShowsTheFailPopup) {
    const LostStage first = LostStageRun().DeclinedInABatch(3);
    const LostStage second = LostStageRun().DeclinedInABatch(3);
    EXPECT_TRUE(first.failPopup);
    EXPECT_EQ(first.tries, 1) << "the lost try is booked once";
    EXPECT_EQ(first.failNumber, 0);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.score, second.score);
}

// The world map's batch goes on by itself after a lost try: once the stage has had its tries, to
// the next stage of the list, through the loading overlay.
TEST(LostStagePlay, AWorldMapBatchMovesOnToTheNextStageOfItsList) {
    LostStageRun run;
    StageManager::StageNumber = 7;
    EditorAutoModeControll::TestStageList = {7, 9};
    EditorAutoModeControll::NowCount = EditorAutoModeControll::TestCount;
    run.Load(3, false);
    ASSERT_TRUE(run.RunUntil([] { return Find<MissionFailPopup>() != nullptr; }));
    run.RunUntil([] { return false; }, 1);
    EXPECT_EQ(StageManager::StageNumber, 9);
    EXPECT_EQ(EditorAutoModeControll::NowCount, 0);
    EXPECT_NE(platform::GameObject::Find("Popup_LoadingTutorial"), nullptr) << "the next stage loads";
}

TEST(LostStagePlay, ACoinContinueTakesItsPriceOnceAndPlaysOnWithTheAddedMoves) {
    const LostStage first = LostStageRun().ContinuedForCoins(3);
    const LostStage second = LostStageRun().ContinuedForCoins(3);
    EXPECT_EQ(first.gold, 300);
    EXPECT_EQ(first.failNumber, 2);
    EXPECT_FALSE(first.failPopup);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.score, second.score);
}

// Too few coins at the offer opens the shop and buys nothing; a purse that shrank before the
// continue was performed buys nothing either, and the board gets the next offer, one step on.
TEST_F(LostStageTest, TooFewCoinsBuyNothingAndTheNextOfferIsOneStepFurther) {
    Load(3, false);
    PlayerData::GetInstance()->Gold(699);
    StageManager::GetInstance()->stageFailNumber = 1;
    ASSERT_TRUE(RunUntil([] { return Find<BuyToRemainMovePopup>() != nullptr; }));
    runner.RunFrame();
    BuyToRemainMovePopup* offer = Find<BuyToRemainMovePopup>();
    offer->OnClickContinueStage();
    runner.RunFrames(30);
    EXPECT_EQ(Find<BuyToRemainMovePopup>(), offer) << "the offer stays open";
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 699);

    StageManager::GetInstance()->ContinueStage();
    runner.RunFrame();
    EXPECT_EQ(PlayerData::GetInstance()->Gold(), 699);
    EXPECT_EQ(StageManager::GetInstance()->stageFailNumber, 2);
    EXPECT_EQ(StageManager::GetInstance()->PreMoveCount, 0);
    int offers = 0, lastCount = -1;
    for (const auto& child : PopupManager::Find()->gameObject().children())
        if (auto* open = child->GetComponent<BuyToRemainMovePopup>()) {
            ++offers;
            lastCount = open->ContinueCount;
        }
    EXPECT_EQ(offers, 2);
    EXPECT_EQ(lastCount, 2);
}

// ---------------------------------------------------------------------------------------------
// The offer's rows by the continues used

struct OfferRow {
    const char* name;
    int failNumber;
    int price;
    std::vector<EID> bombs;
    int rowsShown;
    bool coinButton;
};

FB_PRINT_CASES_BY(OfferRow, name)

class ContinueOfferTableTest : public platform::testing::EngineTest, public ::testing::WithParamInterface<OfferRow> {
protected:
    ContinueOfferTableTest() {
        platform::Log::SetQuiet(true);
        templates::RegisterPopupTemplates(engine);
        hub = templates::BuildPopupHub();
    }
    platform::testing::ScopedPrefs prefs;
    platform::Engine engine;
    platform::Runner runner{engine};
    PopupManager* hub = nullptr;
};

TEST_P(ContinueOfferTableTest, ShowsThePriceAndTheRowsOfTheContinuesUsed) {
    const OfferRow& row = GetParam();
    EXPECT_EQ(StageManager::ContinuePrice(row.failNumber), row.price);
    EXPECT_EQ(StageManager::ContinueBombs(row.failNumber), row.bombs);
    hub->OnBuyToRemainMove(row.failNumber);
    const auto* offer = hub->Top()->GetComponent<BuyToRemainMovePopup>();
    ASSERT_NE(offer, nullptr);
    for (const auto& text : offer->_payGold) EXPECT_EQ(text.Get()->text, std::to_string(row.price));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(offer->_itemList[i].Get()->activeSelf(), i < row.rowsShown) << "row " << i;
    EXPECT_EQ(offer->continueButton.Get()->activeSelf(), row.coinButton);
    EXPECT_EQ(offer->rewardContinueButtons[0].Get()->activeSelf(), !row.coinButton);
}

// The back key on the offer declines it: the fail popup opens, once, however often it is pressed.
TEST_F(ContinueOfferTableTest, TheBackKeyDeclinesTheOfferAndOpensTheFailPopup) {
    hub->OnBuyToRemainMove(1);
    runner.RunFrame();
    auto* offer = hub->Top()->GetComponent<BuyToRemainMovePopup>();
    offer->PressedBackKey();
    offer->PressedBackKey();
    int fails = 0;
    for (const auto& child : hub->gameObject().children())
        if (child->GetComponent<MissionFailPopup>()) ++fails;
    EXPECT_EQ(fails, 1);
    runner.RunFrames(30);
    EXPECT_EQ(Find<BuyToRemainMovePopup>(), nullptr);
    EXPECT_NE(Find<MissionFailPopup>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(ByContinuesUsed, ContinueOfferTableTest,
                         ::testing::Values(OfferRow{"First", 0, 500, {}, 1, false},
                                           OfferRow{"Second", 1, 700, {EID::RHOMBUS}, 2, true},
                                           OfferRow{"Third", 2, 900, {EID::RHOMBUS, EID::COLOR_BOMB}, 3, true},
                                           OfferRow{"Sixth", 5, 900, {EID::RHOMBUS, EID::COLOR_BOMB}, 3, true}),
                         casenames::ByPrint{});

// ---------------------------------------------------------------------------------------------
// Rewarded advertisements

enum class AdOutcome { Watched, Failed, Skipped };

struct AdCase {
    const char* name;
    AdOutcome outcome;
};

FB_PRINT_CASES_BY(AdCase, name)

class RewardedAdOutcomeTest : public ads_testing::AdsTest, public ::testing::WithParamInterface<AdCase> {
protected:
    RewardedAdOutcomeTest() {
        templates::RegisterPopupTemplates(engine);
        hub = templates::BuildPopupHub();
        player->LoadData();
        ExpectErrors();
    }
    void Prepare(ERewardedKind kind) {
        const AdOutcome outcome = GetParam().outcome;
        if (outcome == AdOutcome::Failed)
            network->QueueLoadOutcome(LocalAdContainer::UnitId(kind),
                                      platform::sdk::SimulatedAdNetwork::LoadOutcome::NoFill);
        StartAds();
        runner.RunFrames(120);
        if (outcome == AdOutcome::Skipped) network->QueueRewardedSkip(true);
    }
    bool Watched() const { return GetParam().outcome == AdOutcome::Watched; }

    platform::testing::ScopedPrefs prefs;
    PopupManager* hub = nullptr;
};

// The continue offer's advertisement button closes the offer as paid only for an advertisement
// watched to its end; otherwise the offer stays, and no fail popup opens.
TEST_P(RewardedAdOutcomeTest, AContinueIsGrantedOnlyForAWatchedAdvertisement) {
    Prepare(ERewardedKind::MOVEPLUS);
    hub->OnBuyToRemainMove(0);
    runner.RunFrame();
    auto* offer = hub->Top()->GetComponent<BuyToRemainMovePopup>();
    auto* button = offer->rewardContinueButtons[0].Get()->GetComponentInChildren<RewardAdsButton>();
    ASSERT_NE(button, nullptr);
    button->ShowAds();
    RunPastShowing();
    RunPastShowing();
    EXPECT_EQ(Find<BuyToRemainMovePopup>() == nullptr, Watched());
    EXPECT_EQ(Find<MissionFailPopup>(), nullptr);
}

// The offer's coin button grants its coins only for a watched advertisement.
TEST_P(RewardedAdOutcomeTest, CoinsAreGrantedOnlyForAWatchedAdvertisement) {
    Prepare(ERewardedKind::GETITEM);
    hub->OnBuyToRemainMove(1);
    runner.RunFrame();
    auto* offer = hub->Top()->GetComponent<BuyToRemainMovePopup>();
    RewardAdsButton* button = offer->rewardAdsButton.Get();
    ASSERT_TRUE(button->gameObject().activeInHierarchy());
    button->ShowAds();
    RunPastShowing();
    RunPastShowing();
    EXPECT_EQ(player->Gold(), Watched() ? button->RewardCoin : 0);
    EXPECT_EQ(button->gameObject().activeSelf(), !Watched()) << "the button hides after its grant";
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedAdOutcomeTest,
                         ::testing::Values(AdCase{"Watched", AdOutcome::Watched}, AdCase{"Failed", AdOutcome::Failed},
                                           AdCase{"Skipped", AdOutcome::Skipped}),
                         casenames::ByPrint{});

}  // namespace
