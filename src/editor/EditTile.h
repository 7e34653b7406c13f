#pragma once
// The level editor's plain records: a cell being edited (its tile and at most one block per
// layer), a tunnel end, a piece of rail, and the keys of the editor's cell pictures.
#include <memory>
#include <utility>
#include <vector>

#include "board/GameTile.h"  // Tile, which is complete only with the board cell
#include "board/Rail.h"
#include "common/Enums.h"
#include "common/Records.h"

// Keys of the editor's picture table.
enum class EEditImage : int {
    DIRECTION = 0,
    TILE_START = 1,
    TILE_END = 2,
    TILE_NORMAL = 3,
    TILE_LADDER = 4,
    TILE_EMPTY = 5
};

enum class EEditorMode : int { NONE = 0, GRAVITY = 1, OBJECT = 2, TILE = 3 };

// One cell being edited. Blocks are shared objects: a copy made with Clone holds the same
// BlockInfo objects as its source, so a change to one shows in both. The layers keep the order in
// which their blocks were put in, which is the order the cell is written and shown in.
class EditTile {
public:
    using Block = std::shared_ptr<BlockInfo>;
    using Blocks = std::vector<std::pair<EDepth, Block>>;

    Tile tile;

    EditTile() { tile.Setting({0, 0}, ETileKind::NORMAL, EDirection::DOWN); }

    MapCell Matrix() const { return tile.Matrix(); }
    ETileKind TileKind() const { return tile.TileKind(); }
    EDirection DropDirection() const { return tile.DropDirection(); }

    void Setting(MapCell position, ETileKind kind, EDirection direction) { tile.Setting(position, kind, direction); }
    void SetTileKind(ETileKind kind) { tile.SetTileKind(kind); }
    void SetDropDirection(EDirection direction) { tile.SetDropDirection(direction); }

    bool IsExistBlock(EDepth depth) const { return Find(depth) != nullptr; }
    // The block at that layer, or null.
    Block GetObjectOrNull(EDepth depth) const;
    // Takes the block at that layer out; null when there is none.
    Block PopBlockOrNull(EDepth depth);
    // False, and no change, when the layer is taken.
    bool InputBlock(EDepth depth, Block block);
    // Drops every block; position, kind and direction stay.
    void Clear() { blockDictionary.clear(); }
    const Blocks& GetObjectDictionary() const { return blockDictionary; }
    // Becomes a copy of other: the same block objects in other's order, and its tile values.
    void Clone(const EditTile& other);

private:
    const std::pair<EDepth, Block>* Find(EDepth depth) const;

    Blocks blockDictionary;
};

// One tunnel end. The partner lives in the other list of the editor; a weak link, so two paired
// ends do not keep each other alive.
class Tunnel {
public:
    explicit Tunnel(MapCell cell) : matrix_(cell) {}

    MapCell Matrix() const { return matrix_; }
    void SetMatrix(MapCell cell) { matrix_ = cell; }
    std::shared_ptr<Tunnel> OppenentTunnel() const { return opponent_.lock(); }
    void SetOppenentTunnel(const std::shared_ptr<Tunnel>& other) { opponent_ = other; }

private:
    MapCell matrix_;
    std::weak_ptr<Tunnel> opponent_;
};

// Rails are kept as the board reads them (RailOnMatrix, board/Rail.h); railKind 0 erases.
