// The registry's part in the end of a stage: the remaining-move missiles that turn plain blocks
// into line bombs, the waves of victory bombs, and turning a random plain block into a special
// block for a continue or the rewarded start booster.
#include <iterator>
#include <vector>

#include "board/BoardPresentation.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/PopLogic.h"
#include "platform/random/Random.h"
#include "platform/routines/Routine.h"

namespace {

// Paid per missile launched, and also when no plain block is left to turn; a missile that cannot
// be shown earns nothing.
constexpr int kMissileScore = 1500;
constexpr float kMissileFlightTime = 0.4f;
constexpr const char* kMissileTemplate = "RemainMoveParticle";
constexpr const char* kChangeParticle = "Particle_ChangeItem";

// Colour bombs are left out because ClearBombWave sets them off by another route, a registered
// combine pop; X counts with the rest.
bool IsLineOrRhombus(EID id) {
    return id == EID::HORIZONTAL || id == EID::VERTICAL || id == EID::RHOMBUS || id == EID::X;
}

void AddScore(int score) {
    if (StageManager* stage = StageManager::GetInstance()) stage->AddScore(score);
}

void PlaceChangeParticle(const platform::Vector3& position, bool reuse) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (platform::GameObject* particle = pool ? pool->GetObjectForType(kChangeParticle, reuse) : nullptr)
        particle->transform().SetPosition(position);
}

// The registry is held through a Ref because it may be gone once the wait is over, so it is looked
// up again afterwards. One colour bomb goes first; the line and rhombus bombs follow only when its
// animations have finished.
platform::Routine ClearBombWave(platform::Ref<BlockManager> owner) {
    if (BlockManager* blocks = owner.Get()) {
        std::vector<GameBlock*> colourBombs = blocks->ScreenBlocks([](EID id) { return id == EID::COLOR_BOMB; });
        // With the pair empty, IsSwapEnd stays false, so the wave is not taken for the end of a
        // player's swap.
        blocks->ClearSwapBlock();
        if (!colourBombs.empty()) {
            // The upper bound of Range is exclusive: three bombs give an index from 0 to 2.
            GameBlock* bomb = colourBombs[static_cast<std::size_t>(
                platform::Random::Range(0, static_cast<int>(colourBombs.size())))];
            // Five colours, RED to PURPLE: a victory colour bomb never chooses ORANGE.
            const auto colour = static_cast<EColor>(platform::Random::Range(0, 5));
            if (GameTile* cell = bomb->Tile()) cell->RegisterCombinePop(ECombine::RAINBOW_NORMAL, colour);
        }
    }
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount == 0; });
    BlockManager* blocks = owner.Get();
    if (!blocks) co_return;
    // Gathered after the wait, so bombs already used up by the colour bomb are not in the list.
    std::vector<platform::Ref<GameBlock>> bombs;
    for (GameBlock* block : blocks->ScreenBlocks(IsLineOrRhombus)) bombs.emplace_back(block);
    const int wave = blocks->ClearBombCount();
    // A pop may take other bombs of the list with it, so each is looked up again before it pops.
    auto popIfStanding = [](const platform::Ref<GameBlock>& ref) {
        GameBlock* bomb = ref.Get();
        if (bomb && bomb->Tile() && IsLineOrRhombus(bomb->ID())) bomb->Pop(true);
    };
    // With 2 bombs and a wave of 3, both pop. With 5 bombs and a wave of 3, three random picks are
    // made; an index may come up twice, and the second pick is skipped if that bomb has left its
    // cell. A wave of at least 1 also keeps an empty list away from the random picks.
    if (static_cast<int>(bombs.size()) < wave) {
        for (const auto& ref : bombs) popIfStanding(ref);
    } else {
        for (int i = 0; i < wave; ++i)
            popIfStanding(bombs[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(bombs.size())))]);
    }
    // Reached even if no bomb popped, so the logic state changes after each wave whose registry
    // still exists.
    if (LogicManager* logic = LogicManager::GetInstance()) logic->ChangeLogicState<LogicStates::PopLogic>();
}

}  // namespace

// With freeOnly, blocks whose cell has a top block are skipped. Missiles pass false and may turn
// covered blocks too; boosters pass true.
std::vector<GameBlock*> BlockManager::PlainCandidates(bool freeOnly) const {
    std::vector<GameBlock*> out;
    ForEachBlock([&](GameBlock* block) {
        const GameTile* cell = block->Tile();
        if (block->ID() != EID::NORMAL || !cell || !InWindow(*cell)) return;
        if (freeOnly && cell->GetTopBlockOrNull()) return;
        out.push_back(block);
    });
    return out;
}

// The filter is a plain function pointer, so a lambda passed here cannot capture anything.
std::vector<GameBlock*> BlockManager::ScreenBlocks(bool (*pick)(EID)) const {
    std::vector<GameBlock*> out;
    ForEachBlock([&](GameBlock* block) {
        if (const GameTile* cell = block->Tile(); cell && InWindow(*cell) && pick(block->ID())) out.push_back(block);
    });
    return out;
}

