#pragma once
// What the board needs of the block rules (the block registry implements it): the block factory,
// the registry, the block sprites, the big-object table, and the match and hint checks that the
// board build and the shuffle run. Cells and blocks find it through Current().
#include <optional>
#include <vector>

#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/core/Object.h"
#include "platform/render/Sprite.h"

class GameBlock;
class GameTile;
namespace platform {
class GameObject;
class Transform;
}

// One possible move found by the hint search; every field zero or null when made.
struct HintInfo {
    EItem eItem = static_cast<EItem>(0);  // the special block the move creates; 0 for a combination
    ECombine combine = ECombine::NONE;
    platform::Ref<GameBlock> centerBlock;  // gives way
    EDirection centerBlockDirection = static_cast<EDirection>(0);
    platform::Ref<GameBlock> moveBlock;  // the move swaps this block in moveBlockDirection
    EDirection moveBlockDirection = static_cast<EDirection>(0);
    std::vector<platform::Ref<GameBlock>> blocks;  // highlighted by the hint
};

// One queued special block.
struct ItemInfo {
    // From the block that turns into the special block: its colour, its master id, its cell.
    explicit ItemInfo(GameBlock& fromBlock);

    EColor color = EColor::NONE;
    EID ID = EID::NONE;
    MapCell matrix;  // one entry per cell
    platform::Ref<GameBlock> block;
};

class IBoardRules {
public:
    virtual ~IBoardRules() = default;

    // The factory: a block of the id from its pooled template, initialised and registered; null
    // when no template or no block component is there.
    virtual GameBlock* GetGameBlockOrNull(EID id) = 0;
    // Registers a block the board made itself (no duplicates).
    virtual void AddBlock(GameBlock* block) = 0;
    virtual void RemoveBlockFromList(GameBlock* block) = 0;
    // Every registered block of the id, in registration order.
    virtual std::vector<GameBlock*> GetBlocksToUseID(EID id) const = 0;

    virtual const platform::Sprite& GetBlockSprite(EID id, EColor color, int hp) const = 0;
    virtual bool IsBigBlock(EID id) const = 0;
    virtual CellSize GetBigObjSize(EID id) const = 0;
    virtual platform::GameObject* GetBigObject(EID id) = 0;

    // Records the match groups in the registry's pop list; true when one was found. With
    // isFirstSetting the whole board is checked, else only the screen window.
    virtual bool PopCheck(bool isFirstSetting) = 0;
    virtual void ClearPopCondition() = 0;
    // Queues a special block for its cell; a cell already queued keeps its first entry.
    virtual void AddCreateItem(const ItemInfo& info) = 0;
    // Jam never spreads onto a cell holding a block of such an id.
    virtual bool IsJamHater(EID id) const = 0;
    // The combination now going off took up jam (one of its cells held free jam).
    virtual bool HasJamInCombine() const = 0;
    // A booster about to go off on the cell carries jam when the cell holds free jam.
    virtual void MoneyItemJamApply(GameTile* cell) = 0;
    // A colour bomb's lightning from the block toward the blocks of a colour, turning them into
    // targetID (NONE: the most common colour, plain targets).
    virtual void RegisterRainbow(EColor color, EID targetID, GameBlock* block, bool isJam) = 0;
    // A possible move, or none.
    virtual std::optional<HintInfo> HintCheck() = 0;
    // No registered block is moved by a tween (the shuffle waits for its flights with it).
    virtual bool IsMovingEnd() const = 0;
    // Recolours the blocks of the recorded match groups, leaving the fixed cells alone.
    virtual void ChangeColorToMapSetting(const std::vector<MapCell>& fixedCells) = 0;

    // The board-wide swap gate, and the player's swap: the dragged block first.
    virtual bool IsSwapAble() const = 0;
    virtual void SetIsSwapAble(bool value) = 0;
    virtual void InputSwapBlock(GameBlock* first, GameBlock* second) = 0;
    // The drag gate of the blocks: swaps allowed, nothing moving, no blast running, no busy animation.
    virtual bool SwapOkay() const = 0;
    // Swap tweens running; a block's swap tween raises it when it starts and lowers it when it ends.
    virtual int SwapCount() const = 0;
    virtual void StartBlockSwap() = 0;
    virtual void EndBlockSwap() = 0;
    // Drag distance in screen pixels that names a swap direction.
    virtual float DragRange() const = 0;
    // Drop cool-downs of DROP_RELIC1 and DROP_RELIC2; a relic may be made while its value is below 1.
    virtual int GetRelicCoolTime(EID relic) const = 0;
    virtual void SetRelicCoolTime(EID relic, int value) = 0;

    // The end of a stage: one remaining-move missile from the start transform (the HUD's move
    // counter) onto a random plain block of the screen, and a continue's bomb made from a random
    // free plain block of the screen.
    virtual void CreateChangeBlockMissile(platform::Transform* start) = 0;
    virtual void SetBlockToItem(EID id) = 0;

    // The active registry of the loaded scenes, or null.
    static IBoardRules* Current();
};
