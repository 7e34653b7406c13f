#pragma once
// One board cell: its tile data (position, kind, gravity), the blocks standing on it (at most one
// per depth layer), its neighbours in up to eight directions, tunnel links, the per-turn flags the
// turn engine sets and clears, and the bookkeeping of a blast that runs from it.
//
// Cells and blocks keep each other as Refs: a pooled block or cell that went away reads as null.
// The board the cell stands on (drop chains, cell size, window, barricades, tile sprites) is
// reached through IBoardGrid::Current().
#include <cstddef>
#include <cstdint>
#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "board/BlastLists.h"
#include "board/Tile.h"
#include "common/Enums.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"

class GameBlock;

// A cell's flag that keeps count of how many flags of its kind are raised on all cells, so a
// board-wide question can tell at once that none is. It reads and is set like a bool.
class CountedCellFlag {
public:
    CountedCellFlag() = default;
    CountedCellFlag(const CountedCellFlag& other) { *this = other.value_; }
    CountedCellFlag& operator=(const CountedCellFlag& other) { return *this = other.value_; }
    ~CountedCellFlag() {
        if (value_) --raised_;
    }
    CountedCellFlag& operator=(bool value) {
        if (value != value_) {
            value_ = value;
            value ? ++raised_ : --raised_;
        }
        return *this;
    }
    operator bool() const { return value_; }
    // How many flags are raised, on every cell that exists.
    static std::size_t Raised() { return raised_; }

private:
    bool value_ = false;
    static inline std::size_t raised_ = 0;
};

class GameTile : public platform::Component {
public:
    using CellList = BlastList<platform::Ref<GameTile>>;
    // A ray's cells: a stretch of the blast's ray cells (ListCells reads it).
    struct CellRange {
        std::uint32_t begin = 0;
        std::uint32_t end = 0;
    };

    // Scene values: the tile sprite and the eight border-line pieces (0 top, 1 left, 2 right,
    // 3 bottom, 4 top-left, 5 top-right, 6 bottom-left, 7 bottom-right).
    platform::Ref<platform::SpriteRenderer> _renderer;
    std::array<platform::Ref<platform::GameObject>, 8> lines;

    EDirection SideDropDirection = EDirection::UP;  // direction of a pending side drop
    bool IsDamagedThisTurn = false;                 // a block here took damage since the marks were cleared
    bool IsSideDrop = false;                        // the next drop from here goes in SideDropDirection
    bool IsDroppedBlock = false;                    // target of a side drop; no rule tests it
    bool IsBombActive = false;                      // cleared by Setting and at the end of every pop phase
    CountedCellFlag IsBombing;                      // a blast registered here is still running
    bool IsDoubleRainbow = false;                   // reached by the double colour-bomb flood
    // The answer of a block's drop-chain walk from here while the board stands still
    // (GameBlock::SteadyBoardScope); valid while the stamp is that scope's.
    mutable std::uint32_t steadyWalkStamp = 0;
    mutable bool steadyWalkFalls = false;
    // The cell's own answers (IsPopAble, IsDropAble along its gravity, IsDroppedAble) kept the
    // same way while the board stands still: a match search asks them once per neighbour.
    mutable std::uint32_t steadyFactsStamp = 0;
    mutable std::uint8_t steadyFactsKnown = 0;
    mutable std::uint8_t steadyFacts = 0;
    // This cell's entry in the hint search's scratch; valid while the stamp is that search's.
    mutable std::uint32_t hintStamp = 0;
    mutable int hintSlot = -1;
    // The same for the match search.
    mutable std::uint32_t matchStamp = 0;
    mutable int matchSlot = -1;
    bool IsSwap = false;                            // takes part in the running swap
    bool IsSpecialTile = false;                     // a special START cell
    int SpecialTileValue = -1;                      // its item-table number
    bool IsRelicTarget = false;                     // relics that come to rest here are collected

