// Seeded automatic tries compared frame for frame with their stored traces: any change to what
// the rules do (a state entered, a block on the board, the score, the moves left) fails here and
// has to be accepted on purpose.
//
// Every frame's digest (state, every block on every cell, score, moves left) goes into a hash; a
// trace file holds one line per simulated second, "<frame> <state> <score> <moves left> <hash of
// the second's frames>", and ends with "end <frames>". To accept new results, re-record with
//
//     FIZZLE_RECORD_TRACES=1 ./build/release/fizzle_tests --gtest_filter='*TurnTrace*'
//
// and commit the changed files under tests/engine/logic/traces/ with the change that caused them.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "editor/EditorAutoModeControll.h"
#include "engine/logic/TurnFixture.h"
#include "platform/log/Log.h"
#include "platform/storage/PreferenceStore.h"

namespace {

constexpr int kMaxFrames = 60 * 60 * 20;  // twenty simulated minutes: far beyond any try

struct TraceCase {
    const char* name;  // also the trace file's name
    std::uint32_t seed;
    int stage;  // a stage of the data folder; 0 plays the record with specials below
};

// A full screen fed with line, X, rhombus and colour bombs besides four plain colours; the
// mission asks for a colour that never comes, so the try plays all 20 moves.
StageMapData SpecialsRecord() {
    std::vector<std::string> picture(9, ". . . . . . . . .");
    picture.front() = "S S S S S S S S S";
    picture.back() = "E E E E E E E E E";
    StageMapData record =
        boardtest::StageRecord(picture, {220000, 220001, 220002, 220003, 30010, 30021, 20032, 20043, 20050});
    record.missions = {990004};
    return record;
}

constexpr int kFramesPerLine = 60;
constexpr std::uint64_t kFnvBasis = 0xCBF29CE484222325ull;

std::uint64_t Fnv(std::uint64_t hash, std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFFu;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

std::string Hex(std::uint64_t value) {
    std::ostringstream out;
    out << std::hex << std::setw(16) << std::setfill('0') << value;
    return out.str();
}

class TurnTrace : public turntest::TurnFixture, public ::testing::WithParamInterface<TraceCase> {
protected:
    ~TurnTrace() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::_isAutoFull = false;
        EditorAutoModeControll::_isChallengeInfo.clear();
        EditorAutoModeControll::_isStartStage = 0;
        platform::SetPrefs(std::move(savedPrefs_));
    }

    static std::string TracePath(const char* name) {
        return std::string(FIZZLE_TEST_SOURCE_DIR) + "/engine/logic/traces/" + name + ".trace";
    }

    // The frame's state, score, moves left and every block on every cell, in the board's cell order.
    static std::uint64_t FrameHash(std::uint64_t hash) {
        for (const char letter : State()) hash = Fnv(hash, letter);
        hash = Fnv(hash, Score());
        hash = Fnv(hash, MovesLeft());
        for (const auto& ref : Tiles()->TileDictionary()) {
            const GameTile* cell = ref.Get();
            if (!cell) continue;
            hash = Fnv(hash, cell->Matrix().x * 1000 + cell->Matrix().y);
            for (const auto& blockRef : cell->Blocks())
                if (const GameBlock* block = blockRef.Get())
                    hash = Fnv(hash, (static_cast<std::int64_t>(block->ID()) << 32) ^
                                         (static_cast<std::int64_t>(block->Color()) << 16) ^ block->HP());
        }
        return hash;
    }

    static int Score() { return StageManager::GetInstance() ? StageManager::GetInstance()->PreScore : 0; }
    static int MovesLeft() { return StageManager::GetInstance() ? StageManager::GetInstance()->PreMoveCount : 0; }

    // The try from its first frame to its recorded result, as trace lines.
    std::vector<std::string> PlayTry(const TraceCase& c) {
        platform::Log::SetQuiet(true);
        // A fresh player record: what earlier tries recorded must not steer this one.
        savedPrefs_ = platform::SetPrefs(std::make_unique<platform::MemoryPreferenceStore>());
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::_isAutoFull = true;
        EditorAutoModeControll::_isChallengeInfo.clear();
        if (c.stage > 0)
            LoadNumberedStage(c.stage, c.seed);
        else
            LoadRecord(SpecialsRecord(), c.seed);
        std::vector<std::string> lines;
        std::uint64_t hash = kFnvBasis;
        int frame = 0;
        auto line = [&] {
            lines.push_back(std::to_string(frame) + ' ' + State() + ' ' + std::to_string(Score()) + ' ' +
                            std::to_string(MovesLeft()) + ' ' + Hex(hash));
            hash = kFnvBasis;
        };
        while (frame < kMaxFrames && EditorAutoModeControll::_isChallengeInfo.empty()) {
            runner.RunFrame();
            ++frame;
            hash = FrameHash(hash);
            if (frame % kFramesPerLine == 0) line();
        }
        if (frame % kFramesPerLine != 0) line();
        lines.push_back("end " + std::to_string(frame));
        return lines;
    }

private:
    std::unique_ptr<platform::PreferenceStore> savedPrefs_;
};

TEST_P(TurnTrace, ASeededTryRepeatsItsStoredTraceFrameForFrame) {
    const TraceCase& c = GetParam();
    const std::vector<std::string> played = PlayTry(c);
    ASSERT_FALSE(EditorAutoModeControll::_isChallengeInfo.empty()) << "the try reached no result";
    const std::string path = TracePath(c.name);

    if (const char* record = std::getenv("FIZZLE_RECORD_TRACES"); record && *record) {
        std::ofstream out(path, std::ios::trunc);
        for (const std::string& line : played) out << line << '\n';
        ASSERT_TRUE(out.good()) << "could not write " << path;
        return;
    }

    std::ifstream in(path);
    ASSERT_TRUE(in) << path << " is missing; record it with FIZZLE_RECORD_TRACES=1";
    std::vector<std::string> stored;
    for (std::string line; std::getline(in, line);) stored.push_back(line);
    for (std::size_t i = 0; i < std::min(stored.size(), played.size()); ++i)
        ASSERT_EQ(played[i], stored[i]) << "the try leaves its stored trace " << path << " at line " << i + 1
                                        << " (\"<frame> <state> <score> <moves left> <hash>\"): the rules' results changed in the second up to that frame";
    EXPECT_EQ(played.size(), stored.size());
}

INSTANTIATE_TEST_SUITE_P(SeededTries, TurnTrace,
                         ::testing::Values(TraceCase{"SpecialsAutoPlaySeed5", 5, 0},
                                           TraceCase{"StageOneAutoPlaySeed11", 11, 1}),
                         [](const ::testing::TestParamInfo<TraceCase>& info) { return info.param.name; });

}  // namespace
