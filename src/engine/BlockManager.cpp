/*
 * Keeps the stage's blocks and their shared tables, makes new blocks from pooled templates, and
 * finds and pops matches. PopCheck looks up cells as slots in matchCells_, grows same-colour
 * groups from registered blocks and hands each group of three or more to NormalPopCheck, which
 * queues it on popList. Pop then turns the queued groups into entries and pops their blocks, while
 * special blocks queued through AddCreateItem wait for CreateSpecialBlock. Match marks outlive a
 * search, so ClearPopCondition has to run before blocks that were already looked at can be matched
 * again. EndDrop leaves the number of its board read, which the following PopCheck can take as
 * unchangedSince.
 */
#include "engine/BlockManager.h"

#include "engine/obstacles/BombTimer.h"

#include <algorithm>
#include <array>

#include "board/BoardFacts.h"
#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/objects/BigObject.h"
#include "platform/log/Log.h"
#include "platform/tweens/Tween.h"

using platform::Ref;

namespace {

// MatchCell::next is indexed by position in this array, not by EDirection value, so the two must
// not be mixed. The order also matters to PopCheck, where a falling neighbour ends the look around
// and hides the sides that come later.
constexpr std::array<EDirection, 4> kSides = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

}  // namespace

// ---------------------------------------------------------------- set-up and tear-down

void BlockManager::Init() {
    // InitBlockKind appends to its table, so a second run on filled tables would list each kind
    // twice. Only the tables are emptied here; the registry, the pop list and the queues keep what
    // they hold.
    if (initialised) {
        platform::Log::Error("BlockManager: Init ran again without Clear; its tables are rebuilt from empty");
        combines.clear();
        blockKindList.clear();
        bigObjList.clear();
        bigSizeDictionary.clear();
    }
    initialised = true;
    platform::Tweens::SetCapacity(3000, 200);
    // A container assigned in the scene is kept; the search runs only when the reference is empty.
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
    // True means that no obstacle phase is running, which is the state a fresh stage starts in.
    isEndObstacleActive = true;
    FireworkCount = 0;
}

void BlockManager::ActiveObstacle() {
    // Lowered before the routine starts, so that whoever polls the flag cannot read the true left
    // by the phase before and take this one as ended.
    isEndObstacleActive = false;
    StartRoutine(ObstaclePhase::Run(platform::Ref<BlockManager>(this)));
}

// Each id belongs to one kind, and an id in none of the lists reads as EBlockKind::NONE. GEAR is
// such an id: it is in bigObjList but has no kind here.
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

// The order counts. Routines stop first, so none resumes on half-emptied tables, and the match
// marks are cleared while the registry still lists the blocks. The blocks are cleared after that,
// since each one leaves the registry as it goes.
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
    // Lets the next Init run without reporting a missing Clear.
    initialised = false;
}

// ---------------------------------------------------------------- registry

void BlockManager::AddBlock(GameBlock* block) {
    // A block already listed keeps its place, so registering it again does not change the order in
    // which rules visit it. The test walks the whole list.
    if (!block) return;
    for (const auto& ref : blockList)
        if (ref.Get() == block) return;
    blockList.emplace_back(block);
}

void BlockManager::RemoveBlockFromList(GameBlock* block) {
    if (!block) return;
    auto it =
        std::find_if(blockList.begin(), blockList.end(), [block](const Ref<GameBlock>& r) { return r.Get() == block; });
    // Erasing keeps the order of the remaining blocks, which swapping with the last entry would
    // not. A block that is not listed is ignored.
    if (it != blockList.end()) blockList.erase(it);
}

// Returns a copy, so a caller may add or remove blocks while walking it, as Clear does. References
// that read null are skipped but stay in blockList, so its size can exceed the number of live
// blocks.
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

// A block counts only while it stands on a cell, and that cell has to be in the window; a
// registered block without a cell is left out.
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
    ForEachBlock([](GameBlock* b) { b->IsBombed = false; });
}

