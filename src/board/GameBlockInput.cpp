// The player's hand on a block: touch-down arms a drag, the drag names a direction and asks the
// cell to swap, the release hands the block to the selected booster. Also the block's own swap
// tween and the shuffle's deal move.
#include "board/BoardGrid.h"
#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "platform/input/InputSystem.h"
#include "platform/loop/Engine.h"

using platform::Vector2;
using platform::Vector3;

namespace {

// The guided tutorial counts every drag as its TOUCH step.
void ReportTouchToTutorial() {
    StageManager* stage = StageManager::GetInstance();
    if (stage && stage->IsTutorialActive()) stage->TutorialConditionClear(ETutorialCondition::TOUCH);
}

// A booster selected on the HUD, or one being used, takes taps instead of drags.
bool BoosterSelected() {
    const StageManager* stage = StageManager::GetInstance();
    if (stage && stage->SelectItem != EUseItem::NONE) return true;
    const TileManager* tiles = TileManager::GetInstance();
    return tiles && tiles->IsItemUsing();
}

}  // namespace

EDirection GameBlock::DragDirection(Vector2 start, Vector2 end, float range) {
    const float dx = end.x - start.x;
    const float dy = end.y - start.y;
    if (dx > range) return EDirection::RIGHT;
    if (dx < -range) return EDirection::LEFT;
    if (dy > range) return EDirection::UP;
    if (dy < -range) return EDirection::DOWN;
    return EDirection::NONE;
}

void GameBlock::OnPointerDown(const platform::PointerEventData& /*event*/) { OnTouchDown(); }

void GameBlock::OnPointerDrag(const platform::PointerEventData& event) { OnDrag(event.screenPosition); }

void GameBlock::OnPointerUp(const platform::PointerEventData& /*event*/) { OnTouchUp(); }

void GameBlock::OnTouchDown() {
    if (BoosterSelected()) return;
    const Vector3 pointer = platform::Input::mousePosition();
    dragStartPosition = Vector2{pointer.x, pointer.y};
    isMouseDown = true;
}

void GameBlock::OnDrag(Vector2 screenPosition) {
    // Told before any test, so an ignored drag still counts for the tutorial.
    ReportTouchToTutorial();
    const IBoardRules* rules = IBoardRules::Current();
    if (!rules || !rules->SwapOkay()) return;
    if (BoosterSelected()) return;
    if (rules->SwapCount() > 0) return;
    if (!isMouseDown) return;
    GameTile* cell = Tile();
    if (!cell || !cell->IsSwapAble(EDirection::NONE)) return;

    dragEndPosition = screenPosition;
    const EDirection direction = DragDirection(dragStartPosition, dragEndPosition, rules->DragRange());
    if (direction == EDirection::NONE) return;
    // A refused side keeps the drag armed: moving on toward another side may still swap.
    if (!cell->IsSwapAble(direction)) return;
    isMouseDown = false;
    cell->Swap(direction);
}

void GameBlock::OnTouchUp() {
    if (property.depth != EDepth::NORMAL && property.depth != EDepth::TOP) return;
    GameTile* cell = Tile();
    if (!cell) return;
    if (const IBoardGrid* grid = IBoardGrid::Current(); grid && !grid->IsPreViewTile(*cell)) return;
    if (TileManager* tiles = TileManager::GetInstance()) tiles->ClickBlock(*this);
}

void GameBlock::Swap(GameTile* target) {
    if (!target) return;
    if (IBoardRules* rules = IBoardRules::Current()) rules->StartBlockSwap();
    const Vector3 end = target->GetPosition();

    platform::Ref<platform::GameObject> trail;
    if (DynamicObjectPool* pool = DynamicObjectPool::GetInstance()) {
        static const std::string trailTemplate = kSwapTrailTemplate;  // made once: too long for no allocation
        if (platform::GameObject* object = pool->GetObjectForType(trailTemplate, true)) {
            object->SetParent(&gameObject());
            object->transform().localPosition = Vector3{};
            trail = object;
        }
    }

    // Bound to the block: a block that goes away takes its callbacks with it. The cell is captured
    // by its id, which keeps the capture small enough to need no allocation.
    platform::Sequence move = platform::Tweens::NewSequence(this);
    move.Append(platform::Tweens::LocalMove(transform(), end, AnimationManager::Tuning().swapSpeed));
    move.AppendCallback([this, cellId = target->Id()] {
        if (GameTile* arrived = platform::ResolveAs<GameTile>(cellId)) SetTile(arrived);
    });
    move.AppendCallback([] {
        if (IBoardRules* rules = IBoardRules::Current()) rules->EndBlockSwap();
    });
    move.AppendCallback([trail] {
        platform::GameObject* object = trail.Get();
        if (!object) return;
        DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
        if (!pool || !pool->PoolObject(object, true)) platform::Destroy(object);
    });
}

void GameBlock::MoveShuffle(GameTile* cell) {
    if (!cell) return;
    isMoving = true;
    platform::Sequence move = platform::Tweens::NewSequence(this);
    move.Append(platform::Tweens::LocalMove(transform(), cell->GetPosition(), 0.22f).SetEase(platform::Ease::Linear));
    move.AppendCallback([this] { isMoving = false; });
}
