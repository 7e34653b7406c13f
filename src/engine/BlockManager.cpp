#include "engine/BlockManager.h"

#include <algorithm>
#include <array>

#include "board/BoardGrid.h"
#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/log/Log.h"
#include "platform/tweens/Tween.h"

using platform::Ref;

namespace {

constexpr std::array<EDirection, 4> kSides = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

EDirection Opposite(EDirection d) { return static_cast<EDirection>(3 - static_cast<int>(d)); }

}  // namespace

ItemInfo::ItemInfo(GameBlock& fromBlock) : color(fromBlock.Color()), ID(fromBlock.MasterItemKind()), block(&fromBlock) {
    if (const GameTile* cell = fromBlock.Tile()) matrix = cell->Matrix();
}

// ---------------------------------------------------------------- set-up and tear-down

void BlockManager::Init() {
    if (initialised) {
        platform::Log::Error("BlockManager: Init ran again without Clear; its tables are rebuilt from empty");
        combines.clear();
        blockKindList.clear();
        bigObjList.clear();
        bigSizeDictionary.clear();
    }
    initialised = true;
    platform::Tweens::SetCapacity(3000, 200);
    if (!spriteContainer) spriteContainer = SpriteContainer::Find();
    RelicCoolTime1 = 1;
    RelicCoolTime2 = 1;
    InitCombine();
    InitBlockKind();
    bigObjList = {EID::BIG_SIDE, EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::GEAR};
    bigSizeDictionary[EID::BIG_SIDE] = CellSize{2, 2};
    bigSizeDictionary[EID::BIG_SIDE_COLOR] = CellSize{2, 2};
    bigSizeDictionary[EID::BIG_SIDE_DIRECTION] = CellSize{2, 2};
    bigSizeDictionary[EID::GEAR] = CellSize{3, 3};
    isEndObstacleActive = true;
    FireworkCount = 0;
}

void BlockManager::InitBlockKind() {
    blockKindList.emplace_back(EBlockKind::NORMAL, std::vector<EID>{EID::NORMAL});
    blockKindList.emplace_back(EBlockKind::BOMB, std::vector<EID>{EID::HORIZONTAL, EID::VERTICAL, EID::X, EID::RHOMBUS,
                                                                  EID::COLOR_BOMB, EID::FISH});
    blockKindList.emplace_back(
        EBlockKind::OBSTACLE,
        std::vector<EID>{
            EID::OAK,          EID::BOX,           EID::BOX_COLOR,      EID::GLASS_COLOR,        EID::LAVA,
            EID::ICE,          EID::BIG_SIDE,      EID::BIG_SIDE_COLOR, EID::BIG_SIDE_DIRECTION, EID::JAIL,
            EID::TIMEBOMB_ICE, EID::TIMEBOMB_LAVA, EID::SHIELD,         EID::ACTINIARIA,         EID::CLAM,
            EID::BANDAGE,      EID::CONNECTION,    EID::CREATOR_LAVA,   EID::CREATOR_BOMB,       EID::METAL_OAK,
            EID::FACTION});
}

void BlockManager::InitCombine() {}

void BlockManager::Clear() {
    clearBombCount = 0;
    StopAllRoutines();
    firstBlock.Reset();
    secondBlock.Reset();
    ClearPopCondition();
    combines.clear();
    itemList.clear();
    popList.clear();
    blockKindList.clear();
    giftList.clear();
    // Each block takes itself out of the registry while it is cleared, hence the copy.
    for (GameBlock* block : Blocks()) block->Clear();
    combine = ECombine::NONE;
    hasJamInCombine = false;
    FireworkCount = 0;
    swapCount = 0;
    rainbowBoxList.clear();
    blockList.clear();
    bigObjList.clear();
    bigSizeDictionary.clear();
    if (platform::Engine::HasCurrent()) platform::Tweens::KillAll();
    initialised = false;
}

// ---------------------------------------------------------------- registry