void BlockManager::HighlightOff() {
    for (GameBlock* b : Blocks()) b->SetHighlight(false);
}

// ---------------------------------------------------------------- tables

EBlockKind BlockManager::GetBlockKind(EID id) const {
    // The lists are searched in the order InitBlockKind added them, so an id listed under two
    // kinds would read as the first.
    for (const auto& [kind, ids] : blockKindList)
        if (std::find(ids.begin(), ids.end(), id) != ids.end()) return kind;
    return EBlockKind::NONE;
}

bool BlockManager::IsBigBlock(EID id) const {
    return std::find(bigObjList.begin(), bigObjList.end(), id) != bigObjList.end();
}

CellSize BlockManager::GetBigObjSize(EID id) const {
    auto it = bigSizeDictionary.find(id);
    // A size of 0 by 0 stands for an id that is not in the table, so a caller has to expect it
    // before it lays out cells.
    return it == bigSizeDictionary.end() ? CellSize{0, 0} : it->second;
}

// Null comes back for an id without a template here and also when there is no pool, so a caller
// cannot tell the two apart.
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
    // NONE is an ordinary request for no sprite and is answered without a log entry, unlike a
    // colour that the sprite list is too short for.
    if (color == EColor::NONE) return {};
    // The cast turns a negative colour value into a very large index, so the single upper bound
    // test below catches it as well.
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
    // The missing data row outweighs the id: even an id named in the switch gets the plain
    // template then.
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
            // The shared obstacle template is the one case whose flag is false; the same flag must
            // go to the pool when the object is fetched and when it is given back.
            return {"ObstacleBlock", false};
    }
}

// The data row and the id choose the template, the pool supplies the object, and the block is
// initialised and registered before it is returned. Colour, id and hit points are not set here, so
// the caller still has to apply them. Null means no pool, no object or a template without a block
// component.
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
        // The object was already taken out of the pool, so it is handed back before giving up;
        // otherwise it would stay in the scene with no owner.
        pool->PoolObject(object, reuse);
        return nullptr;
    }
    block->Init();
    // A new block goes to the end of the registry, so board-wide walks reach it after those
    // already there.
    blockList.emplace_back(block);
    // Only the two time bomb kinds get a label. A label with a BombTimer receives the block's
    // object through Init, and one without it is simply parented to the block. If the pool has no
    // label, the block is still returned.
    if (id == EID::TIMEBOMB_ICE || id == EID::TIMEBOMB_LAVA)
        if (platform::GameObject* label = pool->GetObjectForType(BombTimer::kTemplate, false)) {
            if (BombTimer* timer = label->GetComponent<BombTimer>())
                timer->Init(*object);
            else
                label->SetParent(object);
        }
    return block;
}

const platform::Sprite& BlockManager::GetBlockSprite(EID id, EColor color, int hp) const {
    // The method returns a reference, so the empty sprite has to be static to outlive the call.
    static const platform::Sprite none;
    const SpriteContainer* container = spriteContainer.Get();
    // The method is const and does not store what it finds, so the search repeats on each call
    // while spriteContainer is empty.
    if (!container) container = SpriteContainer::Find();
    return container ? container->GetSpriteOrNull(id, color, hp) : none;
}

platform::Sprite BlockManager::GetMissionSprite(EID id) const {
    const SpriteContainer* container = spriteContainer.Get();
    if (!container) container = SpriteContainer::Find();
    return container ? container->GetMissionImage(id) : platform::Sprite{};
}

// ---------------------------------------------------------------- matches

bool BlockManager::InWindow(const GameTile& cell) const {
    // Without a grid to ask, each cell counts as inside the window.
    const IBoardGrid* grid = GameBlock::SteadyBoardScope::Grid();
    return !grid || grid->IsPreViewTile(cell);
}

