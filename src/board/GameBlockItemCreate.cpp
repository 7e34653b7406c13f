// Special-block creation from the shape of a match group, and the flights of the group's blocks
// into the block that becomes the special block.
#include <algorithm>
#include <array>

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "common/FixedList.h"
#include "services/SoundManager.h"

using platform::Ref;

namespace {

constexpr std::array<EDirection, 4> kSides = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

constexpr float kServantFlightTime = 0.22f;

// The flight trail's template name, made once (it is too long to be kept without an allocation).
const std::string& TrailTemplate() {
    static const std::string name = GameBlock::kSwapTrailTemplate;
    return name;
}

bool InScreen(const GameTile& cell) {
    const IBoardGrid* grid = IBoardGrid::Current();
    return !grid || grid->IsPreViewTile(cell);
}

// The block may fall and its cell lets it leave along the cell's gravity.
bool ReadyToFall(const GameBlock& block) {
    const GameTile* cell = block.Tile();
    return block.IsDropAble() && cell && cell->IsDropAble(cell->DropDirection());
}

bool IsJailed(const GameBlock& block) {
    const GameTile* cell = block.Tile();
    const GameBlock* top = cell ? cell->GetTopBlockOrNull() : nullptr;
    return top && top->ID() == EID::JAIL;
}

// A line along the vertical makes a bomb that clears a row, and the other way round.
EItem LineBombOf(EDirection along) {
    return along == EDirection::UP || along == EDirection::DOWN ? EItem::HORIZONTAL_BOMB : EItem::VERTICAL_BOMB;
}

// Up to four linked blocks of one direction, nearest first.
using ArmBlocks = FixedList<GameBlock*, 4>;
// Up to five blocks of one entry, in the order they join it.
using EntryBlocks = FixedList<GameBlock*, 5>;

// Walks the shape of one match group: which neighbours link, how far runs reach.
class GroupShape {
public:
    explicit GroupShape(const std::vector<GameBlock*>& members) : group(members) {}

    bool IsMember(const GameBlock* b) const { return std::find(group.begin(), group.end(), b) != group.end(); }

    // Runs may start from the block: its cell is there, in the screen, pop-able, and it stays put.
    static bool CanStartRuns(const GameBlock& b) {
        const GameTile* cell = b.Tile();
        return cell && InScreen(*cell) && cell->IsPopAble() && !ReadyToFall(b);
    }

    // The member of the colour standing on the neighbour of the cell, when that one links.
    GameBlock* Link(const GameTile* cell, EDirection d, EColor colour) const {
        const GameTile* next = cell ? cell->GetConnectTileOrNull(d) : nullptr;
        if (!next || !next->IsPopAble() || !InScreen(*next)) return nullptr;
        GameBlock* b = next->NormalBlock();
        if (!b || !IsMember(b) || b->Color() != colour || ReadyToFall(*b)) return nullptr;
        return b;
    }

    // At most k (up to four) linked blocks from the block in the direction, nearest first.
    ArmBlocks Arm(const GameBlock& from, EDirection d, std::size_t k) const {
        ArmBlocks out;
        const GameTile* cell = from.Tile();
        while (out.size() < k && out.size() < out.capacity()) {
            GameBlock* b = Link(cell, d, from.Color());
            if (!b) break;
            out.push_back(b);
            cell = b->Tile();
        }
        return out;
    }

    // The run length in the direction: the block and every block linked beyond it (at most one
    // per member), 0 for none.
    int Run(const GameBlock& from, EDirection d) const {
        std::size_t reach = 0;
        const GameTile* cell = from.Tile();
        while (reach < group.size()) {
            GameBlock* b = Link(cell, d, from.Color());
            if (!b) break;
            ++reach;
            cell = b->Tile();
        }
        return reach ? static_cast<int>(reach) + 1 : 0;
    }

    const std::vector<GameBlock*>& group;
};

void SetEntry(ItemBlockList& entry, EItem item, GameBlock* master, const EntryBlocks& blocks) {
    entry.eItem = item;
    entry.masterBlock = master;
    entry.removeBlocks.assign(blocks.begin(), blocks.end());
}

// The block followed by one or two arms.
EntryBlocks Join(GameBlock* b, const ArmBlocks& first, const ArmBlocks& second = {}) {
    EntryBlocks out{b};
    for (GameBlock* a : first) out.push_back(a);
    for (GameBlock* a : second) out.push_back(a);
    return out;
}

// A master under a jail gives way to the first plain or chameleon group block that is free.
void MoveMasterOutOfJail(ItemBlockList& entry, const std::vector<GameBlock*>& group) {
    GameBlock* master = entry.masterBlock.Get();
    if (!master || !IsJailed(*master)) return;
    for (GameBlock* b : group)
        if ((b->ID() == EID::NORMAL || b->ID() == EID::CHAMELEON) && !IsJailed(*b)) {
            entry.masterBlock = b;
            return;
        }
}

}  // namespace

