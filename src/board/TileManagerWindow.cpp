// The screen window of a multi-screen board: which 9x9 cells are in play, the camera over them,
// the opening tour, the window following falling relics, and collecting relics on their targets.
#include <algorithm>
#include <climits>

#include "board/BoardPresentation.h"
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/TileManager.h"

namespace {

bool IsRelic(EID id) { return id == EID::DROP_RELIC1 || id == EID::DROP_RELIC2 || id == EID::DROP_RELIC3; }

// The left-top cell of a screen named by a play order entry (column * 10 + row).
MapCell ScreenLeftTop(int entry) { return {kScreenCells * (entry / 10), kScreenCells * (entry % 10)}; }

}  // namespace

int TileManager::GetPreViewTile(int tileKind) const {
    int count = 0;
    for (const CellRef& ref : tileDictionary)
        if (const GameTile* cell = ref.Get(); cell && IsPreViewTile(*cell) && static_cast<int>(cell->TileKind()) == tileKind)
            ++count;
    return count;
}

// Aims at the fifth of the window's nine columns but only its third row, then a further 0.25 down.
// The row enters negatively because rows count downward while y grows upward. For a window at
// column 9, row 0, the target is 13 tile widths right of tileStartPosition and 2 tile heights plus
// 0.25 below it.
platform::Vector2 TileManager::CameraTargetFor(MapCell leftTop) const {
    return {tileStartPosition.x + tileSize.x * static_cast<float>(leftTop.x + 4),
            tileStartPosition.y + tileSize.y * static_cast<float>(-leftTop.y - 2) - 0.25f};
}

void TileManager::SetCameraPosition() {
    IBoardCamera* camera = FindBoardCamera();
    if (!camera) return;
    const platform::Vector2 target = CameraTargetFor(preViewMap_leftTopTile_matrix);
    camera->Move(target.x, target.y, kCameraMoveSeconds);
}

// The 1 is added to the index, not taken from size(), so an empty order cannot wrap around. With
// three screens and preMapNumber 2 the test is 3 < 3, so the last screen has no next.
bool TileManager::HasNextScreen() const {
    return preMapNumber >= 0 && static_cast<std::size_t>(preMapNumber) + 1 < multimapOrder.size();
}

void TileManager::GoNextMap() {
    if (!HasNextScreen()) return;
    ++preMapNumber;
    // Sets the window exactly on the screen, whatever in-between cell CheckRelicMultimap had left
    // it on. An entry of 12 means screen column 1, row 2, so the left-top cell is (9, 18).
    preViewMap_leftTopTile_matrix = ScreenLeftTop(multimapOrder[static_cast<std::size_t>(preMapNumber)]);
    SetCameraPosition();
}

void TileManager::StartMultiCameraWork() {
    isMultiCameraWorkEnd = false;
    // A tour still running would raise isMultiCameraWorkEnd at its own end, while the new one is
    // still under way.
    StopRoutine(cameraTourRoutine_);
    cameraTourRoutine_ = StartRoutine(MultiCameraWork());
}

// Jumps to the last screen, then glides through the order backwards to the first. It leaves
// preMapNumber and the window alone. The reverse iterator lives across the waits, so multimapOrder
// must not change while the tour runs.
platform::Routine TileManager::MultiCameraWork() {
    IBoardCamera* camera = FindBoardCamera();
    if (camera && !multimapOrder.empty()) {
        const platform::Vector2 last = CameraTargetFor(ScreenLeftTop(multimapOrder.back()));
        camera->SetPosition(last.x, last.y);
        for (auto entry = multimapOrder.rbegin(); entry != multimapOrder.rend(); ++entry) {
            // The camera may go with the scene while the tour waits.
            camera = FindBoardCamera();
            if (!camera) break;
            const platform::Vector2 target = CameraTargetFor(ScreenLeftTop(*entry));
            camera->Move(target.x, target.y, kCameraMoveSeconds);
            co_await platform::WaitUntil([] {
                const IBoardCamera* moving = FindBoardCamera();
                return !moving || !moving->IsCameraMoving();
            });
        }
    }
    // Reached on each path, also with no camera or an empty order, so that whoever waits on the
    // flag is not held up.
    isMultiCameraWorkEnd = true;
}