void BlockManager::AddBlock(GameBlock* block) {
    if (!block) return;
    for (const auto& ref : blockList)
        if (ref.Get() == block) return;
    blockList.emplace_back(block);
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
    if (!block) return;
    auto it =
        std::find_if(blockList.begin(), blockList.end(), [block](const Ref<GameBlock>& r) { return r.Get() == block; });
    if (it != blockList.end()) blockList.erase(it);
}

std::vector<GameBlock*> BlockManager::Blocks() const {
    std::vector<GameBlock*> out;
    out.reserve(blockList.size());
    for (const auto& ref : blockList)
        if (GameBlock* b = ref.Get()) out.push_back(b);
    return out;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUseID(EID id) const {
    std::vector<GameBlock*> out;
    for (GameBlock* b : Blocks())
        if (b->ID() == id) out.push_back(b);
    return out;
}

int BlockManager::GetCountToUseIDandPreview(EID id) const {
    int count = 0;
    for (GameBlock* b : Blocks())
        if (b->ID() == id)
            if (const GameTile* cell = b->Tile())
                if (InWindow(*cell)) ++count;
    return count;
}

void BlockManager::SetBlockPosition() {
    for (GameBlock* b : Blocks()) b->SetTilePosition();
}

void BlockManager::BombEnd() {
    for (GameBlock* b : Blocks()) b->IsBombed = false;
}

void BlockManager::HighlightOff() {
    for (GameBlock* b : Blocks()) b->SetHighlight(false);
}

// ---------------------------------------------------------------- tables

EBlockKind BlockManager::GetBlockKind(EID id) const {
    for (const auto& [kind, ids] : blockKindList)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return kind;
    return EBlockKind::NONE;
}

bool BlockManager::IsBigBlock(EID id) const {
    return std::find(bigObjList.begin(), bigObjList.end(), id) != bigObjList.end();
}

CellSize BlockManager::GetBigObjSize(EID id) const {
    auto it = bigSizeDictionary.find(id);
    return it == bigSizeDictionary.end() ? CellSize{0, 0} : it->second;
}

platform::GameObject* BlockManager::GetBigObject(EID id) {
    const char* name = nullptr;
    switch (id) {
        case EID::BIG_SIDE:
            name = "BigSideObj";
            break;
        case EID::BIG_SIDE_COLOR:
            name = "BigSideColorObj";
            break;
        case EID::BIG_SIDE_DIRECTION:
            name = "BigSideDirectionObj";
            break;
        case EID::GEAR:
            name = "Gear";
            break;
        case EID::TABLET:
            name = "Tablet22";
            break;
        default:
            return nullptr;
    }
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    return pool ? pool->GetObjectForType(name, false) : nullptr;
}

platform::Sprite BlockManager::GetBigSideColorSprite(EColor color) const {
    if (color == EColor::NONE) return {};
    const auto index = static_cast<std::size_t>(color);
    if (index >= bigSideColorPartSprite.size()) {
        platform::Log::Error("BlockManager: no big-side part sprite for colour " +
                             std::to_string(static_cast<int>(color)));
        return {};
    }
    return bigSideColorPartSprite[index];
}

// ---------------------------------------------------------------- factory and sprites

std::pair<std::string, bool> BlockManager::TemplateOf(EID id, bool hasDataRow) {
    if (!hasDataRow) return {"NormalBlock", true};
    switch (id) {
        case EID::OAK:
            return {"Dice", true};
        case EID::BANDAGE:
            return {"Cloud", true};
        case EID::GIFTBOX:
            return {"GiftBox", true};
        case EID::CHAMELEON:
            return {"ChameleonBlock", true};
        case EID::RELIC_IN_INVISIBLE_BOX:
            return {"DuckPond", true};
        case EID::GEAR_CORE:
            return {"GearCore", true};
        case EID::ACTINIARIA:
            return {"CameraBlock", true};
        case EID::CLAM:
            return {"Clam", true};
        case EID::TURN_BOX:
            return {"TurnBox", true};
        case EID::FIZZ:
            return {"Fizz", true};
        case EID::DOUBLE:
            return {"DoubleBlock", true};
        case EID::CONNECTION:
            return {"ObConnection", true};
        case EID::CREATOR_LAVA:
            return {"ObLavaCreator", true};
        case EID::CREATOR_BOMB:
            return {"ObBombCreator", true};
        case EID::FACTION:
            return {"Faction", true};
        default:
            return {"ObstacleBlock", false};
    }
}

GameBlock* BlockManager::GetGameBlockOrNull(EID id) {
    const DataContainer* data = DataContainer::GetInstance();
    const bool hasRow = data && data->GetObstacleDataOrNULL(id).has_value();
    const auto [name, reuse] = TemplateOf(id, hasRow);
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool) return nullptr;
    platform::GameObject* object = pool->GetObjectForType(name, reuse);
    if (!object) return nullptr;
    GameBlock* block = object->GetComponent<GameBlock>();
    if (!block) {
        platform::Log::Error("BlockManager: template '" + name + "' carries no block component");
        pool->PoolObject(object, reuse);
        return nullptr;
    }
    block->Init();
    blockList.emplace_back(block);
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA)
        if (platform::GameObject* label = pool->GetObjectForType("TimeBombText", false)) label->SetParent(object);
    return block;
}

