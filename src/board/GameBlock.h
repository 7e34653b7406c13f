#pragma once
// Every block, obstacle piece and board-object piece that stands on a cell: its identity (id,
// colour, hit points, extra value), its own copy of its kind's behaviour, its cell, the marks the
// turn engine sets and clears during a turn, and its fall motion. The kinds (plain and special
// blocks, obstacles, board-object pieces) override the virtual operations, declared here in
// their fixed slot order.
//
// Falls run in the engine's fixed step: the block moves toward its queued waypoints, gaining
// speed, and lands with one bounce when its chain holds nothing more for it. A tween that moves
// the block (isMoving) or a tunnel passage (isTunnel) pauses the fall.
#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/Enums.h"
#include "common/Records.h"
#include "platform/animation/Animator.h"
#include "platform/core/Math.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Pointer.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/tweens/Tween.h"

class GameBlock;
class GameTile;
class IBoardGrid;

// One entry of special-block creation from a match group: the special block to make (NONE for a
// plain pop), the block that becomes it, and the blocks that go.
struct ItemBlockList {
    EItem eItem = EItem::NONE;
    platform::Ref<GameBlock> masterBlock;  // may be none for a plain pop
    std::vector<platform::Ref<GameBlock>> removeBlocks;
};

// The entries of match groups, kept from one pop to the next so that the entries keep the room of
// their block lists: Clear empties the list, Add hands out the next entry, emptied.
class ItemBlockLists {
public:
    ItemBlockLists() = default;
    ItemBlockLists(ItemBlockLists&& other) noexcept
        : entries_(std::move(other.entries_)), size_(std::exchange(other.size_, 0)) {}
    ItemBlockLists& operator=(ItemBlockLists&& other) noexcept {
        entries_ = std::move(other.entries_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    ItemBlockList& Add() {
        if (size_ == entries_.size()) entries_.emplace_back();
        ItemBlockList& entry = entries_[size_++];
        entry.eItem = EItem::NONE;
        entry.masterBlock.Reset();
        entry.removeBlocks.clear();
        return entry;
    }
    void Clear() { size_ = 0; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    ItemBlockList& operator[](std::size_t i) { return entries_[i]; }
    const ItemBlockList& operator[](std::size_t i) const { return entries_[i]; }
    ItemBlockList* begin() { return entries_.data(); }
    ItemBlockList* end() { return entries_.data() + size_; }
    const ItemBlockList* begin() const { return entries_.data(); }
    const ItemBlockList* end() const { return entries_.data() + size_; }

private:
    std::vector<ItemBlockList> entries_;
    std::size_t size_ = 0;
};

// The empty component base of every block.
class Block : public platform::Component {
public:
    ~Block() override = default;

protected:
    Block() = default;
};

// The block hears the pointer through its collider (enabled only at depth NORMAL or TOP): a press
// arms a drag, the drag names a direction and swaps, the release hands the block to a booster.
class GameBlock : public Block, public platform::IPointerHandler {
public:
    GameBlock();

    // Scene values of the block template.
    platform::Ref<platform::BoxCollider2D> collider;
    platform::Ref<platform::Animator> animator;

    bool IsMatchMark = false;       // taken into a match group during the current pop check
    bool IsDropped = false;         // the drop step has scheduled this block to leave its cell
    bool IsCombine = false;         // one of a swapped pair being combined; match detection skips it
    int RainbowLightningCount = 0;  // lightning lines sent and still running
    bool IsBombed = false;          // already hit by the current blast wave

    // --- virtual operations, in slot order ---
    // Takes the sprite when not yet known; all twelve behaviour flags off (depth unchanged).
    virtual void Init();
    virtual void Setting(EColor colorValue, EID idValue, int hpValue, int etcValue);
    // The fall motion, once per fixed step.
    void FixedUpdate() override;
    // Copies the kind's behaviour; with none, a plain block's.
    virtual void SetProperty(const std::optional<BlockProperty>& value);
    // Stores the cell when there is one (the base does not add the block to the cell).
    virtual void SetTile(GameTile* cell);
    virtual void ApplySprite();
    // The base part of a matched pop: score, score text and the side hits around the cell.
    virtual void Pop(bool isShowParticle);
    // Marks the cell damaged (not for GOLD or TABLET_FLOOR) and takes the damage.
    virtual void Attacked(int damage, bool isShowParticle);
    // Once per blast wave; masters are never hit, and a damaged cell lets only FLOOR blocks through.
    virtual void BombPop();
    virtual void JamPop();
    virtual void SidePop(EColor colorValue, EDirection direction);
    virtual void BombSidePop();
    // Gathering into the master of a match: the master counts and hits around its cell, a special
    // servant goes off where it stands, a plain servant flies into the master and pops there.
    virtual void ItemCreatePop(GameBlock* master);
    virtual bool Drop(GameTile* target);
    virtual bool Move(GameTile* target);
    // Counts the block for the missions.
    virtual void Remove();
    // Takes the block off the board and back to the pool (the caller takes it off its cell).
    virtual void Clear();
    // Moves the block onto the target with a swap tween; at its end the target becomes its cell.
    virtual void Swap(GameTile* target);
    // Touch-down on the block's collider: arms a drag from the pointer's screen position unless a
    // booster is selected.
    virtual void OnTouchDown();
    // The kind's action in the end-of-move obstacle phase.
    virtual void ActiveAbility();
    // The tutorial spotlight.
    virtual void SetHighlight(bool on);

    // --- match groups ---
    // Which blocks of a match group go and what they make, added to entries; asked of the group's
    // first block.
    void ItemCreateCheck(const std::vector<GameBlock*>& group, ItemBlockLists& entries);
    // Becomes the special block of its group: records the kind and queues it for its cell.
    void SetMasterBlock(EItem item);
    // A servant starting its flight into this master (listed once).
    void AddServentBlock(GameBlock* servant);
    // The end of this block's flight: hands it to its master.
    void OnEndServentMoving();
    // On the master: the arriving servant pops; the last one completes the new special block.
    void EndServentMoving(GameBlock* servant);
    GameBlock* MyMasterBlock() const { return myMasterBlock.Get(); }
    const std::vector<platform::Ref<GameBlock>>& ServentBlocks() const { return serventBlocks; }
    // The colour-bomb lightning: a line to every target, each target turned into targetID on
    // arrival, then the bomb leaves the board and the targets pop. Fires once per bomb; holds the
    // turn engine through AnimationManager::RainbowCount until it is over.
    void StartRainbow(const std::vector<GameBlock*>& blocks, EID targetID, bool isJam);
    // A lightning line sent by this block has ended.
    void SetEndLightning();
    // A lightning line has reached this block: a plain block takes the id (a line-bomb id becomes
    // horizontal or vertical at random) and is redrawn; any other block stays as it is.
    void SetIDWhenActiveRainbow(EID objectID);
    // Growth time of a colour bomb's lines, and how long after its start a line ends.
    static constexpr float kRainbowLineMoveTime = 0.2f;
    static constexpr float kLightningLineEndTime = 0.3f;

    // --- drag and swap ---
    // The engine's pointer calls on the collider.
    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;
    // Every drag of a press that went down here: past the gate, a long enough drag names a
    // direction and the cell swaps that way.
    void OnDrag(platform::Vector2 screenPosition);
    // The release: a visible NORMAL or TOP block on a cell goes to the booster in use.
    void OnTouchUp();
    // The direction a drag from start to end names: the horizontal part first, strict
    // comparisons; NONE while neither part is longer than range.
    static EDirection DragDirection(platform::Vector2 start, platform::Vector2 end, float range);
    // The shuffle's deal: a 0.22 s linear move onto the cell (the shuffle sets the cell itself).
    void MoveShuffle(GameTile* cell);
    bool IsMouseDown() const { return isMouseDown; }
    platform::Vector2 DragStartPosition() const { return dragStartPosition; }
    platform::Vector2 DragEndPosition() const { return dragEndPosition; }
    // Pooled trail that follows a swapping block.
    static constexpr const char* kSwapTrailTemplate = "Particle_JewelMove";

    // --- other operations ---
    // Places the block at the cell's position; with none at its own cell's; nothing without either.
    void SetPosition(GameTile* cell = nullptr);
    void SetTilePosition();
    // A new block appears 0.8 of a tile upstream of a START cell and falls into it.
    void SetStartTile(GameTile* cell);
    // The Drop flag is set and the block stands on a cell.
    bool IsDropAble() const { return property.moveProperty.Drop && Tile() != nullptr; }
    // The block will fall further along its drop chain.
    bool IsDropAbleMaybe() const;
    // While one lives nothing on the board may move, drop or change (a match search only marks
    // blocks): the walk down a chain from a cell is then made once and its answer reused.
    class SteadyBoardScope {
    public:
        SteadyBoardScope();
        ~SteadyBoardScope();
        SteadyBoardScope(const SteadyBoardScope&) = delete;
        SteadyBoardScope& operator=(const SteadyBoardScope&) = delete;
        // The board: inside a scope the one found when it began, else looked up now.
        static const IBoardGrid* Grid();
        // The stamp of the scope in force; 0 outside every scope.
        static std::uint32_t Stamp();
    };
    // A jump to a cell that is not the neighbour (tunnel, ladders, the open end of a rail).
    bool EnterTunnel(GameTile* target, EDirection startDirection, EDirection endDirection);
    // A rhombus or colour bomb shows its picture on a pooled dummy child (the rhombus hands it
    // its own sprite); other kinds keep their own picture.
    void AttachBombDummy();
    void SetAnimTrigger(const std::string& name);
    void SetAnimBool(const std::string& name, bool value);

    // --- properties ---
    bool IsPopConditionClear() const { return isPopConditionClear; }
    void SetPopConditionClear(bool value) { isPopConditionClear = value; }
    bool IsMasterBlock() const { return isMasterBlock; }
    void SetMasterBlockFlag(bool value) { isMasterBlock = value; }
    int HP() const { return hp; }
    void SetHP(int value) { hp = value; }
    int ETC() const { return etc; }
    void SetETC(int value) { etc = value; }
    // A time bomb's label shows its extra value.
    void ShowCountdown();
    EColor Color() const { return color; }
    GameTile* Tile() const { return tile.Get(); }
    bool IsMoving() const { return isMoving; }
    EID ID() const { return id; }
    const BlockProperty& Property() const { return property; }
    platform::SpriteRenderer* Renderer() const { return blockRenderer.Get(); }
    EID MasterItemKind() const { return masterID; }

    // Read access to the fall state, for the turn engine's settle tests and for tests.
    bool IsDropMoving() const { return isDropMoving; }
    bool IsTunnel() const { return isTunnel; }
    bool IsRainbowActive() const { return isRainbowActive; }
    float Speed() const { return speed; }
    const std::vector<platform::Vector3>& Destination() const { return destination; }
    platform::Vector3 BounceVector() const { return bounceVector; }
    bool HasDropSequence() const { return dropSequence.has_value(); }

    // One step of the fall motion of the given length (the fixed step calls it).
    void DropMotionStep(float step);

protected:
    // The tunnel passage: the block enters the target half a tile upstream and falls into it.
    platform::Routine TunnelPassage(platform::Ref<GameTile> target, EDirection endDirection);
    // The colour bomb's lightning routine (GameBlockRainbow.cpp).
    // The lightning to the targets StartRainbow kept in rainbowTargets_.
    platform::Routine RainbowLightning(EID targetID, bool isJam);
    // A line without a line object (no presentation): the same timing, nothing drawn.
    platform::Routine LightningWithoutLine(platform::Ref<GameBlock> target, EID changeID, float moveTime);
    // Kills and forgets the landing bounce.
    void KillDropSequence();
    // The fall of a block that stands in a cell's NORMAL layer, shared by the kinds: one cell
    // along a drop chain, refused onto an occupied cell or while carried; a falling block keeps
    // its speed and only gains a waypoint.
    bool FallOnto(GameTile* target);
    // Carried onto the target by a rail or a gear: a 0.09 s move, faded in over 0.02 s.
    bool CarryOnto(GameTile* target);
    // Queues a waypoint and starts the fall when the block is not falling yet.
    void QueueWaypoint(platform::Vector3 waypoint);
    platform::Vector3 LocalPosition() const;
    void SetLocalPosition(platform::Vector3 position);

    // Run lengths per side (index: UP, LEFT, RIGHT, DOWN), for item creation.
    std::array<int, 4> directionMatchCounts{};
    std::vector<platform::Ref<GameBlock>> serventBlocks;  // still flying into this block as master
    BlockProperty property;
    platform::Ref<platform::SpriteRenderer> blockRenderer;
    EColor color = EColor::RED;
    platform::Ref<GameTile> tile;
    EID id = EID::NORMAL;
    bool isPopConditionClear = false;
    int hp = 1;
    platform::Vector2 dragStartPosition;
    platform::Vector2 dragEndPosition;
    bool isMouseDown = false;
    bool isMoving = false;
    bool isTunnel = false;
    bool isMasterBlock = false;
    bool isRainbowActive = false;
    EID masterID = EID::NORMAL;
    int etc = 0;
    platform::Ref<GameBlock> myMasterBlock;
    float speed = 0.f;
    bool isDropMoving = false;
    std::vector<platform::Ref<GameBlock>> rainbowTargets_;  // for the next lightning, kept with its room
    std::vector<platform::Vector3> destination;  // queued fall waypoints, first one next
    std::optional<platform::Sequence> dropSequence;
    platform::Vector3 bounceVector{0.f, 0.2f, 0.f};
    float bounceValue = 0.2f;
};
