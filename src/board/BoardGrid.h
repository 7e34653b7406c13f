#pragma once
// What a cell and a block need of the board they stand on: the drop chains, the cell size, the
// screen window, the barricades and the tile sprites. The board (TileManager) implements it;
// board tests give a small grid of their own. Cells and blocks find it through Current().
#include <cstdint>

#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

class BoardFacts;
class GameTile;

class IBoardGrid {
public:
    virtual ~IBoardGrid() = default;

    // The next cell toward the END along the cell's drop chain, or null.
    virtual GameTile* GetNextTileOrNull(const GameTile& cell) const = 0;
    // Size of one cell in scene units (x width, y height).
    virtual platform::Vector2 TileSize() const = 0;
    // The cell lies in the 9x9 screen window in play.
    virtual bool IsPreViewTile(const GameTile& cell) const = 0;
    // A barricade bars leaving the cell at that position in that direction.
    virtual bool CheckBarricade(MapCell position, EDirection direction) const = 0;
    // The cell sprite of a tile kind; none when the board has no sprite for it.
    virtual platform::Sprite GetTileSpriteOrNull(ETileKind kind) const = 0;

    // The board read into flat arrays, with what the match search asks (IsPopAble, the window)
    // when withPopFacts; valid while the cells' blocks stay where they are. A caller that knows
    // only marks were set since the read numbered unchangedSince (BoardFacts::read) gets that
    // read again when it is still the latest. Null when the board keeps no such view (then each
    // cell answers on its own).
    virtual const BoardFacts* ReadBoardFacts(bool /*withPopFacts*/ = true,
                                             std::uint64_t /*unchangedSince*/ = 0) const {
        return nullptr;
    }

    // The active board of the loaded scenes, or null (then chains are empty, every cell counts as
    // inside the window, cells measure 0.8 and no barricade exists).
    static IBoardGrid* Current();
};