platform::Sprite BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
    const SpriteContainer* container = spriteContainer.Get();
    if (!container) container = SpriteContainer::Find();
    return container ? container->GetSpriteOrNull(id, color, hp) : platform::Sprite{};
}

platform::Sprite BlockManager::GetMissionSprite(EID id) const {
    const SpriteContainer* container = spriteContainer.Get();
    if (!container) container = SpriteContainer::Find();
    return container ? container->GetMissionImage(id) : platform::Sprite{};
}

// ---------------------------------------------------------------- matches and hints

bool BlockManager::InWindow(const GameTile& cell) const {
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(cell);
}

namespace {

// A cell whose NORMAL block may take part in a match: pop-able, and in the window when asked.
GameBlock* MatchBlockOf(const GameTile* cell, bool wholeBoard, const std::function<bool(const GameTile&)>& inWindow) {
    if (!cell || !cell->IsPopAble() || (!wholeBoard && !inWindow(*cell))) return nullptr;
    GameBlock* b = cell->NormalBlock();
    if (!b || b->ID() == EID::COLOR_BOMB) return nullptr;
    return b;
}

}  // namespace

bool BlockManager::PopCheck(bool isFirstSetting) {
    auto inWindow = [this](const GameTile& c) { return InWindow(c); };
    bool found = false;
    for (GameBlock* seed : Blocks()) {
        const GameTile* seedCell = seed->Tile();
        if (MatchBlockOf(seedCell, isFirstSetting, inWindow) != seed) continue;
        if (seed->IsMatchMark || seed->IsCombine) continue;

        std::vector<GameBlock*> group{seed};
        seed->IsMatchMark = true;
        for (std::size_t i = 0; i < group.size(); ++i) {
            for (EDirection side : kSides) {
                GameBlock* b = MatchBlockOf(group[i]->Tile()->GetConnectTileOrNull(side), isFirstSetting, inWindow);
                if (!b || b->IsCombine || b->IsMatchMark || b->Color() != seed->Color()) continue;
                b->IsMatchMark = true;
                group.push_back(b);
            }
        }
        if (group.size() < 3) continue;

        bool run = false;
        for (EDirection side : kSides) {
            for (GameBlock* b : group) {
                int count = 1;
                const GameTile* c = b->Tile()->GetConnectTileOrNull(side);
                for (GameBlock* n = MatchBlockOf(c, isFirstSetting, inWindow); n && n->Color() == b->Color();
                     n = MatchBlockOf(c, isFirstSetting, inWindow)) {
                    ++count;
                    c = c->GetConnectTileOrNull(side);
                }
                if (count >= 3) run = true;
            }
            if (run) break;
        }
        if (!run) continue;
        std::vector<Ref<GameBlock>> entry;
        entry.reserve(group.size());
        for (GameBlock* b : group) entry.emplace_back(b);
        popList.push_back(std::move(entry));
        found = true;
    }
    return found;
}

