// Start-up reads every level record (2900 files) before the world map opens; this measures the
// whole table load as the start-up loader runs it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "board/StageMapData.h"
#include "platform/log/Log.h"
#include "platform/storage/Resources.h"

namespace {

namespace fs = std::filesystem;

// An output stream does not create missing directories, so the parent path is made first. The
// stream is a temporary: it closes at the end of the statement, and the text is on disk when the
// function returns.
void WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// A sound record of screensX x screensY screens with a start row, a few obstacles per screen,
// a tunnel, a 2x2 object and a gear, like the editor writes them.
StageMapData MakeRecord(int stage, int screensX, int screensY) {
    StageMapData r;
    r.stageNum = stage;
    r.moveCount = 20 + stage % 15;
    // Screens across in the tens digit, screens down in the units: 3 by 3 gives 33.
    r.mapSize = screensX * 10 + screensY;
    // Each entry is weight * 10000 + id * 10 + colour, so 1000002 is weight 100, id 0, colour 2,
    // and the last one, 50216, is weight 5, id 21, colour 6.
    r.basicBlocks = {1000000, 1000001, 1000002, 1000003, 50000 + 21 * 10 + 6};
    for (int sy = 0; sy < screensY; ++sy)
        for (int sx = 0; sx < screensX; ++sx) r.multimapOrder.push_back(sx * 10 + sy);
    const int columns = 9 * screensX;
    const int rows = 9 * screensY;
    // Cells are stored row by row, cell (x, y) at y * columns + x; the two loops below then
    // overwrite the first row with 32 and the last with 33.
    r.tiles.assign(columns * rows, 30);
    for (int c = 0; c < columns; ++c) r.tiles[c] = 32;
    for (int c = 0; c < columns; ++c) r.tiles[(rows - 1) * columns + c] = 33;
    // Packed like the block entries, with the amount in front: stage 3 gives 23 * 10000 + 12 * 10
    // + 3 = 230123, stage 5 gives 250001.
    r.missions = {(20 + stage % 30) * 10000 + (stage % 3 == 0 ? 12 : 0) * 10 + stage % 4, 100000 + 10 * 10 + 6};
    // Entry i of the three lists describes one object, so they must grow together. The position
    // keeps y in the last two digits: cell (26, 8) becomes 2608.
    auto place = [&](int x, int y, int etcId, int colorHp) {
        r.object_XY.push_back(x * 100 + y);
        r.object_EtcID.push_back(etcId);
        r.object_ColorHp.push_back(colorHp);
    };
    for (int sy = 0; sy < screensY; ++sy) {
        for (int sx = 0; sx < screensX; ++sx) {
            const int x0 = 9 * sx, y0 = 9 * sy;
            for (int i = 0; i < 9; ++i) place(x0 + i, y0 + 4, 12, 602);                // a row of ice
            place(x0 + 1, y0 + 1, 16, 602);                                            // 2x2 side object
            place(x0 + 5, y0 + 0, 41, 301);                                            // gear
            // Each end carries the other end's cell above the three id digits. On the first screen
            // the end at (2, 6) gets 706034, cell 706 and id 34, and the end at (7, 6) gets
            // 206035, pointing back to cell 206.
            place(x0 + 2, y0 + 6, (x0 + 7) * 100 * 1000 + (y0 + 6) * 1000 + 34, 601);  // tunnel pair
            place(x0 + 7, y0 + 6, (x0 + 2) * 100 * 1000 + (y0 + 6) * 1000 + 35, 601);
            place(x0 + 0, y0 + 8, 1033, 601);  // barricade
            place(x0 + 3, y0 + 7, 3021, 602);  // time bomb
        }
    }
    // The editor's terminator; reading stops here.
    r.object_XY.push_back(-1);
    // The other two lists get a terminator as well, which keeps all three the same length.
    r.object_EtcID.push_back(-1);
    r.object_ColorHp.push_back(-1);
    return r;
}

// Owns a temporary data root filled with generated tables; the files live exactly as long as the
// object.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (fs::temp_directory_path() / "fizzle-bench-XXXXXX").string();
        // mkdtemp replaces the six X characters inside the string itself, so the pattern has to be
        // a writable string and holds the real path afterwards.
        if (::mkdtemp(pattern.data()) == nullptr) std::abort();
        root_ = pattern;
        WriteText(root_ / "MapData/Base_Mapdata.json", platform::WriteJsonRecord(MakeRecord(0, 1, 1)));
        WriteText(root_ / "BlockData.json",
                  R"({"obstacleDatas":[{"id":"ICE","depth":"TOP","sidePop":true,"bombPop":true,"isBreak":true},)"
                  R"({"id":"BIG_SIDE","depth":"NORMAL","bombPop":true,"sidePop":true,"isBreak":true},)"
                  R"({"id":"TIMEBOMB_ICE","depth":"NORMAL","swap":true,"drop":true,"colorPop":true,"bombPop":true}]})");
        // The list is assembled by hand, with a comma before each entry but the first. Tutorial 1
        // belongs to stage 5, tutorial 40 to stage 200, and each also gets a file of its own.
        std::string tutorials = R"({"tutoDatas":[)";
        for (int id = 1; id <= 40; ++id) {
            if (id > 1) tutorials += ',';
            tutorials += R"({"id":)";
            tutorials += std::to_string(id);
            tutorials += R"(,"stage":)";
            tutorials += std::to_string(id * 5);
            tutorials += '}';
            WriteText(root_ / ("PTutoData/TUTO" + FormatStageNumber(id) + ".json"),
                      R"({"pracTutoDatas":[{"condition":1,"explanation":"tuto_1","isDarkBackground":true,)"
                      R"("highlightPosition":[304,404],"swapDirection":3,"swapPosition":304}]})");
        }
        WriteText(root_ / "PracticeTutorialData.json", tutorials + "]}");
        for (int stage = 1; stage <= StageManager::TotalStage; ++stage) {
            // One stage in four is a full 3x3-screen board, the rest one screen.
            StageMapData record = stage % 4 == 0 ? MakeRecord(stage, 3, 3) : MakeRecord(stage, 1, 1);
            WriteText(root_ / (StageResourcePath(stage) + ".json"), platform::WriteJsonRecord(record));
        }
    }
    ~DataFolder() {
        // With an error code remove_all reports failure without throwing a filesystem error, which
        // must not escape a destructor.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    const fs::path& root() const { return root_; }

private:
    fs::path root_;
};

