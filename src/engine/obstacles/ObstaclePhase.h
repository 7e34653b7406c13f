#pragma once
// The end-of-move obstacle phase, run once per player move after the move's cascade has settled:
// lava creators feed lava, lava and bandages grow, time bombs count down or go off, chameleons
// change colour, turn boxes switch, double blocks heal, faction groups without hit points go,
// then the rails move and the gears turn. The registry starts it (BlockManager::ActiveObstacle)
// and the obstacle turn state waits for its end.
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/Enums.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"

class BlockManager;
class GameBlock;
class GameTile;

class ObstaclePhase {
public:
    static constexpr int kLavaThickenAbove = 20;
    static constexpr int kLavaMaxHp = 2;
    static constexpr int kBandageThickenAbove = 30;
    static constexpr int kBandageMaxHp = 4;
    static constexpr int kTimeBombWarning = 5;
    static constexpr float kRailPause = 0.05f;

    // Everything the phase does at once, within the call: creators, growth, the acting kinds in
    // their fixed order and the factions' group rule.
    void ActNow(BlockManager& blocks);
    // ActNow, then the waits for the chameleons, the rails and the gears; sets the registry's
    // IsEndObstacleActive at its end.
    static platform::Routine Run(platform::Ref<BlockManager> owner);

    // What acted in the last phase, in order: the entries of the acting table as they were
    // visited, each with the block that acted (none for an entry whose blocks do nothing more).
    const std::vector<std::pair<EID, platform::Ref<GameBlock>>>& ActedOrder() const { return acted_; }

    // A new block of the kind set up on the cell as the phase places it; null when the factory
    // gives none.
    static GameBlock* PlaceNew(BlockManager& blocks, GameTile* cell, EID id, EColor color, int hp);

private:
    enum class Test { EmptyCell, PlainBlock, SpecialBlock, BandageOnPlain, BandageOnSpecial };
    struct Find {
        GameTile* cell = nullptr;
        EDirection direction = EDirection::NONE;
    };
    Find Search(const BlockManager& blocks, const std::vector<GameBlock*>& sources, Test test) const;
    Find SearchInTurn(const BlockManager& blocks, const std::vector<GameBlock*>& sources,
                      std::initializer_list<Test> tests) const;
    static bool Passes(const BlockManager& blocks, const GameTile* source, EDirection d, Test test);
    // Lava claims the cell: its NORMAL-depth block goes without score; new lava at 1 hit point.
    static GameBlock* LavaTakes(BlockManager& blocks, GameTile* cell);
    // One block of the list with at most maxHp - 1 hit points gains one, drawn uniformly; false
    // when none can.
    static bool Thicken(const std::vector<GameBlock*>& list, int maxHp);
    void LavaGrowth(BlockManager& blocks, const std::vector<GameBlock*>& lava);
    void BandageGrowth(BlockManager& blocks, const std::vector<GameBlock*>& bandages);
    void TimeBomb(BlockManager& blocks, GameBlock* bomb);
    void Factions(const std::vector<GameBlock*>& factions);

    std::vector<std::pair<EID, platform::Ref<GameBlock>>> acted_;
};