namespace {

// The block may fall and its cell lets it leave along the cell's gravity.
bool ReadyToFall(const GameBlock& block) {
    const GameTile* cell = block.Tile();
    return block.IsDropAble() && cell && cell->IsDropAble(cell->DropDirection());
}

// The cells of a group's blocks touch free jam; a block that has left its cell ends the search.
bool IsJamTiles(const std::vector<Ref<GameBlock>>& blocks) {
    // The order of the blocks decides mixed cases: a jam cell followed by a lost block gives true,
    // a lost block followed by a jam cell gives false.
    for (const auto& ref : blocks) {
        const GameBlock* b = ref.Get();
        const GameTile* cell = b ? b->Tile() : nullptr;
        if (!cell) return false;
        if (cell->IsFreeJam()) return true;
    }
    return false;
}

bool Holds(const std::vector<Ref<GameBlock>>& blocks, const GameBlock* block) {
    // The null test matters: an empty swap reference would otherwise equal a group member that
    // reads null, and Pop would go on to call ID() on a null pointer.
    return block &&
           std::any_of(blocks.begin(), blocks.end(), [block](const Ref<GameBlock>& r) { return r.Get() == block; });
}

// One stamp per search, process-wide, so a cell's slot from another search never counts.
std::uint32_t g_matchStamp = 0;

}  // namespace

// Gives the cell's index in matchCells_, making an entry on first sight. Appending can move the
// vector, so a reference to a MatchCell must not be used after this call.
int BlockManager::MatchSlot(GameTile* cell) {
    // On a board with a flat view every cell's entry was filled at the start, at its grid position.
    if (matchFacts_)
        if (const int grid = matchFacts_->GridOf(*cell); grid >= 0) return grid;
    // The slot kept on the cell counts only if it carries this search's stamp, lies within the
    // list and points to an entry for this very cell; a leftover from another search fails one of
    // these tests.
    if (cell->matchStamp == matchStamp_ && cell->matchSlot >= 0 &&
        static_cast<std::size_t>(cell->matchSlot) < matchCells_.size() &&
        matchCells_[static_cast<std::size_t>(cell->matchSlot)].cell == cell)
        return cell->matchSlot;
    MatchCell entry;
    entry.cell = cell;
    // -2 marks a side not looked up yet, which differs from -1, a side known to have no neighbour.
    entry.next.fill(-2);
    // While the board is first set up, cells outside the window match too; later only those inside
    // it do.
    entry.usable = cell->IsPopAble() && (matchFirstSetting_ || InWindow(*cell));
    entry.dropAlong = cell->IsDropAble(cell->DropDirection());
    if (GameBlock* block = cell->NormalBlock()) {
        entry.block = block;
        entry.color = block->Color();
        entry.dropMaybe = block->IsDropAbleMaybe();
        entry.readyToFall = ReadyToFall(*block);
        entry.combine = block->IsCombine;
        entry.colorBomb = block->ID() == EID::COLOR_BOMB;
    }
    matchCells_.push_back(entry);
    cell->matchStamp = matchStamp_;
    cell->matchSlot = static_cast<int>(matchCells_.size()) - 1;
    return cell->matchSlot;
}

