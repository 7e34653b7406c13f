/*
 * Supplies the scene for stage tests: a StageManager and a DataContainer made by the StageTest
 * constructor, plus fakes that write down what the stage asks of them. A test first makes the HUD
 * and pool it needs, then calls StartStage, which files the record and runs Init and GameStart.
 * From there it drives the stage and compares the recorded calls. Stage number, flight counter and
 * the fakes' call lists are static, so the fixture resets them for each test.
 */
#pragma once
// A stage progress on a level record, with a recording HUD, mission pictures and stand-ins for the
// pooled flight and floating score. The record is filed as the editor's record and StageNumber is
// -1, so the stage reads it outside editor mode as well.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/BoardPresentation.h"
#include "board/DataContainer.h"
#include "board/GameTile.h"
#include "board/MissionCollectContainer.h"
#include "board/StageHud.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/EngineFixture.h"

namespace stagetest {

// Packs a mission into one number. A count of 12 with id value 3 and colour value 1 gives 120031.
// The colour must stay below 10 and the id below 1000 or they spill into the next field, and a
// count above 214748 overflows an int.
inline int Mission(EID id, EColor color, int count) {
    return count * 10000 + static_cast<int>(id) * 10 + static_cast<int>(color);
}

// The three basic blocks give the stage a block colour count of 3, which the stage start test
// relies on.
inline StageMapData Record(int moves, std::vector<int> missions) {
    StageMapData r;
    r.moveCount = moves;
    r.basicBlocks = {1000000, 1000001, 1000002};
    r.missions = std::move(missions);
    return r;
}

// No test hands this object to the stage; it is found in the scene, so it has to be a Component as
// well as an IStageHud. Values that matter over time are kept as lists, the others as the last
// value set.
class FakeHud : public platform::Component, public IStageHud {
public:
    std::vector<platform::Ref<platform::GameObject>> slots;
    // Starts at -99 because the fixture's stage number is -1; starting there would hide a refresh
    // that never came.
    int stageNumber = -99;
    int score = -1;
    int moves = -1;
    std::map<int, int> counts;
    std::map<int, platform::Sprite> images;
    std::array<int, 4> items{-1, -1, -1, -1};
    std::vector<float> bars;
    std::vector<int> stars;
    std::vector<int> addMovePopups;
    bool addMovePopupOpens = true;  // false: the added-moves popup cannot open
    std::vector<int> failOffers;    // the continues used, per continue offer opened
    int missionFails = 0;
    std::vector<int> comboPopups;
    std::vector<int> clearPopups;
    int hidden = 0;
    int refreshes = 0;

    void SetStageNumber(int n) override {
        stageNumber = n;
        // The stage number stands for a whole HUD refresh, so counting its calls counts the
        // refreshes.
        ++refreshes;
    }
    void SetScore(int s) override { score = s; }
    void SetMoveCount(int m) override { moves = m; }
    void SetMissionImage(int index, const platform::Sprite& sprite) override { images[index] = sprite; }
    void SetMissionCount(int index, int count) override { counts[index] = count; }
    void SetItemCount(int hammer, int cross, int bomb, int colour) override { items = {hammer, cross, bomb, colour}; }
    void SetScoreBar(float fill) override { bars.push_back(fill); }
    void StarOn(int star) override { stars.push_back(star); }
    platform::Transform* GetMissionTransform(int index) override {
        // An index without a slot gives null, which is how the stage learns that an item has
        // nowhere to fly to.
        if (index < 0 || index >= static_cast<int>(slots.size())) return nullptr;
        platform::GameObject* slot = slots[static_cast<std::size_t>(index)].Get();
        return slot ? &slot->transform() : nullptr;
    }
    bool ShowAddMoveCountPopup(int type) override {
        addMovePopups.push_back(type);
        // ContinueStage acts on this answer: false makes it refund the coins and show the fail
        // popup.
        return addMovePopupOpens;
    }
    void ShowComboPopup(int comboCount) override { comboPopups.push_back(comboCount); }
    void SetActiceFalse() override { ++hidden; }

