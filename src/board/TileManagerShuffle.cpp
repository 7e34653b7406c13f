// The shuffle of a board with no possible move: the plain blocks of the screen window are dealt
// over their cells until a deal offers a move without a ready match, and then fly there. Colours
// never change, only cells. The board build's last resort for a dealt board uses the same deal.
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

bool TileManager::DealPlainBlocks(IBoardRules& rules, Deal& deal) {
    dealCells_.clear();
    dealBlocks_.clear();
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        if (!cell || !IsPreViewTile(*cell) || !cell->IsSwapAble(EDirection::NONE) || !cell->IsPopAble()) continue;
        GameBlock* block = cell->NormalBlock();
        if (!block || block->ID() != EID::NORMAL) continue;
        dealCells_.push_back(cell);
        dealBlocks_.push_back(block);
    }

    // A uniform permutation, one draw per block: every gathered cell takes exactly one block.
    deal.clear();
    for (GameBlock* block : dealBlocks_) {
        const int pick = platform::Random::Range(0, static_cast<int>(dealCells_.size()));
        GameTile* cell = dealCells_[static_cast<std::size_t>(pick)];
        block->SetTile(cell);
        deal.emplace_back(block, cell);
        dealCells_.erase(dealCells_.begin() + pick);
    }

    // The match test only counts when a move exists; its marks go either way.
    const bool passed = rules.HintCheck().has_value() && !rules.PopCheck(false);
    rules.ClearPopCondition();
    return passed;
}

void TileManager::SetShuffleTile() {
    // Two shuffles at once would deal the same blocks against each other and the first to end
    // would hand the board back while the second still flies: one at a time.
    if (shuffleRoutine_.IsRunning()) return;
    shuffleRoutine_ = StartRoutine(Shuffle());
}

void TileManager::ShuffleTest() { SetShuffleTile(); }

platform::Routine TileManager::Shuffle() {
    ShuffleOn = true;
    co_await platform::WaitForSeconds(kShuffleStartSeconds);

    // Where every plain block of the window stood; the tries move them between cells only in
    // the cells' lists, so these put the board back. Handles: the board may be torn down while
    // the blocks fly.
    Deal starts;
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        if (!cell || !IsPreViewTile(*cell) || !cell->IsSwapAble(EDirection::NONE)) continue;
        GameBlock* block = cell->NormalBlock();
        if (block && block->ID() == EID::NORMAL) starts.emplace_back(block, cell);
    }
    auto putBack = [&starts] {
        for (const auto& [blockRef, cellRef] : starts) {
            GameBlock* block = blockRef.Get();
            GameTile* cell = cellRef.Get();
            if (block && cell) block->SetTile(cell);
        }
    };

    // Every try runs in this one frame.
    Deal deal;
    bool passed = false;
    if (IBoardRules* rules = IBoardRules::Current()) {
        for (int tries = 0; tries < kDeals && !passed; ++tries) passed = DealPlainBlocks(*rules, deal);
    } else {
        platform::Log::Error("TileManager: no block registry to test a deal with; the shuffle gives up");
    }
    if (!passed) {
        // The stage is lost; ShuffleOn stays set so that the waiting state leaves the board alone.
        if (StageManager* stage = StageManager::GetInstance()) stage->GameOver();
        putBack();
        co_return;
    }

    // The blocks keep their old cells while they fly.
    putBack();
    co_await platform::WaitForSeconds(kShuffleFlightDelay);
    for (const auto& [blockRef, cellRef] : deal) {
        GameBlock* block = blockRef.Get();
        GameTile* cell = cellRef.Get();
        if (block && cell) block->MoveShuffle(cell);
    }
    co_await platform::WaitUntil([] {
        const IBoardRules* rules = IBoardRules::Current();
        return !rules || rules->IsMovingEnd();
    });
    for (const auto& [blockRef, cellRef] : deal) {
        GameBlock* block = blockRef.Get();
        GameTile* cell = cellRef.Get();
        if (block && cell) block->SetTile(cell);
    }
    ShuffleOn = false;
}