// Here an entry's index is its grid position, so MatchSlot can answer from GridOf alone. A
// position without a cell keeps the default entry, whose usable is false, and the walks stop there
// before they read its neighbours.
void BlockManager::FillMatchCells(const BoardFacts& facts) {
    matchCells_.assign(facts.facts.size(), MatchCell{});
    for (std::size_t grid = 0; grid < facts.facts.size(); ++grid) {
        const BoardFacts::CellFacts& f = facts.facts[grid];
        if (!f.cell) continue;
        const int at = static_cast<int>(grid);
        MatchCell& entry = matchCells_[grid];
        entry.cell = f.cell;
        // A side without a live cell reads as an entry that is not usable, as -1 would.
        for (std::size_t k = 0; k < kSides.size(); ++k)
            entry.next[k] = facts.links[grid].connect[static_cast<std::size_t>(kSides[k])];
        entry.usable = f.popAble && (matchFirstSetting_ || f.inWindow);
        entry.dropAlong = facts.DropAble(at, f.gravity);
        GameBlock* block = f.normal;
        if (!block) continue;
        entry.block = block;
        entry.color = block->Color();
        // A block standing elsewhere than the cell that lists it answers for its own cell.
        if (block->Tile() == f.cell) {
            // These two answers must agree with IsDropAbleMaybe and ReadyToFall, which MatchSlot
            // asks when there is no flat view; otherwise the same board would match differently in
            // the two cases.
            entry.dropMaybe = block->Property().moveProperty.Drop && facts.StillFalls(at);
            entry.readyToFall = block->Property().moveProperty.Drop && entry.dropAlong;  // IsDropAble on its cell
        } else {
            entry.dropMaybe = block->IsDropAbleMaybe();
            entry.readyToFall = ReadyToFall(*block);
        }
        entry.combine = block->IsCombine;
        entry.colorBomb = block->ID() == EID::COLOR_BOMB;
    }
}

int BlockManager::MatchNext(int slot, int side) {
    const auto s = static_cast<std::size_t>(slot);
    const auto k = static_cast<std::size_t>(side);
    // Both a slot and -1 are final answers for this search, so a side at the edge of the board is
    // asked only once.
    if (const int known = matchCells_[s].next[k]; known != -2) return known;
    GameTile* neighbour = matchCells_[s].cell->GetConnectTileOrNull(kSides[k]);
    const int found = neighbour ? MatchSlot(neighbour) : -1;  // may move matchCells_
    // Indexed afresh rather than through a reference taken earlier, because MatchSlot may have
    // grown the vector in between.
    matchCells_[s].next[k] = found;
    return found;
}

bool BlockManager::MatchDropMaybe(const GameBlock& block, int slot) const {
    const MatchCell& entry = matchCells_[static_cast<std::size_t>(slot)];
    // The block may not be the one its cell lists as the NORMAL block; the entry then describes
    // another block, and this one is asked directly.
    return entry.block == &block ? entry.dropMaybe : block.IsDropAbleMaybe();
}