    // Not asked for by these tests.
    void OnItemOutline(int) override {}
    void OffItemOutline() override {}
    void ShowFiveCountAnim() override {}
    void SetSkipText(bool) override {}
    void GameClear() override {}
    platform::Transform* GetMoveCountTransform() override { return nullptr; }
    void ShowReward_PlayAdButton() override {}
    void ShowFiveCountPopup() override {}
    void ShowVictoryPopup() override {}
    void ShowFailPopup(int count) override { failOffers.push_back(count); }
    void ShowItemPopup(int) override {}
    void ClickBuyItem(int) override {}
    void ShowClearPopup(int stars) override { clearPopups.push_back(stars); }
    void ShowMissionFail() override { ++missionFails; }
    void ShowShufflePopup() override {}
    void CallLoadingTutorialPop(const std::string&, int) override {}
    void CancelItem() override {}
};

// The flight pictures of every flying kind, named "<kind>/<value>" for values 0 to 6.
inline MissionCollectContainer* MakeMissionSprites() {
    auto* container = platform::GameObject::Create("MissionCollectContainer")->AddComponent<MissionCollectContainer>();
    // The value in a picture's name is the item's colour or, for an item without a colour, its own
    // value. Tests read from the name which of the two was used.
    for (EID id : StageManager::CollectedFlyingKinds()) {
        MissionSprite entry{std::string(ToString(id)), id, {}};
        for (int value = 0; value <= 6; ++value)
            entry.values.emplace_back(std::string(ToString(id)) + "/" + std::to_string(value));
        container->missionSprites.push_back(std::move(entry));
    }
    return container;
}

struct FlightCall {
    platform::Sprite sprite;
    platform::Vector2 start;
    platform::Vector2 end;
    int index = -1;
    int type = -1;
    bool sound = false;
    float moveTime = 0.f;
};

// Records the flight it was asked for and never lands.
class FakeFlight : public platform::Component, public IMissionItemFlight {
public:
    // Static because the pool builds the component and the test never gets a pointer to it. As no
    // flight lands, CollectAnimCount stays raised and the HUD count stays behind the mission
    // count.
    static inline std::vector<FlightCall> calls;
    void StartAnim(const platform::Sprite& sprite, platform::Vector2 start, platform::Vector2 end, int index, int type,
                   bool sound, float moveTime) override {
        calls.push_back({sprite, start, end, index, type, sound, moveTime});
    }
};

struct ScoreTextCall {
    MapCell cell;
    EDirection direction = EDirection::NONE;
    int score = 0;
    EColor color = EColor::NONE;
};

class FakeScoreText : public platform::Component, public IScoreText {
public:
    static inline std::vector<ScoreTextCall> calls;
    void Setting(GameTile* cell, EDirection direction, int score, EColor color) override {
        // The cell's position is copied at the time of the call, and a null cell is recorded as
        // (-1, -1).
        calls.push_back({cell ? cell->Matrix() : MapCell{-1, -1}, direction, score, color});
    }
};

class StageTest : public platform::testing::EngineTest {
protected:
    StageTest() {
        // The stage number outlives the scene, so the value found here is put back by the
        // destructor.
        savedStage_ = StageManager::StageNumber;
        StageManager::StageNumber = -1;
        StageManager::CollectAnimCount = 0;
        FakeFlight::calls.clear();
        FakeScoreText::calls.clear();
        stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
        data = platform::GameObject::Create("DataContainer")->AddComponent<DataContainer>();
    }
    ~StageTest() override {
        StageManager::StageNumber = savedStage_;
        StageManager::CollectAnimCount = 0;
    }

    // A HUD whose mission slots stand at (i, 5).
    FakeHud* MakeHud(int slotCount = 4) {
        hud = platform::GameObject::Create("GameUI")->AddComponent<FakeHud>();
        for (int i = 0; i < slotCount; ++i) {
            platform::GameObject* slot = platform::GameObject::Create("Slot" + std::to_string(i), &hud->gameObject());
            // Each slot has its own x, so the end point of a flight tells which mission it went
            // to.
            slot->transform().SetPosition({static_cast<float>(i), 5.f, 0.f});
            hud->slots.emplace_back(slot);
        }
        return hud;
    }

    // The pooled store with the named templates (registered by the test) under one parent.
    DynamicObjectPool* MakePool(const std::vector<std::string>& templates) {
        platform::GameObject* parent = platform::GameObject::Create("Effects");
        pool = platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>();
        // Template, parent and buffer amount belong together by index, so the three lists must
        // grow in step.
        for (const std::string& name : templates) {
            pool->_objectTemplates.push_back(name);
            pool->_objectParents.emplace_back(parent);
            pool->_amountToBuffer.push_back(0);
        }
        return pool;
    }

    // The stand-in flight as the pooled "MissionItemRootingOb", and the mission pictures.
    void UseFakeFlights() {
        // The pool is given just the template's name; this factory is what puts a FakeFlight on
        // the object it hands out.
        engine.RegisterTemplate(StageManager::kMissionItemTemplate,
                                [](platform::GameObject& o) { o.AddComponent<FakeFlight>(); });
        MakePool({StageManager::kMissionItemTemplate});
        MakeMissionSprites();
    }

    void StartStage(const StageMapData& record) {
        // The stage gets its own copy of the record, filed before GameStart reads it. A HUD has to
        // exist before this call to record the refresh at the start.
        data->LoadTestMapData(std::make_shared<StageMapData>(record));
        stage->Init();
        stage->GameStart();
    }

    // This is the count that decides the clear. The count shown in the HUD is uiMissionCounts,
    // which waits for flights to land. An index without a mission throws.
    int MissionCount(std::size_t index) const { return stage->GetMissions().at(index)->count; }

    StageManager* stage = nullptr;
    DataContainer* data = nullptr;
    // Null until MakeHud runs; some tests leave it so to check the stage without a HUD.
    FakeHud* hud = nullptr;
    DynamicObjectPool* pool = nullptr;

private:
    int savedStage_ = 0;
};

}  // namespace stagetest