void BlockManager::ClearPopCondition() {
    popList.clear();
    for (GameBlock* b : Blocks()) {
        b->IsMatchMark = false;
        b->SetPopConditionClear(false);
    }
}

std::optional<HintInfo> BlockManager::HintCheck() {
    auto inWindow = [this](const GameTile& c) { return InWindow(c); };
    auto swappable = [&](const GameTile* c) -> GameBlock* {
        if (!c || !c->IsSwapAble(EDirection::NONE)) return nullptr;
        return MatchBlockOf(c, false, inWindow);
    };

    for (GameBlock* moving : Blocks()) {
        GameTile* from = moving->Tile();
        if (swappable(from) != moving) continue;
        for (EDirection side : kSides) {
            GameTile* to = from->GetConnectTileOrNull(side);
            GameBlock* other = swappable(to);
            if (!other || other->Color() == moving->Color()) continue;
            if (!from->IsSwapAble(side) || !to->IsSwapAble(Opposite(side))) continue;

            // The colour a cell would show after the swap, or nothing when it cannot match.
            auto colorAfter = [&](const GameTile* c) -> std::optional<EColor> {
                if (c == from) return other->Color();
                if (c == to) return moving->Color();
                if (const GameBlock* b = MatchBlockOf(c, false, inWindow)) return b->Color();
                return std::nullopt;
            };
            // A straight run of three through the cell along one axis, after the swap.
            auto runThrough = [&](GameTile* cell, EColor colour) -> std::vector<GameTile*> {
                for (auto axis :
                     {std::array{EDirection::LEFT, EDirection::RIGHT}, std::array{EDirection::UP, EDirection::DOWN}}) {
                    std::vector<GameTile*> line{cell};
                    for (EDirection d : axis)
                        for (GameTile* c = cell->GetConnectTileOrNull(d); c && colorAfter(c) == colour;
                             c = c->GetConnectTileOrNull(d))
                            line.push_back(c);
                    if (line.size() >= 3) return line;
                }
                return {};
            };

            std::vector<GameTile*> cells = runThrough(to, moving->Color());
            if (cells.empty()) cells = runThrough(from, other->Color());
            if (cells.empty()) continue;

            HintInfo hint;
            hint.eItem = EItem::NONE;
            hint.combine = ECombine::NONE;
            hint.centerBlock = other;
            hint.centerBlockDirection = Opposite(side);
            hint.moveBlock = moving;
            hint.moveBlockDirection = side;
            for (GameTile* c : cells) hint.blocks.emplace_back(c == to ? moving : c == from ? other : c->NormalBlock());
            return hint;
        }
    }
    return std::nullopt;
}

void BlockManager::ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells) {
    StageManager* stage = StageManager::GetInstance();
    ChangeColorToMapSetting(
        fixedCells, [stage]() -> std::optional<BlockInfo> { return stage ? stage->GetBlockInfo() : std::nullopt; });
}

void BlockManager::ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells,
                                           const std::function<std::optional<BlockInfo>()>& draw) {
    for (const auto& group : popList) {
        for (const auto& ref : group) {
            GameBlock* block = ref.Get();
            if (!block) continue;
            // Every block takes its own draw, also one that then stays as it is.
            const std::optional<BlockInfo> drawn = draw();
            if (!drawn || drawn->color == EColor::NONE || drawn->color == block->Color()) continue;
            if (const GameTile* cell = block->Tile())
                if (std::find(fixedCells.begin(), fixedCells.end(), cell->Matrix()) != fixedCells.end()) continue;
            block->Setting(drawn->color, block->ID(), block->HP(), block->ETC());
            block->ApplySprite();
        }
    }
    popList.clear();
}

// ---------------------------------------------------------------- later rules

void BlockManager::RegisterRainbow(EColor /*color*/, EID /*targetID*/, GameBlock* /*block*/, bool /*isJam*/) {}