// Each unmarked, settled block seeds a flood fill over same-coloured neighbours, and groups of
// three or more go to the run test. Groups are appended to popList without emptying it, and the
// marks stay after the return, so a second call without ClearPopCondition passes over the blocks
// of the first.
bool BlockManager::PopCheck(bool isFirstSetting, std::uint64_t unchangedSince) {
    // The search only marks blocks: the board stands still while it runs.
    const GameBlock::SteadyBoardScope steady;
    // When the counter wraps round to 0 it moves on to 1, so no search runs with stamp 0.
    if (++g_matchStamp == 0) ++g_matchStamp;
    matchStamp_ = g_matchStamp;
    matchFirstSetting_ = isFirstSetting;
    matchCells_.clear();
    const IBoardGrid* board = GameBlock::SteadyBoardScope::Grid();
    // With a flat view all entries are filled at once; without one the pointer is null and
    // MatchSlot fills them as the search reaches each cell.
    matchFacts_ = board ? board->ReadBoardFacts(true, unchangedSince) : nullptr;
    if (matchFacts_) FillMatchCells(*matchFacts_);
    bool found = false;
    std::vector<GameBlock*>& group = matchGroupScratch_;
    std::vector<int>& slots = matchGroupSlots_;
    // Read by index: the search adds no block to the registry.
    for (std::size_t k = 0; k < blockList.size(); ++k) {
        GameBlock* seed = blockList[k].Get();
        if (!seed) continue;
        GameTile* seedCell = seed->Tile();
        if (!seedCell) continue;
        int seedSlot = matchFacts_ ? matchFacts_->GridOf(*seedCell) : -1;
        if (seedSlot < 0) seedSlot = MatchSlot(seedCell);
        if (!matchCells_[static_cast<std::size_t>(seedSlot)].usable) continue;
        const MatchCell& seedEntry = matchCells_[static_cast<std::size_t>(seedSlot)];
        // A seed has to be at rest, unmarked, not combining and not a colour bomb. The prepared
        // fall answer serves only when the seed is the block its cell lists.
        if (MatchDropMaybe(*seed, seedSlot) || seed->IsMatchMark || seed->IsCombine || seed->ID() == EID::COLOR_BOMB ||
            (seedEntry.block == seed ? seedEntry.readyToFall : ReadyToFall(*seed)))
            continue;

        group.assign(1, seed);
        // slots runs parallel to group: slots[i] is the cell of group[i]. Both must grow together,
        // as NormalPopCheck reads them as pairs.
        slots.assign(1, seedSlot);
        // Blocks are marked when they join, not when they are visited, so a block reached from two
        // sides enters the group once.
        seed->IsMatchMark = true;
        const EColor colour = seed->Color();
        // Breadth-first: the list grows while it is walked.
        for (std::size_t i = 0; i < group.size(); ++i) {
            const int at = slots[i];
            for (int side = 0; side < static_cast<int>(kSides.size()); ++side) {
                const int s = MatchNext(at, side);
                if (s < 0) continue;
                const MatchCell& next = matchCells_[static_cast<std::size_t>(s)];
                if (!next.usable) continue;
                GameBlock* b = next.block;
                if (!b || next.combine) continue;
                // A neighbour still on its way down ends this member's look around.
                if (next.dropMaybe) break;
                if (next.colorBomb || next.readyToFall || next.color != colour || b->IsMatchMark) continue;
                GameTile* home = b->Tile();
                if (!home) continue;
                b->IsMatchMark = true;
                group.push_back(b);
                // The next look around starts from the cell the block stands on, which can differ
                // from the cell that listed it. MatchSlot may move the entries, so next must not
                // be read after this line.
                slots.push_back(home == next.cell ? s : MatchSlot(home));
            }
        }
        // A smaller group keeps its marks, so its blocks seed nothing more in this check.
        if (group.size() < 3) continue;
        // Three connected blocks are not enough by themselves: an L of three reaches a count of
        // only 2 in any direction and is not queued unless a further block of the colour extends
        // one of its arms.
        if (NormalPopCheck(group, isFirstSetting)) found = true;
    }
    // Dropped so that MatchSlot cannot answer from an old view after the search.
    matchFacts_ = nullptr;
    return found;
}

// Tries each block as the start of a straight run, one direction at a time. One block still on its
// way down rejects the whole group, even when a run was already found in the same direction, so
// the match waits for a later check. The group must be the one PopCheck has just built, because
// its cells come from matchGroupSlots_.
bool BlockManager::NormalPopCheck(const std::vector<GameBlock*>& group, bool /*isFirstSetting*/) {
    // The group's cells were looked up by the search that made it (matchGroupSlots_).
    const std::vector<int>& slots = matchGroupSlots_;
    bool run = false;
    for (int side = 0; side < static_cast<int>(kSides.size()); ++side) {
        for (std::size_t g = 0; g < group.size(); ++g) {
            const GameBlock* block = group[g];
            const int at = slots[g];
            if (MatchDropMaybe(*block, at)) return false;
            // A block whose cell would let it leave along its gravity cannot start a run, though
            // other blocks of the group still may.
            if (!matchCells_[static_cast<std::size_t>(at)].usable || matchCells_[static_cast<std::size_t>(at)].dropAlong)
                continue;
            const int s = MatchNext(at, side);
            if (s < 0 || !matchCells_[static_cast<std::size_t>(s)].usable) continue;
            const MatchCell& first = matchCells_[static_cast<std::size_t>(s)];
            if (!first.block) continue;
            if (first.dropMaybe) return false;
            if (first.readyToFall) continue;

            // Beyond the first neighbour blocks count by colour alone; they need not be in the group.
            int count = 1;
            // The starting block is the 1 in count. For a row of three, going left from the
            // rightmost block counts 2, then 3, and ends at the next cell of another colour, so
            // the run holds; from the middle block it reaches only 2.
            for (int c = s; c >= 0 && matchCells_[static_cast<std::size_t>(c)].usable; c = MatchNext(c, side)) {
                const MatchCell& entry = matchCells_[static_cast<std::size_t>(c)];
                if (!entry.block) break;
                if (entry.dropMaybe) return false;
                if (entry.color != block->Color()) break;
                ++count;
            }
            if (count >= 3) run = true;
        }
        if (run) break;
    }
    if (!run) return false;
    // The whole connected group is queued, not just the run; which of its blocks go is decided
    // later by ItemCreateCheck.
    std::vector<Ref<GameBlock>> entry(group.begin(), group.end());
    popList.push_back(std::move(entry));
    return true;
}

