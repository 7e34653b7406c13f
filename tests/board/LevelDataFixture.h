#pragma once
// A throw-away data folder for tests of the level tables: small resource files written by the
// test, the resource root and the editor's save folder pointed at it, restored afterwards.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "board/ResourceLoader.h"
#include "board/StageMapData.h"
#include "platform/log/Log.h"
#include "platform/storage/Resources.h"

class TempDataRoot {
public:
    TempDataRoot() : oldRoot_(platform::Resources::DataRoot()), oldSaveFolder_(ResourceLoaderBase::SaveFolder()) {
        std::string pattern = (std::filesystem::temp_directory_path() / "fizzle-data-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? std::filesystem::path(pattern) : std::filesystem::path();
        std::filesystem::create_directories(root_ / "out");
        platform::Resources::SetDataRoot(root_.string());
        ResourceLoaderBase::SetSaveFolder((root_ / "out").string());
    }
    ~TempDataRoot() {
        platform::Resources::SetDataRoot(oldRoot_);
        ResourceLoaderBase::SetSaveFolder(oldSaveFolder_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDataRoot(const TempDataRoot&) = delete;
    TempDataRoot& operator=(const TempDataRoot&) = delete;

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path saveFolder() const { return root_ / "out"; }

    // Writes "<root>/<resource>.json".
    void Write(const std::string& resource, const std::string& text) const {
        std::filesystem::path path = root_ / (resource + ".json");
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void WriteRecord(const std::string& resource, const StageMapData& record) const {
        Write(resource, platform::WriteJsonRecord(record));
    }

private:
    std::string oldRoot_;
    std::string oldSaveFolder_;
    std::filesystem::path root_;
};

inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The text of a level file of tests/fixtures/levels: odd records the game was fed.
inline std::string LevelFixtureText(const std::string& name) {
    return ReadWholeFile(std::filesystem::path(FIZZLE_TEST_FIXTURES) / "levels" / (name + ".json"));
}

// A sound one-screen record: plain downward cells with a start row on top, three colours, one
// mission of 20 red blocks.
inline StageMapData OneScreenRecord(int moveCount = 20) {
    StageMapData r;
    r.stageNum = 0;
    r.moveCount = moveCount;
    r.mapSize = 11;
    r.basicBlocks = {1000000, 1000001, 1000002};
    r.multimapOrder = {0};
    r.tiles.assign(81, 30);
    for (int c = 0; c < 9; ++c) r.tiles[c] = 32;
    r.missions = {200000};
    return r;
}

// Counts the errors logged while a test runs, with the console kept quiet.
class QuietErrors {
public:
    QuietErrors() {
        platform::Log::SetQuiet(true);
        platform::Log::ResetErrorCount();
    }
    ~QuietErrors() { platform::Log::SetQuiet(false); }
    int count() const { return platform::Log::ErrorCount(); }
    const std::string& last() const { return platform::Log::LastError(); }
};
