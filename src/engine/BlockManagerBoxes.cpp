// The registry's duties toward boxes that leave something behind: the special blocks opened gift
// boxes release, broken rainbow boxes that fire as a double colour bomb, the invisible boxes that
// go when their screen is done, and a board-wide bomb release for test tools.
#include <optional>
#include <vector>

#include "board/DataContainer.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/objects/BigObject.h"
#include "platform/routines/Routine.h"

namespace {

// Removes the oldest broken rainbow box after registering its double colour bomb on its top-left
// cell, and ends the obstacle visit once every animation has played out.
platform::Routine FireRainbowBox(platform::Ref<BlockManager> owner, platform::Ref<BigObject> box) {
    if (TileManager* tiles = TileManager::GetInstance())
        if (BigObject* object = box.Get()) {
            if (GameBlock* corner = tiles->GetLeftTopBlockInBigObjOrNull(object))
                if (GameTile* cell = corner->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_RAINBOW, EColor::NONE);
            tiles->BigClear(object);
        }
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    if (BlockManager* blocks = owner.Get()) blocks->SetIsEndObstacleActive(true);
}

platform::Routine ReleaseEveryBomb(platform::Ref<BlockManager> owner, std::vector<platform::Ref<GameBlock>> bombs) {
    for (const auto& ref : bombs) {
        BlockManager* blocks = owner.Get();
        GameBlock* bomb = ref.Get();
        if (!blocks || !bomb || bomb->ID() != EID::COLOR_BOMB) continue;
        if (GameTile* cell = bomb->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, blocks->GetMostColor());
    }
    co_await platform::WaitUntil([] { return AnimationManager::RainbowCount == 0; });
    const BlockManager* blocks = owner.Get();
    if (!blocks) co_return;
    auto isLineOrRhombus = [](EID id) {
        return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
    };
    // A pop may clear other blocks of the list, so each is looked up again before it pops.
    std::vector<platform::Ref<GameBlock>> specials;
    for (GameBlock* block : blocks->Blocks())
        if (isLineOrRhombus(block->ID())) specials.emplace_back(block);
    for (const auto& ref : specials)
        if (GameBlock* block = ref.Get(); block && isLineOrRhombus(block->ID()) && block->Tile()) block->Pop(true);
}

}  // namespace

// ---------------------------------------------------------------- gift boxes

void BlockManager::AddOpenBox(GameTile* cell, const BlockInfo& info) {
    if (!cell) return;
    for (const auto& [queued, _] : giftList)
        if (queued.Get() == cell) return;  // the first released block of a cell stays
    giftList.emplace_back(cell, info);
}

void BlockManager::CreateGiftBlock() {
    if (giftList.empty()) return;
    const DataContainer* data = DataContainer::GetInstance();
    // Placing may release nothing new, but walk a copy: the list is emptied once all are placed.
    const auto entries = std::move(giftList);
    giftList.clear();
    for (const auto& [ref, info] : entries) {
        GameTile* cell = ref.Get();
        if (!cell) continue;
        GameBlock* block = GetGameBlockOrNull(info.ID);
        if (!block) continue;
        block->Init();
        block->Setting(info.color, info.ID, 1, 0);
        block->SetProperty(data ? data->GetObstacleDataOrNULL(info.ID) : std::nullopt);
        block->ApplySprite();
        block->SetTile(cell);
        block->SetPosition(cell);
        block->AttachBombDummy();
    }
}

// ---------------------------------------------------------------- rainbow boxes

void BlockManager::AddRainbowBox(BigObject* box) {
    if (!box) return;
    for (const auto& listed : rainbowBoxList)
        if (listed.Get() == box) return;
    rainbowBoxList.emplace_back(box);
}

void BlockManager::ActiveRainbowBox() {
    if (rainbowBoxList.empty()) return;
    isEndObstacleActive = false;
    const platform::Ref<BigObject> box = rainbowBoxList.front();
    rainbowBoxList.erase(rainbowBoxList.begin());
    StartRoutine(FireRainbowBox(platform::Ref<BlockManager>(this), box));
}

// ---------------------------------------------------------------- invisible boxes

void BlockManager::DestroyInvisibleBox() {
    const IBoardGrid* grid = IBoardGrid::Current();
    std::vector<platform::Ref<GameBlock>> boxes;
    for (GameBlock* block : GetBlocksToUseID(EID::INVISIBLE_BOX))
        if (const GameTile* cell = block->Tile(); cell && (!grid || grid->IsPreViewTile(*cell)))
            boxes.emplace_back(block);
    for (const auto& ref : boxes) {
        GameBlock* box = ref.Get();
        if (!box || box->ID() != EID::INVISIBLE_BOX) continue;
        box->Attacked(10, true);
        box->Pop(true);
        // Neither hit takes a box off its cell; still, never clear one a hit has already cleared.
        if (box->ID() != EID::INVISIBLE_BOX) continue;
        if (GameTile* cell = box->Tile()) cell->RemoveBlock(box);
        box->Clear();
    }
}

// ---------------------------------------------------------------- every bomb at once

void BlockManager::RegisterBombBlock() {
    std::vector<platform::Ref<GameBlock>> bombs;
    for (GameBlock* block : GetBlocksToUseID(EID::COLOR_BOMB)) bombs.emplace_back(block);
    firstBlock.Reset();
    secondBlock.Reset();
    combine = ECombine::RAINBOW_NORMAL;
    StartRoutine(ReleaseEveryBomb(platform::Ref<BlockManager>(this), std::move(bombs)));
}