// Works in two passes: first each group is turned into entries, then the entries are popped. All
// decisions are therefore made on the board as it stood before the first block went.
void BlockManager::Pop() {
    // The kept entries are borrowed for the call (a pop that came back here would find none and
    // start its own).
    ItemBlockLists entries = std::move(popEntries_);
    entries.Clear();
    std::vector<GameBlock*> blocks = std::move(popGroupScratch_);
    for (const auto& group : popList) {
        blocks.clear();
        for (const auto& ref : group)
            if (GameBlock* b = ref.Get()) blocks.push_back(b);
        // A group whose blocks are all gone has no front block to ask.
        if (blocks.empty()) continue;
        blocks.front()->ItemCreateCheck(blocks, entries);
    }
    popGroupScratch_ = std::move(blocks);

    for (const ItemBlockList& entry : entries) {
        // Asked before the entry's first pop, since the answer is read from the cells its blocks
        // stand on.
        const bool jam = IsJamTiles(entry.removeBlocks);
        if (entry.eItem == EItem::NONE) {
            if (jam)
                for (const auto& ref : entry.removeBlocks)
                    if (GameBlock* b = ref.Get()) b->JamPop();
            for (const auto& ref : entry.removeBlocks)
                if (GameBlock* b = ref.Get()) b->Pop(true);
            continue;
        }

        // A special entry whose block has lost its cell is not created at all.
        const bool whole = std::all_of(entry.removeBlocks.begin(), entry.removeBlocks.end(),
                                       [](const Ref<GameBlock>& r) { return r.Get() && r->Tile(); });
        // The entry is passed over as a whole, so its remaining blocks stay on the board.
        if (!whole) continue;
        // The player's swap decides the master: the dragged block when plain, then the partner
        // when plain, so the partner wins when both are in the entry.
        GameBlock* master = entry.masterBlock.Get();
        if (GameBlock* dragged = firstBlock.Get(); Holds(entry.removeBlocks, dragged) && dragged->ID() == EID::NORMAL)
            master = dragged;
        if (GameBlock* partner = secondBlock.Get(); Holds(entry.removeBlocks, partner) && partner->ID() == EID::NORMAL)
            master = partner;
        // The master learns its new kind before the loop, in which each block, the master
        // included, gets ItemCreatePop with the master as argument.
        if (master) master->SetMasterBlock(entry.eItem);
        for (const auto& ref : entry.removeBlocks) {
            GameBlock* b = ref.Get();
            if (!b) continue;
            if (jam) b->JamPop();
            b->ItemCreatePop(master);
        }
    }
    popList.clear();
    // Handed back so that the next call reuses the storage.
    popEntries_ = std::move(entries);
}

// PopCheck skips marked blocks as seeds and as neighbours, including those of groups too small to
// pop, so they can match again only after this.
void BlockManager::ClearPopCondition() {
    popList.clear();
    ForEachBlock([](GameBlock* b) {
        b->IsMatchMark = false;
        b->SetPopConditionClear(false);
    });
}

// ---------------------------------------------------------------- queued special blocks

void BlockManager::AddCreateItem(const ItemInfo& info) {
    for (const ItemInfo& queued : itemList)
        if (queued.matrix == info.matrix) return;  // the first entry of a cell stays
    itemList.push_back(info);
}