    // The running blast (emptied when it ends): its rings in firing order, and per ray its flags.
    // The jam list and the hit list of one ray are the same stretch of cells.
    BlastList<CellList> bombPopList;
    BlastList<std::pair<DirectionTile, bool>> jamTiles;
    BlastList<std::pair<CellRange, bool>> rocketJamTiles;
    BlastList<std::pair<DirectionTile, bool>> shieldDirectionTiles;
    BlastList<std::pair<CellRange, bool>> shieldTileLists;
    // The cells of a jam list or hit list.
    std::span<const platform::Ref<GameTile>> ListCells(CellRange range) const {
        return std::span<const platform::Ref<GameTile>>(rayCells).subspan(range.begin, range.end - range.begin);
    }

    // --- tile data ---
    MapCell Matrix() const { return tile.Matrix(); }
    ETileKind TileKind() const { return tile.TileKind(); }
    EDirection DropDirection() const { return tile.DropDirection(); }
    EDirection ReverseDirection() const { return reverseDirection; }
    const Tile& TileData() const { return tile; }
    GameTile* EntranceTile() const { return tunnelEntranceGameTile.Get(); }
    GameTile* ExitTile() const { return tunnelExitGameTile.Get(); }

    // Sets the tile and clears the per-turn flags; a straight gravity also sets the reverse
    // direction (any other gravity leaves it as it was).
    void Setting(MapCell matrix, ETileKind kind, EDirection gravity);
    // The tile sprite of the kind; a LADDER falling sideways is turned a quarter.
    void ApplyImage();
    // Shows the border lines where the cell meets no playable neighbour; run once all neighbours
    // are recorded. Outside the editor the unused pieces are destroyed.
    void LineSetting();
    // The same with the editor look-up done once by the caller (the board lays every cell).
    void LineSetting(bool levelEditorPresent);

    // Records the neighbour in that direction unless one is recorded already.
    void ConnectTile(GameTile* neighbour, EDirection direction);
    GameTile* GetConnectTileOrNull(EDirection direction) const;
    // The recorded neighbours in the order they were recorded.
    const std::vector<std::pair<EDirection, platform::Ref<GameTile>>>& ConnectTiles() const { return connectTiles; }
    void SetEntranceTunnel(GameTile* entrance) { tunnelEntranceGameTile = entrance; }
    void SetExitTunnel(GameTile* exit) { tunnelExitGameTile = exit; }

    // --- layers ---
    // The first block of depth NORMAL.
    GameBlock* NormalBlock() const;
    // The block of depth TOP (not the highest block of the cell).
    GameBlock* GetTopBlockOrNull() const;
    GameBlock* GetBlockOrNULL(EDepth depth) const;
    // A block of the same depth is taken off the list (neither cleared nor pooled: its owner does
    // that) and the new block is appended.
    void AddBlock(GameBlock* block);
    void RemoveBlock(GameBlock* block);
    // The blocks in the order they were added (entries of blocks that went away read as null).
    const std::vector<platform::Ref<GameBlock>>& Blocks() const { return blocks; }
    // The live blocks, in list order.
    std::vector<GameBlock*> LiveBlocks() const;
    // The block of the greatest depth (the earlier one on equal depth); cell hits go to it.
    GameBlock* HighestBlock() const;

    // Stops a running blast, empties the rings, the blocks and the neighbours, clears the damage
    // mark.
    void Clear();
    // The cell's position in the board's local space.
    platform::Vector3 GetPosition() const;

    // --- swap and drop rules ---
    // With NONE: some NORMAL block may swap and no block pins it. With a direction: no barricade
    // bars leaving that way (the NORMAL block's own Swap flag is not consulted; ask with NONE first).
    bool IsSwapAble(EDirection direction) const;
    bool IsSwapAbleToUseDirection(EDirection direction) const;
    // Whether the NORMAL block may leave (toward the direction, when one is given).
    bool IsDropAble(EDirection direction) const;
    // Whether a falling block may enter.
    bool IsDroppedAble() const;
    // IsPopAble read fresh, for a reader that keeps the answer itself.
    bool PopAbleNow() const;
    // One drop step of the NORMAL block (straight, sideways, through a tunnel or over ladders).
    void Drop();
    // Whether the refill may create a block here.
    bool IsCreateBlock() const;
    // Whether the blocks here may pop by a match.
    bool IsPopAble() const;