// Steps the window after the relics of one kind and returns true once it has reached or passed the
// next screen. The index is not advanced here; that is GoNextMap's work. A vertical step returns
// at once, so columns are looked at only when no vertical step was made.
bool TileManager::CheckRelicMultimap(EID relic) {
    if (!IsRelic(relic) || !HasNextScreen()) return false;
    const MapCell next = ScreenLeftTop(multimapOrder[static_cast<std::size_t>(preMapNumber) + 1]);
    MapCell& window = preViewMap_leftTopTile_matrix;

    bool any = false;
    // Start values for an empty view: bottomRow and rightColumn of -1 pass the upward and leftward
    // tests, while the downward and rightward ones also ask for any.
    int topRow = INT_MAX, bottomRow = -1, leftColumn = INT_MAX, rightColumn = -1;
    if (const IBoardRules* rules = IBoardRules::Current()) {
        for (const GameBlock* block : rules->GetBlocksToUseID(relic)) {
            const GameTile* cell = block ? block->Tile() : nullptr;
            if (!cell || !IsPreViewTile(*cell)) continue;
            const MapCell m = cell->Matrix();
            any = true;
            topRow = std::min(topRow, m.y);
            bottomRow = std::max(bottomRow, m.y);
            leftColumn = std::min(leftColumn, m.x);
            rightColumn = std::max(rightColumn, m.x);
        }
    }
    // The window has stepped: either it has reached the next screen, or the camera follows it.
    auto stepped = [this](bool reached) {
        if (!reached) SetCameraPosition();
        return reached;
    };

    if (next.y > window.y) {
        // Toward a screen below: once every relic in view is in the window's lowest three rows.
        if (any && topRow > window.y + 5) {
            // Leaves the topmost relic in the window's third row. With the window at row 0 and the
            // next screen at row 9, a top relic in row 6 moves the window to 4, which is short of
            // 9, so the camera follows and the result is false.
            window.y = topRow - 2;
            return stepped(window.y >= next.y);
        }
    } else if (next.y < window.y) {
        // Toward a screen above: once every relic in view (or none) is in the upper four rows.
        if (bottomRow < window.y + 4) {
            // Leaves the lowest relic in the window's seventh row: from window row 9, a lowest
            // relic in row 12 gives 6.
            window.y = bottomRow - 6;
            return stepped(window.y <= next.y);
        }
    }
    if (next.x > window.x) {
        if (any && leftColumn > window.x + 5) {
            window.x = leftColumn - 2;
            return stepped(window.x >= next.x);
        }
    } else if (next.x < window.x) {
        if (rightColumn < window.x + 4) {
            window.x = rightColumn - 6;
            return stepped(window.x <= next.x);
        }
    }
    return false;
}

// CheckRelicDrop and RelicRemove share this test, so what the first reports is what the second
// collects. A relic still falling onto its target does not count yet.
GameBlock* TileManager::ResolvedRelicOn(const GameTile& cell) const {
    if (!cell.IsRelicTarget) return nullptr;
    GameBlock* block = cell.NormalBlock();
    return block && IsRelic(block->ID()) && !block->IsDropMoving() ? block : nullptr;
}

bool TileManager::CheckRelicDrop() const {
    return std::any_of(tileDictionary.begin(), tileDictionary.end(),
                       [this](const CellRef& ref) { return ref.Get() && ResolvedRelicOn(*ref.Get()); });
}

void TileManager::RelicRemove() {
    for (const CellRef& ref : tileDictionary) {
        GameTile* cell = ref.Get();
        GameBlock* relic = cell ? ResolvedRelicOn(*cell) : nullptr;
        if (!relic) continue;
        // The pointer is fetched once and kept for all three calls, because the cell can no longer
        // be asked for the relic after RemoveBlock.
        relic->Remove();
        cell->RemoveBlock(relic);
        relic->Clear();
    }
}

// A move that would leave the map is refused whole, not shortened. On a map two screens wide, a
// step right from column 9 would need columns up to 27 of 18, so the window stays. The play
// order's index is not touched.
void TileManager::MoveWindow(int columnsBy, int rowsBy) {
    const MapCell to{preViewMap_leftTopTile_matrix.x + columnsBy, preViewMap_leftTopTile_matrix.y + rowsBy};
    if (to.x < 0 || to.y < 0 || to.x + kScreenCells > kScreenCells * map99Matrix.x ||
        to.y + kScreenCells > kScreenCells * map99Matrix.y)
        return;
    preViewMap_leftTopTile_matrix = to;
    SetCameraPosition();
}

void TileManager::Down() { MoveWindow(0, kScreenCells); }
void TileManager::Up() { MoveWindow(0, -kScreenCells); }
void TileManager::Right() { MoveWindow(kScreenCells, 0); }
void TileManager::Left() { MoveWindow(-kScreenCells, 0); }
