// Analytics over the local back end: the events of a seeded stage played through, read back from
// the log file, and the play-time events.
#include <gtest/gtest.h>

#include "editor/EditorAutoModeControll.h"
#include "board/BoardFixture.h"
#include "engine/logic/TurnFixture.h"
#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/sdk/analytics/LocalAnalytics.h"
#include "services/FirebaseManager.h"

using platform::sdk::LocalAnalytics;
using platform::sdk::RecordedEvent;

namespace {

std::vector<std::string> Names(const std::vector<RecordedEvent>& events, const std::string& service) {
    std::vector<std::string> names;
    for (const RecordedEvent& e : events)
        if (e.service == service) names.push_back(e.event);
    return names;
}

class StageAnalyticsTest : public turntest::TurnFixture {
protected:
    StageAnalyticsTest() {
        platform::Log::SetQuiet(true);
        analytics = LocalAnalytics::InstallOn(runner, log);
        firebase = platform::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
        firebase->Init();
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
    }
    ~StageAnalyticsTest() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
        platform::sdk::Analytics::Install(nullptr, nullptr);
    }

    platform::testing::TempFolder folder;
    std::string log = folder.File("analytics.jsonl");
    std::shared_ptr<LocalAnalytics> analytics;
    FirebaseManager* firebase = nullptr;
};

// Automatic play sends the stage events with their "Auto_" names. The mission asks for a colour
// that never comes, so the try plays all its moves and ends at the fail popup.
TEST_F(StageAnalyticsTest, ASeededStagePlayedThroughLeavesItsEventsInTheLog) {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record = boardtest::StageRecord(picture, {220000, 220001, 220002, 220003});
    record.missions = {990004};
    StageManager::StageNumber = 1;
    LoadRecord(record, 5);
    const bool ended = runner.RunUntil([] { return !EditorAutoModeControll::_isChallengeInfo.empty(); }, 60 * 60 * 10);
    ASSERT_TRUE(ended);
    runner.RunFrames(600);

    const std::vector<RecordedEvent> events = LocalAnalytics::ReadLog(log);
    const std::vector<std::string> names = Names(events, "analytics");
    ASSERT_EQ(EditorAutoModeControll::_isChallengeInfo[0]._isClearCount, 0);
    const std::vector<std::string> expected = {"login", "Auto_Stage_Start", "Auto_Stage_Fail"};
    EXPECT_EQ(names, expected);
    for (const RecordedEvent& e : events) {
        if (e.event == "login") continue;
        ASSERT_FALSE(e.params.empty());
        EXPECT_EQ(e.params[0], (std::pair<std::string, std::string>{"StageNumber", "1"}));
    }
}

}  // namespace

namespace {

class PlayTimeTest : public platform::testing::EngineTest {};

// Each play-time event comes once, at its minute of game time, to both services.
TEST_F(PlayTimeTest, EachPlayTimeEventIsSentOnceAtItsMinute) {
    auto analytics = LocalAnalytics::InstallOn(runner, "");
    platform::GameObject::Create("FirebaseManager")->AddComponent<FirebaseManager>();
    runner.RunFrames(35 * 60 * 60);
    EXPECT_EQ(Names(analytics->events(), "analytics"), (std::vector<std::string>{"Playing_30min"}));
    runner.RunFrames(36 * 60 * 60);
    const std::vector<std::string> all = {"Playing_30min", "Playing_40min", "Playing_50min", "Playing_60min",
                                          "Playing_70min"};
    EXPECT_EQ(Names(analytics->events(), "analytics"), all);
    EXPECT_EQ(Names(analytics->events(), "attribution"), all);
    platform::sdk::Analytics::Install(nullptr, nullptr);
}

// A line that is not an event (a crash may cut the last one) is skipped when the log is read.
TEST(AnalyticsLogTest, ReadingSkipsLinesThatAreNotEvents) {
    platform::testing::TempFolder folder;
    const std::string path = folder.File("analytics.jsonl");
    {
        LocalAnalytics analytics(path);
        analytics.LogEvent("Roulette_Reward", {{"AdsResult", "True"}});
    }
    std::FILE* f = std::fopen(path.c_str(), "a");
    std::fputs("{\"service\":\"analytics\",\"ev", f);
    std::fclose(f);
    {
        LocalAnalytics analytics(path);
        analytics.LogEvent("Arrival_Stage", {{"D_3", "12"}});
    }
    const auto events = LocalAnalytics::ReadLog(path);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].params, (platform::sdk::EventParameters{{"AdsResult", "True"}}));
    EXPECT_EQ(events[1].event, "Arrival_Stage");
}

}  // namespace