void BlockManager::CreateSpecialBlock() {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    // Nothing called in this loop may queue another item: growing itemList would invalidate the
    // walk.
    for (const ItemInfo& entry : itemList) {
        GameBlock* block = entry.block.Get();
        if (!block) continue;
        // The block starts its new kind with 1 hit point and an ETC value of 0, whatever it had
        // before.
        block->Setting(entry.color, entry.ID, 1, 0);
        block->ApplySprite();
        GameTile* cell = block->Tile();
        // A block without a cell has already taken its new kind and sprite, but gets no particle
        // and no bomb dummy.
        if (!cell) continue;

        if (pool)
            if (platform::GameObject* particle = pool->GetObjectForType("Particle_ChangeItem", false))
                particle->transform().SetPosition(cell->GetPosition());

        platform::GameObject& object = block->gameObject();
        for (const auto& child : object.children()) {
            IBlockDummy* dummy = child->GetComponent<IBlockDummy>();
            // A child already marked for destruction is on its way out, so the search goes on to a
            // dummy that is still in use.
            if (!dummy || child->IsMarkedForDestroy()) continue;
            dummy->Clear();
            // A dummy that the pool does not take back is destroyed, so it cannot remain under the
            // block.
            if (!pool || !pool->PoolObject(child.get(), false)) platform::Destroy(child.get());
            // Only the first dummy is removed. Leaving at once also matters because pooling or
            // destroying a child may change the list being walked.
            break;
        }

        // Comes after the old dummy is removed; attached earlier, the new one could be picked up
        // by the loop above.
        block->AttachBombDummy();
    }
    itemList.clear();
}

void BlockManager::SetNotMasterBlock() {
    ForEachBlock([](GameBlock* b) { b->SetMasterBlockFlag(false); });
}

// ---------------------------------------------------------------- colour bombs and jam

void BlockManager::RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) {
    if (color == EColor::NONE) {
        color = GetMostColor();
        // The caller's target kind is overridden as well, not just the colour.
        targetID = EID::NORMAL;
    }
    if (block) block->StartRainbow(GetBlocksToUsingColor(color), targetID, isJam);
}

EColor BlockManager::GetMostColor() const {
    std::array<int, 6> counts{};
    for (GameBlock* b : Blocks()) {
        const int colour = static_cast<int>(b->Color());
        // Colour values outside 0 to 5 have no counter and must not index the array.
        if (colour < 0 || colour >= static_cast<int>(counts.size())) continue;
        if (const GameTile* cell = b->Tile())
            if (InWindow(*cell)) ++counts[static_cast<std::size_t>(colour)];
    }
    EColor best = EColor::NONE;
    int bestCount = 0;
    // Only a strictly larger count replaces the best, so counts of 4, 7, 7, 0, 0, 0 give colour 1,
    // and six zeros leave NONE.
    for (std::size_t c = 0; c < counts.size(); ++c)
        if (counts[c] > bestCount) {
            bestCount = counts[c];
            best = static_cast<EColor>(c);
        }
    return best;
}

std::vector<GameBlock*> BlockManager::GetBlocksToUsingColor(EColor color) const {
    std::vector<GameBlock*> out;
    for (GameBlock* b : Blocks()) {
        const GameTile* cell = b->Tile();
        // The null test has to stay first, as the later tests use the cell.
        if (cell && InWindow(*cell) && b->Color() == color && cell->IsPopAble() && b->Property().popProperty.ColorPop)
            out.push_back(b);
    }
    return out;
}

bool BlockManager::IsJamHater(EID id) const {
    switch (id) {
        case EID::BOX:
        case EID::OAK:
        case EID::ICE:
        case EID::BOX_COLOR:
        case EID::GLASS_COLOR:
        case EID::LAVA:
        case EID::JAIL:
        case EID::BANDAGE:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
        case EID::SHIELD:
        case EID::CLAM:
        case EID::METAL_OAK:
            return true;
        default:
            return false;
    }
}