    // The player's swap toward a neighbour: both NORMAL blocks set off by their own swap moves
    // and the pair recorded, when both cells can swap, the board admits swaps, this cell is not
    // already swapping, a move is left and the neighbour lies in the screen window.
    void Swap(EDirection direction);

    // --- hits ---
    // A hit through the cell reaches only its highest block, and none while the cell is marked
    // damaged this pop phase. A bomb hit also ends the double colour-bomb mark; on an empty cell
    // it only plays the destroy sound.
    void SidePop(EColor color, EDirection direction);
    void BombSidePop();
    void BombPop();
    // A pop here hits the neighbours DOWN, LEFT, RIGHT, UP (diagonals get nothing); a side pop
    // carries the colour and the side on which the neighbour lies.
    void RegisterSidePop(EColor color);
    void RegisterBombSidePop();
    // The breakable FLOOR block under a block that left takes a bomb hit, damage mark or not.
    void RegisterFloorPop();
    // Jam spreads here unless the cell is VOID or LADDER or already holds jam or a jam-hater;
    // the new jam counts for the missions.
    void RegisterJamPop();
    // Holds jam and no jam-hating block.
    bool IsFreeJam() const;
    bool IsJamHateBlock() const;
    bool IsAntiBomb() const;

    // --- blasts ---
    // Seconds between two rings of a blast.
    static constexpr float kRingInterval = 0.065f;
    // Starts the blast of a special block that goes off here: its effect, its rays, and the ring
    // routine. A cell runs one blast at a time; a call while it is bombing does nothing.
    void RegisterBombPop(GameBlock* block);
    // Starts a combination here with the colour. The four colour-bomb kinds hand the cell's plain
    // block to the colour bomb's lightning; the others run a blast. Values outside 1 to 11 do
    // nothing. Callers set off blast kinds only on a cell that is not bombing.
    void RegisterCombinePop(ECombine combine, EColor color);
    // Lays and registers the rays of a single special (none for colour bombs, fish and the rest).
    void RegisterBombStartTile(EID id);
    // Lays and registers the rays of a combination.
    void RegisterBombStartTile(ECombine combine);
    // Builds each ray's jam list and hit list and the rings of the blast from the rays.
    void RegisterBombTile(std::span<const DirectionTile> rays);
    // Builds the rings of the double colour-bomb flood over the screen window, one per step.
    void RegisterDoubleBombTile(std::span<const DirectionTile> rays);

private:
    bool DropAbleNow(EDirection direction) const;
    bool DroppedAbleNow() const;
    // Fires the rings one after another once no counted animation holds the board, then ends
    // the blast.
    platform::Routine BombPopRoutine();
    // Jam, anti-bomb test and hit for one cell of a ring.
    void FireRingCell(GameTile& target);
    // Enters the rays in jamTiles and shieldDirectionTiles (an equal ray only once).
    void EnterRays(std::span<const DirectionTile> rays, bool jam);
    // Notes, for every cell of the jam lists and hit lists, which of them hold it.
    void IndexBlastLists();
    // Empties the blast's lists and hands their storage back for the next blast anywhere.
    void ReleaseBlastLists();

    // Which jam lists (rocketJamTiles) and hit lists (shieldTileLists) hold a cell, by the cell's
    // handle, one bit per list; sorted by handle. It answers for as many lists as it was built
    // with, and for none once the lists were emptied without it.
    struct BlastListsOfCell {
        std::uint64_t cell = 0;
        std::uint64_t jamLists = 0;
        std::uint64_t hitLists = 0;
    };
    BlastList<BlastListsOfCell> blastListsOfCell;
    // The cells of every jam list and hit list, one stretch per ray.
    CellList rayCells;
    std::size_t indexedJamLists = 0;
    std::size_t indexedHitLists = 0;

    std::vector<platform::Ref<GameBlock>> blocks;
    std::vector<std::pair<EDirection, platform::Ref<GameTile>>> connectTiles;
    platform::Ref<GameTile> connectByDirection[8];  // the same neighbours by EDirection
    platform::Ref<GameTile> tunnelExitGameTile;
    platform::Ref<GameTile> tunnelEntranceGameTile;
    Tile tile;
    EDirection reverseDirection = EDirection::UP;
};