void BM_InitDataAllTables(benchmark::State& state) {
    // Static, because the library may call this function several times while it looks for an
    // iteration count: the files are written once, outside the timed loop, and removed at program
    // exit.
    static DataFolder folder;
    // The data root is shared by the whole process; it is put back at the end so that later
    // benchmarks read their own data.
    const std::string oldRoot = platform::Resources::DataRoot();
    platform::Resources::SetDataRoot(folder.root().string());
    platform::Log::SetQuiet(true);
    // Errors logged before this point would otherwise fail the check in the loop.
    platform::Log::ResetErrorCount();
    for (auto _ : state) {
        // A new container per iteration makes each load start from empty tables; its construction
        // and destruction are timed too.
        DataContainer container;
        bool ok = container.InitData();
        benchmark::DoNotOptimize(ok);
        if (!ok || platform::Log::ErrorCount() != 0) {
            state.SkipWithError(("the generated data did not load: " + platform::Log::LastError()).c_str());
            // Skipping does not leave the loop by itself. Breaking rather than returning still
            // runs the restoring lines below.
            break;
        }
    }
    platform::Log::SetQuiet(false);
    platform::Resources::SetDataRoot(oldRoot);
    state.counters["stages"] = StageManager::TotalStage;
}
BENCHMARK(BM_InitDataAllTables)->Unit(benchmark::kMillisecond);

// The level-record reader alone, on one 3x3-screen record in memory.
void BM_ParseLargeLevelRecord(benchmark::State& state) {
    // Stage 4 is also a 3x3-screen board in the generated folder. The text is written before the
    // loop, so only parsing is timed.
    const std::string text = platform::WriteJsonRecord(MakeRecord(4, 3, 3));
    for (auto _ : state) {
        StageMapData record = ParseStageMapData(text, "MapData/0004");
        benchmark::DoNotOptimize(record.tiles.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLargeLevelRecord)->Unit(benchmark::kMicrosecond);

// The same record through the general JSON tree reader, for comparison.
void BM_ParseLargeLevelRecordThroughJsonTree(benchmark::State& state) {
    const std::string text = platform::WriteJsonRecord(MakeRecord(4, 3, 3));
    for (auto _ : state) {
        // Same text and same name as in the benchmark above, so the two figures differ by the
        // reader alone.
        StageMapData record = platform::ParseJsonRecord<StageMapData>(text, "MapData/0004");
        benchmark::DoNotOptimize(record.tiles.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseLargeLevelRecordThroughJsonTree)->Unit(benchmark::kMicrosecond);

}  // namespace
