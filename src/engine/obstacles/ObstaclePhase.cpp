/*
 * Changes the board for one obstacle phase, then waits for animations, rails and gears. ActNow
 * copies the block lists first, so lava or bandages created during the phase do not spread in it,
 * then runs creators, growth, bombs, abilities and factions in that order. LavaCount and
 * BandageCount carry total hit points from one phase to the next, and a total below the stored
 * count stops that kind from growing. Code here that adds lava or bandage therefore raises the
 * matching count by the hit points added.
 */
#include "engine/obstacles/ObstaclePhase.h"

#include <array>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/DataContainer.h"
#include "board/GameTile.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/obstacles/CreatorObstacles.h"
#include "platform/random/Random.h"
#include "services/SoundManager.h"

namespace {

using LogicStates::ObstacleLogic;

// Takes a pointer to member so that the clip is read only once a SoundManager is known to exist;
// without one the call is silent.
void PlayClip(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

// Sums hit points, not blocks: cells at 2 and 1 give 3, the unit in which LavaCount and
// BandageCount are kept.
int TotalHp(const std::vector<GameBlock*>& list) {
    int total = 0;
    for (const GameBlock* b : list) total += b->HP();
    return total;
}

bool IsWalkable(const GameTile* cell) {
    return cell && cell->TileKind() != ETileKind::LADDER && cell->TileKind() != ETileKind::VOID;
}

// Takes the block off its cell and back to the pool, without score or mission count.
void TakeAway(GameBlock* block) {
    // Callers pass NormalBlock() unchecked, and it is null on an empty cell.
    if (!block) return;
    if (GameTile* cell = block->Tile()) cell->RemoveBlock(block);
    block->Clear();
}

const char* DirectionBool(EDirection d) {
    switch (d) {
        case EDirection::UP:
            return "UP";
        case EDirection::LEFT:
            return "LEFT";
        case EDirection::RIGHT:
            return "RIGHT";
        // DOWN shares this branch with every value not listed above; Search yields only the four
        // straight directions.
        default:
            return "DOWN";
    }
}

// A cell the exploding bomb leaves alone: missing, a ladder or void, covered, or an obstacle's.
bool BombSpares(const BlockManager& blocks, const GameTile* cell) {
    if (!IsWalkable(cell) || cell->GetTopBlockOrNull()) return true;
    const GameBlock* normal = cell->NormalBlock();
    // A cell without a NORMAL-depth block is not spared, so the bomb fills empty cells too.
    return normal && blocks.GetBlockKind(normal->ID()) == EBlockKind::OBSTACLE;
}

}  // namespace

// Does not take away what already stands on the cell, so a caller that replaces a block calls
// TakeAway itself. It touches no count either: callers add the hit points of new lava or bandage.
GameBlock* ObstaclePhase::PlaceNew(BlockManager& blocks, GameTile* cell, EID id, EColor color, int hp) {
    if (!cell) return nullptr;
    GameBlock* block = blocks.GetGameBlockOrNull(id);
    if (!block) return nullptr;
    block->Setting(color, id, hp, 0);
    const DataContainer* data = DataContainer::GetInstance();
    block->SetProperty(data ? data->GetObstacleDataOrNULL(id) : std::nullopt);
    block->ApplySprite();
    block->SetTile(cell);
    block->SetPosition();
    return block;
}

// The bandage tests skip the ladder, void and barricade checks, so a barricade that stops lava
// does not stop a bandage. SpecialBlock is the one test that does not look at the top block.
bool ObstaclePhase::Passes(const BlockManager& blocks, const GameTile* source, EDirection d, Test test) {
    const GameTile* cell = source->GetConnectTileOrNull(d);
    if (!cell) return false;
    const bool bandage = test == Test::BandageOnPlain || test == Test::BandageOnSpecial;
    if (!bandage) {
        if (!IsWalkable(cell)) return false;
        const IBoardGrid* grid = IBoardGrid::Current();
        if (grid && grid->CheckBarricade(source->Matrix(), d)) return false;
    }
    const GameBlock* normal = cell->NormalBlock();
    const EBlockKind kind = normal ? blocks.GetBlockKind(normal->ID()) : EBlockKind::NONE;
    switch (test) {
        case Test::EmptyCell:
            return !normal && !cell->GetTopBlockOrNull();
        case Test::PlainBlock:
        case Test::BandageOnPlain:
            return kind == EBlockKind::NORMAL && cell->IsPopAble() && !cell->GetTopBlockOrNull();
        case Test::SpecialBlock:
            return kind == EBlockKind::BOMB;
        case Test::BandageOnSpecial:
            return kind == EBlockKind::BOMB && !cell->GetTopBlockOrNull();
    }
    return false;
}

// The break leaves only the direction loop, so a later source that finds a cell replaces an
// earlier find: if the first and third of four sources pass, the third one's cell is returned. An
// empty result has a null cell.
ObstaclePhase::Find ObstaclePhase::Search(const BlockManager& blocks, const std::vector<GameBlock*>& sources,
                                          Test test) const {
    Find found;
    for (GameBlock* source : sources) {
        const GameTile* cell = source->Tile();
        if (!cell) continue;
        // Four draws at most: each one drops the direction it tried.
        std::array<EDirection, 4> left{EDirection::LEFT, EDirection::RIGHT, EDirection::UP, EDirection::DOWN};
        for (int count = 4; count > 0; --count) {
            const int pick = platform::Random::Range(0, count);
            const EDirection d = left[static_cast<std::size_t>(pick)];
            if (Passes(blocks, cell, d, test)) {
                found = {cell->GetConnectTileOrNull(d), d};
                break;
            }
            // The last untried direction moves into the used slot, which the shrinking count then
            // cuts off at the end. If RIGHT at index 1 fails on the first draw, DOWN takes its
            // place and the next draw is among LEFT, DOWN and UP.
            left[static_cast<std::size_t>(pick)] = left[static_cast<std::size_t>(count - 1)];
        }
    }
    return found;
}

// The order of the tests is their priority: one empty cell beside any source goes before all plain
// blocks, and special blocks come last for lava.
ObstaclePhase::Find ObstaclePhase::SearchInTurn(const BlockManager& blocks, const std::vector<GameBlock*>& sources,
                                                std::initializer_list<Test> tests) const {
    for (Test test : tests)
        if (Find f = Search(blocks, sources, test); f.cell) return f;
    return {};
}

// Passes on the null from PlaceNew, so that callers raise LavaCount only for lava that exists.
GameBlock* ObstaclePhase::LavaTakes(BlockManager& blocks, GameTile* cell) {
    TakeAway(cell->NormalBlock());
    GameBlock* lava = PlaceNew(blocks, cell, EID::LAVA, EColor::NONE, 1);
    if (lava) lava->SetAnimTrigger("Scale");
    return lava;
}

bool ObstaclePhase::Thicken(const std::vector<GameBlock*>& list, int maxHp) {
    int candidates = 0;
    for (const GameBlock* b : list) candidates += b->HP() < maxHp ? 1 : 0;
    if (candidates == 0) return false;
    int pick = platform::Random::Range(0, candidates);
    for (GameBlock* b : list) {
        // The short circuit lowers pick only for blocks that can still gain. With hit points 2, 1,
        // 1, a maximum of 2 and pick 1, the first block is passed over, the second brings pick to
        // 0 and the third gains the point.
        if (b->HP() >= maxHp || pick-- > 0) continue;
        b->SetHP(b->HP() + 1);
        b->ApplySprite();
        return true;
    }
    return false;
}

// Each successful path adds exactly one hit point, hence the single increments. At a count of 20
// lava still tries to spread first; at 21 it thickens first and spreads only when every block is
// at its maximum. The last line thickens when there is nowhere to spread.
void ObstaclePhase::LavaGrowth(BlockManager& blocks, const std::vector<GameBlock*>& lava) {
    if (ObstacleLogic::LavaCount > kLavaThickenAbove && Thicken(lava, kLavaMaxHp)) {
        ++ObstacleLogic::LavaCount;
        return;
    }
    const Find f = SearchInTurn(blocks, lava, {Test::EmptyCell, Test::PlainBlock, Test::SpecialBlock});
    if (f.cell) {
        if (GameBlock* grown = LavaTakes(blocks, f.cell)) {
            PlayClip(&SoundManager::LavaCreate);
            grown->SetAnimBool(DirectionBool(f.direction), true);
            ++ObstacleLogic::LavaCount;
        }
        return;
    }
    if (Thicken(lava, kLavaMaxHp)) ++ObstacleLogic::LavaCount;
}

// Follows the same pattern as LavaGrowth, but the new bandage is laid over the block on the cell
// instead of replacing it, and an empty cell is no target because both tests need a block there.
void ObstaclePhase::BandageGrowth(BlockManager& blocks, const std::vector<GameBlock*>& bandages) {
    if (ObstacleLogic::BandageCount > kBandageThickenAbove && Thicken(bandages, kBandageMaxHp)) {
        ++ObstacleLogic::BandageCount;
        return;
    }
    const Find f = SearchInTurn(blocks, bandages, {Test::BandageOnPlain, Test::BandageOnSpecial});
    if (f.cell) {
        if (GameBlock* grown = PlaceNew(blocks, f.cell, EID::BANDAGE, EColor::NONE, 1)) {
            grown->SetAnimTrigger("Scale");
            PlayClip(&SoundManager::BandageCreate);
            grown->SetAnimBool(DirectionBool(f.direction), true);
            ++ObstacleLogic::BandageCount;
        }
        return;
    }
    if (Thicken(bandages, kBandageMaxHp)) ++ObstacleLogic::BandageCount;
}

// A bomb that enters with ETC 2 or more loses one; at 1 or less it goes off. From 3 it shows 2,
// then 1, and explodes in the third phase. The warning starts when 6 drops to 5 and repeats on
// each later count.
void ObstaclePhase::TimeBomb(BlockManager& blocks, GameBlock* bomb) {
    GameTile* cell = bomb->Tile();
    if (!cell) return;
    if (bomb->ETC() >= 2) {
        const GameBlock* top = cell->GetTopBlockOrNull();
        if (top && top->ID() == EID::JAIL) return;  // a jail holds the countdown
        const int left = bomb->ETC() - 1;
        bomb->SetETC(left);
        if (left <= kTimeBombWarning) {
            bomb->SetAnimTrigger("TimeBomb");
            PlayClip(&SoundManager::TimeBombNoTime);
        }
        bomb->ShowCountdown();
        return;
    }
    const bool ice = bomb->ID() == EID::TIMEBOMB_ICE;
    // Read now because TakeAway clears the bomb before the ice branch needs its colour for the
    // plain block left behind.
    const EColor colour = bomb->Color();
    PlayClip(&SoundManager::TimeBomb);
    if (auto* particles = platform::FindObjectOfType<IBoardParticles>()) {
        if (ice)
            particles->CreateActiveTimeIcePartice(cell->GetPosition());
        else
            particles->CreateActiveTimeLavaPartice(cell->GetPosition());
    }
    static constexpr std::array<EDirection, 8> kAround{EDirection::UP,        EDirection::LEFT,     EDirection::RIGHT,
                                                       EDirection::DOWN,      EDirection::UP_LEFT,  EDirection::UP_RIGHT,
                                                       EDirection::DOWN_LEFT, EDirection::DOWN_RIGHT};
    // The four straight neighbours stand first in kAround, so a limit of 4 gives lava the sides
    // and 8 gives ice the diagonals as well. Ice is laid over a neighbour's block; lava removes
    // it. A lava bomb adds at most 4 + 2 = 6 to LavaCount.
    for (std::size_t i = 0; i < (ice ? 8u : 4u); ++i) {
        GameTile* next = cell->GetConnectTileOrNull(kAround[i]);
        if (BombSpares(blocks, next)) continue;
        if (ice) {
            PlaceNew(blocks, next, EID::ICE, EColor::NONE, 1);
        } else {
            TakeAway(next->NormalBlock());
            if (PlaceNew(blocks, next, EID::LAVA, EColor::NONE, 1)) ObstacleLogic::LavaCount += 1;
        }
    }
    if (ice) PlaceNew(blocks, cell, EID::ICE, EColor::NONE, 1);
    TakeAway(bomb);
    if (ice) {
        PlaceNew(blocks, cell, EID::NORMAL, colour, 1);
    } else if (PlaceNew(blocks, cell, EID::LAVA, EColor::NONE, 2)) {
        ObstacleLogic::LavaCount += 2;
    }
}

// Needs two passes, because one member with hit points keeps its whole group: with 0, 0 and 2
// nobody leaves, with 0, 0 and 0 all three act. An ETC outside 0 to 2 belongs to no group and is
// skipped.
void ObstaclePhase::Factions(const std::vector<GameBlock*>& factions) {
    std::array<bool, 3> alive{};
    for (const GameBlock* f : factions)
        if (f->HP() > 0 && f->ETC() >= 0 && f->ETC() < 3) alive[static_cast<std::size_t>(f->ETC())] = true;
    for (GameBlock* f : factions) {
        const int group = f->ETC();
        if (group < 0 || group > 2 || alive[static_cast<std::size_t>(group)]) continue;
        acted_.emplace_back(EID::FACTION, f);
        // Run does not finish until this count is back at 0, so each raise needs a matching
        // release.
        AnimationManager::FactionCount.Raise();
        f->ActiveAbility();
    }
}

void ObstaclePhase::ActNow(BlockManager& blocks) {
    acted_.clear();
    const auto lava = blocks.GetBlocksToUseID(EID::LAVA);
    const auto bandages = blocks.GetBlocksToUseID(EID::BANDAGE);
    const auto chameleons = blocks.GetBlocksToUseID(EID::CHAMELEON);
    const auto turnBoxes = blocks.GetBlocksToUseID(EID::TURN_BOX);
    const auto doubles = blocks.GetBlocksToUseID(EID::DOUBLE);
    const auto factions = blocks.GetBlocksToUseID(EID::FACTION);
    const auto iceBombs = blocks.GetBlocksToUseID(EID::TIMEBOMB_ICE);
    const auto lavaBombs = blocks.GetBlocksToUseID(EID::TIMEBOMB_LAVA);
    const auto creators = blocks.GetBlocksToUseID(EID::CREATOR_LAVA);

    // Taken before the creators act. If total and count are both 5 and a creator adds a cell, the
    // count becomes 6, and the comparison below keeps lava from growing as well in this phase.
    const int lavaTotal = TotalHp(lava);
    if (!creators.empty()) {
        acted_.emplace_back(EID::CREATOR_LAVA, nullptr);
        bool hit = false;
        for (GameBlock* c : creators)
            if (auto* creator = dynamic_cast<ObLavaCreator*>(c)) {
                // One damaged creator holds back all of them for this phase. The flag is cleared
                // on each, so the hit counts once.
                hit = hit || creator->IsDamaged;
                creator->IsDamaged = false;
            }
        if (!hit) {
            const Find f = SearchInTurn(blocks, creators, {Test::EmptyCell, Test::PlainBlock, Test::SpecialBlock});
            if (f.cell && LavaTakes(blocks, f.cell)) ++ObstacleLogic::LavaCount;
        }
    }
    const int bandageTotal = TotalHp(bandages);

    bool lavaGrows = false;
    // A stored 7 against a total of 6 means lava lost a point: the count follows down and growth
    // is skipped. If nothing is hit before the next phase, 6 meets 6 and lava grows.
    if (lavaTotal < ObstacleLogic::LavaCount) {
        ObstacleLogic::LavaCount = lavaTotal;
    } else {
        lavaGrows = true;
        acted_.emplace_back(EID::LAVA, nullptr);
    }
    bool bandagesGrow = false;
    if (bandageTotal < ObstacleLogic::BandageCount) {
        ObstacleLogic::BandageCount = bandageTotal;
    } else {
        bandagesGrow = true;
        acted_.emplace_back(EID::BANDAGE, nullptr);
    }
    if (!turnBoxes.empty()) PlayClip(&SoundManager::TurnSwitch);
    if (lavaGrows) LavaGrowth(blocks, lava);
    if (bandagesGrow) BandageGrowth(blocks, bandages);

    // The acting kinds, in the table's fixed order, each in registration order. A block that an
    // exploding lava bomb took off the board earlier in the walk is back in the pool: it does
    // nothing more.
    auto stillThere = [](const GameBlock* b, EID kind) { return b->ID() == kind && b->Tile(); };
    for (const auto& [kind, list] : {std::pair{EID::TIMEBOMB_ICE, &iceBombs}, std::pair{EID::TIMEBOMB_LAVA, &lavaBombs}})
        for (GameBlock* bomb : *list) {
            // The ID is compared too, because a block set up again as another kind would have a
            // cell once more.
            if (!stillThere(bomb, kind)) continue;
            acted_.emplace_back(kind, bomb);
            TimeBomb(blocks, bomb);
        }
    for (const auto& [kind, list] : {std::pair{EID::CHAMELEON, &chameleons}, std::pair{EID::TURN_BOX, &turnBoxes},
                                     std::pair{EID::DOUBLE, &doubles}})
        for (GameBlock* b : *list) {
            if (!stillThere(b, kind)) continue;
            acted_.emplace_back(kind, b);
            b->ActiveAbility();
        }
    if (!factions.empty()) Factions(factions);
    if (!chameleons.empty()) PlayClip(&SoundManager::ChangeChameleon);
}

// Fetches the managers again after each wait, since they may be gone by then. The end flag comes
// last, as the turn state waits for it.
platform::Routine ObstaclePhase::Run(platform::Ref<BlockManager> owner) {
    if (BlockManager* blocks = owner.Get()) blocks->Phase().ActNow(*blocks);
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    // A missing manager counts as settled, so the routine cannot hang on it.
    auto settled = [owner] {
        const BlockManager* blocks = owner.Get();
        const TileManager* tiles = TileManager::GetInstance();
        return (!blocks || blocks->IsMovingEnd()) && (!tiles || tiles->IsRailEnd) &&
               AnimationManager::FactionCount == 0;
    };
    if (TileManager* tiles = TileManager::GetInstance(); tiles && tiles->MovingRail())
        co_await platform::WaitForSeconds(kRailPause);
    co_await platform::WaitUntil(settled);
    if (TileManager* tiles = TileManager::GetInstance()) tiles->MovingGear();
    // The second wait covers what the gears have just set moving.
    co_await platform::WaitUntil(settled);
    if (BlockManager* blocks = owner.Get()) blocks->SetIsEndObstacleActive(true);
}
