#pragma once
// Obstacles on pictured boards: the block registry with the game's block table and templates, a
// stage progress whose one mission names the obstacle under test (so a count shows as a mission
// item), and the game's sprite table (so a sprite shows its kind and hit points).
#include <algorithm>
#include <memory>

#include "app/scenes/SpriteTables.h"
#include "board/StageManager.h"
#include "engine/EngineBoardFixture.h"

namespace obstacletest {

class ObstacleFixture : public enginetest::EngineBoardFixture {
protected:
    ObstacleFixture() {
        LoadBlockTable();
        manager->Init();
        auto* sprites = platform::GameObject::Create("SpriteContainer")->AddComponent<SpriteContainer>();
        scenes::FillSpriteContainer(*sprites);
        savedStage_ = StageManager::StageNumber;
        StageManager::StageNumber = -1;
    }
    ~ObstacleFixture() override {
        StageManager::StageNumber = savedStage_;
        StageManager::CollectAnimCount = 0;
    }

    // A stage progress with one mission of five items of the kind.
    void StartStage(EID missionKind) {
        StageMapData record;
        record.moveCount = 20;
        record.basicBlocks = {1000000, 1000001, 1000002};
        record.missions = {50000 + static_cast<int>(missionKind) * 10 + static_cast<int>(EColor::NONE)};
        data->LoadTestMapData(std::make_shared<StageMapData>(record));
        stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
        stage->Init();
        stage->GameStart();
    }
    int Counted() const { return 5 - stage->GetMissions().at(0)->count; }

    // An obstacle from the block factory on the cell, set up as the board build places it.
    GameBlock* Place(GameTile* cell, EID id, EColor color = EColor::NONE, int hp = 1, int etc = 0) {
        GameBlock* block = manager->GetGameBlockOrNull(id);
        EXPECT_NE(block, nullptr) << ToString(id);
        if (!block) return nullptr;
        block->Setting(color, id, hp, etc);
        block->SetProperty(data->GetObstacleDataOrNULL(id));
        block->SetTile(cell);
        block->ApplySprite();
        block->SetPosition();
        return block;
    }

    static bool OnCell(const GameTile* cell, const GameBlock* block) {
        const std::vector<GameBlock*> live = cell->LiveBlocks();
        return std::find(live.begin(), live.end(), block) != live.end();
    }

    StageManager* stage = nullptr;

private:
    int savedStage_ = 0;
};

}  // namespace obstacletest