namespace {

// Scratch of the check, kept between checks (a check never runs inside another).
struct CheckScratch {
    std::vector<GameBlock*> members;
    ItemBlockLists candidates;
    std::vector<const GameBlock*> taken;
};

CheckScratch& Scratch() {
    static thread_local CheckScratch scratch;
    return scratch;
}

std::size_t SideIndex(EDirection d) { return static_cast<std::size_t>(d); }

}  // namespace

void GameBlock::ItemCreateCheck(const std::vector<GameBlock*>& group, ItemBlockLists& entries) {
    CheckScratch& scratch = Scratch();
    std::vector<GameBlock*>& members = scratch.members;
    members.clear();
    for (GameBlock* b : group)
        if (b) members.push_back(b);
    const GroupShape shape(members);

    // Fills the block's run table and gives its best run (the earlier direction on equal length).
    auto bestRun = [&shape](GameBlock& b) -> std::pair<int, EDirection> {
        b.directionMatchCounts.fill(0);
        int length = 0;
        EDirection direction = EDirection::NONE;
        for (EDirection d : kSides) {
            const int run = shape.Run(b, d);
            b.directionMatchCounts[SideIndex(d)] = run;
            if (run > length) {
                length = run;
                direction = d;
            }
        }
        return {length, direction};
    };
    auto neighbourBlock = [](const GameBlock& b, EDirection d) -> GameBlock* {
        const GameTile* next = b.Tile() ? b.Tile()->GetConnectTileOrNull(d) : nullptr;
        return next ? next->NormalBlock() : nullptr;
    };

    if (members.size() == 3) {
        entries.Add().removeBlocks.assign(members.begin(), members.end());
        return;
    }

    if (members.size() == 4) {
        GameBlock* start = nullptr;
        int length = 0;
        EDirection direction = EDirection::NONE;
        for (GameBlock* b : members) {
            if (!GroupShape::CanStartRuns(*b)) continue;
            const auto [run, d] = bestRun(*b);
            if (run > length) {
                start = b;
                length = run;
                direction = d;
            }
        }
        if (length >= 4) {
            ItemBlockList& entry = entries.Add();
            entry.eItem = LineBombOf(direction);
            entry.masterBlock = neighbourBlock(*start, direction);
            entry.removeBlocks.assign(members.begin(), members.end());
            MoveMasterOutOfJail(entry, members);
        } else if (length == 3) {
            ItemBlockList& entry = entries.Add();
            SetEntry(entry, EItem::NONE, start, Join(start, shape.Arm(*start, direction, 2)));
            MoveMasterOutOfJail(entry, members);
        }
        return;
    }

    ItemBlockLists& candidates = scratch.candidates;
    candidates.Clear();
    for (GameBlock* b : members) {
        if (!GroupShape::CanStartRuns(*b)) continue;
        const auto [length, along] = bestRun(*b);
        const EColor colour = b->Color();
        const GameTile* cell = b->Tile();

        if (length >= 5) {
            SetEntry(candidates.Add(), EItem::COLOR_BOMB, b, Join(b, shape.Arm(*b, along, 4)));
            continue;
        }
        if (length >= 3) {
            // L: a second arm from the block's corner.
            bool made = false;
            const ArmBlocks alongArm = shape.Arm(*b, along, 2);
            for (EDirection d : kSides) {
                if (d == along) continue;
                const ArmBlocks other = shape.Arm(*b, d, 2);
                if (other.empty()) continue;
                const EntryBlocks blocks = Join(b, other, alongArm);
                if (blocks.size() == 5) {
                    SetEntry(candidates.Add(), EItem::RHOMBUS_BOMB, b, blocks);
                    made = true;
                }
            }
            if (made) continue;
        }
        {
            // Plus: all four neighbours link.
            EntryBlocks blocks{b};
            for (EDirection d : kSides) {
                GameBlock* n = shape.Link(cell, d, colour);
                if (!n) break;
                blocks.push_back(n);
            }
            if (blocks.size() == 5) {
                SetEntry(candidates.Add(), EItem::RHOMBUS_BOMB, b, blocks);
                continue;
            }
        }
        if (length < 3) continue;
        {
            // T: the block heads a line and has a neighbour on both sides across it.
            EntryBlocks blocks = Join(b, shape.Arm(*b, along, 2));
            const bool vertical = along == EDirection::UP || along == EDirection::DOWN;
            for (EDirection across : vertical ? std::array{EDirection::LEFT, EDirection::RIGHT}
                                              : std::array{EDirection::UP, EDirection::DOWN})
                if (GameBlock* n = shape.Link(cell, across, colour)) blocks.push_back(n);
            if (blocks.size() == 5) {
                SetEntry(candidates.Add(), EItem::X_BOMB, b, blocks);
                continue;
            }
        }
        {
            bool made = false;
            for (EDirection d : kSides) {
                if (b->directionMatchCounts[SideIndex(d)] < 4) continue;
                SetEntry(candidates.Add(), LineBombOf(d), neighbourBlock(*b, along), Join(b, shape.Arm(*b, d, 3)));
                made = true;
            }
            if (made) continue;
        }
        SetEntry(candidates.Add(), EItem::NONE, b, Join(b, shape.Arm(*b, along, 2)));
    }

    for (ItemBlockList& candidate : candidates) MoveMasterOutOfJail(candidate, members);

    // The bigger kinds go first, and a block goes with at most one entry.
    std::vector<const GameBlock*>& taken = scratch.taken;
    taken.clear();
    for (EItem kind : {EItem::COLOR_BOMB, EItem::RHOMBUS_BOMB, EItem::X_BOMB, EItem::VERTICAL_BOMB,
                       EItem::HORIZONTAL_BOMB, EItem::NONE}) {
        for (const ItemBlockList& candidate : candidates) {
            if (candidate.eItem != kind) continue;
            const bool overlaps = std::any_of(candidate.removeBlocks.begin(), candidate.removeBlocks.end(),
                                              [&taken](const Ref<GameBlock>& r) {
                                                  return std::find(taken.begin(), taken.end(), r.Get()) != taken.end();
                                              });
            if (overlaps) continue;
            for (const Ref<GameBlock>& r : candidate.removeBlocks) taken.push_back(r.Get());
            entries.Add() = candidate;
        }
    }
}

