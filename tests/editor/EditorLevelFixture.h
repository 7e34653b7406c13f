#pragma once
// The editor scene with its real palette and stage panels, over a throw-away data folder: the
// game's tables and levels are linked in from data/, extra levels are written by the test, and a
// save lands in the throw-away level folder (never in data/).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/scenes/Scenes.h"
#include "board/DataContainer.h"
#include "board/ResourceLoader.h"
#include "board/StageManager.h"
#include "editor/MapEditor.h"
#include "platform/EngineFixture.h"
#include "platform/device/Screen.h"
#include "platform/storage/Resources.h"

class EditorLevelTest : public platform::testing::EngineTest {
protected:
    EditorLevelTest()
        : oldRoot_(platform::Resources::DataRoot()),
          oldSaveFolder_(ResourceLoaderBase::SaveFolder()),
          savedStage_(StageManager::StageNumber),
          savedW_(platform::Screen::width()),
          savedH_(platform::Screen::height()) {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "fizzle-editor-XXXXXX").string();
        root_ = ::mkdtemp(pattern.data()) ? fs::path(pattern) : fs::path();
        const fs::path data(FIZZLE_DEFAULT_DATA_DIR);
        for (const fs::directory_entry& entry : fs::directory_iterator(data))
            if (entry.path().filename() != kMapFolder)
                fs::create_directory_symlink(entry.path(), root_ / entry.path().filename());
        fs::create_directories(levels());
        for (const fs::directory_entry& entry : fs::directory_iterator(data / kMapFolder))
            fs::create_symlink(entry.path(), levels() / entry.path().filename());
        platform::Resources::SetDataRoot(root_.string());
        ResourceLoaderBase::SetSaveFolder("");  // the level folder of the data folder
        platform::Screen::SetSize(1920, 1080);
        scenes::RegisterScenes(engine);
    }
    ~EditorLevelTest() override {
        platform::Resources::SetDataRoot(oldRoot_);
        ResourceLoaderBase::SetSaveFolder(oldSaveFolder_);
        StageManager::StageNumber = savedStage_;
        platform::Screen::SetSize(savedW_, savedH_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::filesystem::path levels() const { return root_ / kMapFolder; }
    // A new file in place of the stage's link to data/ (never written through).
    void WriteLevel(int stage, const StageMapData& record) const {
        const std::filesystem::path file = levels() / StageFileName(stage);
        std::filesystem::remove(file);
        std::ofstream(file, std::ios::binary) << platform::WriteJsonRecord(record);
    }

    // Opens the editor scene on the stage, as its stage field does; the first frame reads it in.
    MapEditor& Open(int stage) {
        StageManager::StageNumber = stage;
        EXPECT_TRUE(engine.LoadSceneNow(MapEditor::kSceneName));
        runner.RunFrame();
        MapEditor* editor = MapEditor::GetInstance();
        EXPECT_NE(editor, nullptr);
        return *editor;
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) runner.RunFrame();
    }

private:
    std::filesystem::path root_;
    std::string oldRoot_, oldSaveFolder_;
    int savedStage_ = 0, savedW_ = 0, savedH_ = 0;
};