void BlockManager::CreateChangeBlockMissile(platform::Transform* start) {
    std::vector<GameBlock*> targets = PlainCandidates(false);
    if (targets.empty()) {
        AddScore(kMissileScore);
        return;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    platform::GameObject* missile = pool ? pool->GetObjectForType(kMissileTemplate, true) : nullptr;
    IMissileFlight* flight = missile ? missile->GetComponent<IMissileFlight>() : nullptr;
    if (!flight || !start) {
        // Not shown, so not paid: the move is spent without effect.
        if (missile) pool->PoolObject(missile, true);
        return;
    }
    // Counted only past the early returns, since the arrival callback is what lowers the count
    // again.
    ++FireworkCount;
    // The index picks the block and also the bomb's direction: index 3 gives VERTICAL, index 4
    // HORIZONTAL, and a lone candidate always becomes HORIZONTAL.
    const int index = platform::Random::Range(0, static_cast<int>(targets.size()));
    GameBlock* target = targets[static_cast<std::size_t>(index)];
    // Turned at once, so the next missile cannot pick it again; its look changes on arrival.
    target->Setting(target->Color(), index % 2 == 1 ? EID::VERTICAL : EID::HORIZONTAL, 1, 0);
    AddScore(kMissileScore);
    // Block and missile may both be gone before arrival, so the callback holds Refs and checks
    // each one by itself.
    const platform::Ref<GameBlock> targetRef(target);
    const platform::Ref<platform::GameObject> missileRef(missile);
    flight->StartAnim(
        *start, target->gameObject().transform(),
        [targetRef, missileRef] {
            GameBlock* block = targetRef.Get();
            if (block) block->ApplySprite();
            DynamicObjectPool* store = DynamicObjectPool::GetInstance();
            if (platform::GameObject* object = missileRef.Get(); object && store) store->PoolObject(object, false);
            // Lowered even when the target has vanished, and never below zero.
            if (FireworkCount > 0) --FireworkCount;
            if (block) PlaceChangeParticle(block->gameObject().transform().position(), true);
        },
        kMissileFlightTime);
}

void BlockManager::ShowClearBomb() {
    // Raised before the routine starts, because the routine reads the count to size its wave; each
    // call therefore asks for one more bomb.
    ++clearBombCount;
    StartRoutine(ClearBombWave(platform::Ref<BlockManager>(this)));
}

// Looks only at blocks inside the window, the same ones a wave can reach, so a bomb outside it
// does not count.
bool BlockManager::IsActiveBomb() const {
    return !ScreenBlocks([](EID id) { return IsLineOrRhombus(id) || id == EID::COLOR_BOMB; }).empty();
}

GameBlock* BlockManager::GetRandomNormalBlockOrNull() const {
    std::vector<GameBlock*> candidates = PlainCandidates(true);
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// The block keeps its colour and only its kind changes. Setting comes before ApplySprite so that
// the new look matches the new kind. Nothing happens when no free plain block exists.
void BlockManager::SetBlockToItem(EID id) {
    GameBlock* block = GetRandomNormalBlockOrNull();
    if (!block) return;
    block->Setting(block->Color(), id, 1, 0);
    block->ApplySprite();
    block->AttachBombDummy();
    if (const GameTile* cell = block->Tile()) PlaceChangeParticle(cell->GetPosition(), false);
}

// The number is an index into the table: 0 gives VERTICAL, 3 gives COLOR_BOMB, and anything
// outside 0 to 3 is ignored.
void BlockManager::AddStartItem(int n) {
    static constexpr EID kStartBoosters[] = {EID::VERTICAL, EID::HORIZONTAL, EID::RHOMBUS, EID::COLOR_BOMB};
    GameBlock* target = GetRandomNormalBlockOrNull();
    if (!target || n < 0 || n >= static_cast<int>(std::size(kStartBoosters))) return;
    const EID id = kStartBoosters[n];
    // NONE serves only to look up the colour bomb's sprite; the block's own colour is still what
    // Setting and SetProperty receive.
    const EColor colour = id == EID::COLOR_BOMB ? EColor::NONE : target->Color();
    const platform::Sprite sprite = GetBlockSprite(id, colour, 1);
    platform::GameObject* flightObject = rewardChangeItem.Get();
    IRewardItemFlight* flight = flightObject ? flightObject->GetComponent<IRewardItemFlight>() : nullptr;
    const GameTile* cell = target->Tile();
    if (!cell) return;
    if (!sprite || !flight) {
        // Without its flight the booster still lands: the block takes it at once.
        target->Setting(target->Color(), id, 1, 0);
        target->ApplySprite();
        return;
    }
    // On this path the block is not changed here: the flight is handed the target, kind and colour
    // before it starts.
    flight->SetProperty(target, static_cast<int>(id), static_cast<int>(target->Color()));
    const platform::Vector3 end = cell->GetPosition();
    flight->StartAnim(sprite, {0.f, 0.4f}, {end.x, end.y}, 0.5f);
}