// ---------------------------------------------------------------- settle tests

bool BlockManager::IsMovingEnd() const {
    // An empty registry counts as settled, so a wait on this answer ends when there are no blocks.
    bool moving = false;
    ForEachBlock([&moving](const GameBlock* b) { moving = moving || b->IsMoving(); });
    return !moving;
}

bool BlockManager::IsDropMoving() const {
    bool dropping = false;
    ForEachBlock([&dropping](const GameBlock* b) { dropping = dropping || b->IsDropMoving(); });
    return dropping;
}

void BlockManager::EndDrop() {
    // The marks are all this changes, and the flat view reads them live. The read takes what the
    // match search asks too: the search that follows the end of a drop takes it over.
    const IBoardGrid* board = IBoardGrid::Current();
    const BoardFacts* facts = board ? board->ReadBoardFacts(true) : nullptr;
    // PopCheck compares nothing itself but passes this number to the board as unchangedSince; 0
    // stands for no read.
    endDropRead_ = facts ? facts->read : 0;
    ForEachBlock([facts](GameBlock* b) {
        // Reset first, so each early return below leaves the block unmarked. Those returns end
        // only this block's visit, not the walk.
        b->IsDropped = false;
        const GameTile* cell = b->Tile();
        if (!cell) return;
        if (const int grid = facts ? facts->GridOf(*cell) : -1; grid >= 0) {
            const EDirection gravity = facts->facts[static_cast<std::size_t>(grid)].gravity;
            // Without gravity there is no downstream cell, so the block stays unmarked.
            if (gravity == EDirection::NONE) return;
            const int next =
                facts->Live(facts->links[static_cast<std::size_t>(grid)].connect[static_cast<std::size_t>(gravity)]);
            if (next < 0) return;
            const BoardFacts::CellFacts& n = facts->facts[static_cast<std::size_t>(next)];
            // Marked when the cell downstream can itself let a block leave: if the cell below can
            // empty, the block above it is about to follow. A START cell downstream does not
            // count.
            if (n.kind != ETileKind::START && facts->DropAble(next, n.gravity)) b->IsDropped = true;
            return;
        }
        // The same rule asked through the cells themselves, for a cell outside the flat view or a
        // board without one.
        const GameTile* next = cell->GetConnectTileOrNull(cell->DropDirection());
        if (next && next->TileKind() != ETileKind::START && next->IsDropAble(next->DropDirection()))
            b->IsDropped = true;
    });
}

// ---------------------------------------------------------------- recolouring of the board build

void BlockManager::ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells) {
    StageManager* stage = StageManager::GetInstance();
    ChangeColorToMapSetting(
        fixedCells, [stage]() -> std::optional<BlockInfo> { return stage ? stage->GetBlockInfo() : std::nullopt; });
}

void BlockManager::ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells,
                                           const std::function<std::optional<BlockInfo>()>& draw) {
    // Works on the groups PopCheck left in popList and breaks them up by recolouring instead of
    // popping. One pass can create new matches, so only another search tells whether the board has
    // none.
    for (const auto& group : popList) {
        for (const auto& ref : group) {
            GameBlock* block = ref.Get();
            if (!block) continue;
            // Every block takes its own draw, also one that then stays as it is.
            const std::optional<BlockInfo> drawn = draw();
            if (!drawn || drawn->color == EColor::NONE || drawn->color == block->Color()) continue;
            if (const GameTile* cell = block->Tile())
                if (std::find(fixedCells.begin(), fixedCells.end(), cell->Matrix()) != fixedCells.end()) continue;
            // Only the colour changes; the id, hit points and ETC value are passed back as they
            // were.
            block->Setting(drawn->color, block->ID(), block->HP(), block->ETC());
            block->ApplySprite();
        }
    }
    // The marks set by the search remain, so ClearPopCondition is still needed before these blocks
    // can be searched again.
    popList.clear();
}