// ---------------------------------------------------------------- gathering into the master

namespace {

// The attachment on a child of the block (not on the block itself), inactive included.
template <class T>
T* FindOnChildren(const platform::GameObject& object) {
    for (const auto& child : object.children())
        if (T* found = child->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

// Gives an object back to the pooled store without reuse (that destroys it).
void DropObject(platform::GameObject* object) {
    if (!object) return;
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    if (!pool || !pool->PoolObject(object, false)) platform::Destroy(object);
}

}  // namespace

void GameBlock::ItemCreatePop(GameBlock* master) {
    GameTile* cell = Tile();
    if (isMasterBlock) {
        if (auto* timer = FindOnChildren<IBombTimerLabel>(gameObject())) {
            timer->Clear();
            if (auto* component = dynamic_cast<platform::Component*>(timer)) DropObject(&component->gameObject());
        }
        if (id != EID::NORMAL && cell) cell->RegisterBombPop(this);
        if (StageManager* stage = StageManager::GetInstance()) stage->CollectMission(id, color, &transform(), 0);
        if (cell) {
            cell->RegisterFloorPop();
            cell->RegisterSidePop(color);
        }
        return;
    }
    // A special servant, or one with nowhere to fly, goes off where it stands.
    if (id != EID::NORMAL || !master) {
        Pop(true);
        return;
    }
    if (IsJailed(*this)) {
        cell->GetTopBlockOrNull()->Pop(true);
        return;
    }

    Ref<platform::GameObject> trail;
    if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance())
        if (platform::GameObject* made = pool->GetObjectForType(TrailTemplate(), false)) {
            made->SetParent(&gameObject(), false);
            made->transform().localPosition = platform::Vector3::Zero();
            trail = made;
        }
    myMasterBlock = master;
    master->AddServentBlock(this);
    isMoving = true;

    const platform::Vector3 target = master->Tile() ? master->Tile()->GetPosition() : master->LocalPosition();
    platform::Sequence flight = platform::Tweens::NewSequence(&gameObject());
    flight.Append(platform::Tweens::LocalMove(transform(), target, kServantFlightTime).SetEase(platform::Ease::Linear));
    // The trail by its id: a capture that small is kept without an allocation.
    flight.AppendCallback([this, trailId = trail.Id()] {
        OnEndServentMoving();
        DropObject(platform::ResolveAs<platform::GameObject>(trailId));
    });
    flight.OnComplete([this] { isMoving = false; });
}

void GameBlock::AddServentBlock(GameBlock* servant) {
    if (!servant) return;
    for (const Ref<GameBlock>& r : serventBlocks)
        if (r.Get() == servant) return;
    serventBlocks.emplace_back(servant);
}

void GameBlock::OnEndServentMoving() {
    if (GameBlock* master = myMasterBlock.Get()) master->EndServentMoving(this);
}

void GameBlock::EndServentMoving(GameBlock* servant) {
    auto it = std::find_if(serventBlocks.begin(), serventBlocks.end(),
                           [servant](const Ref<GameBlock>& r) { return servant && r.Get() == servant; });
    if (it == serventBlocks.end()) return;
    servant->Pop(false);
    // The pop may have changed the board, so the servant is looked up again.
    std::erase_if(serventBlocks, [servant](const Ref<GameBlock>& r) { return r.Get() == servant; });
    if (!serventBlocks.empty()) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BlockCreateItem);
    SetAnimTrigger("Item");
}
