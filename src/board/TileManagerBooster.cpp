// The four boosters on a tapped block: the hammer hits the cell, the cross blasts its row and
// column (three of each around a rhombus bomb), the bomb blasts every cell up to four steps away
// and then the cell itself, and the colour ball sets off the tapped block as a colour bomb of its
// kind. A use spends one of the player's stock at once and no move; the cascade then runs as
// after a swap.
#include "board/BoardRules.h"
#include "board/BoardTurn.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {

bool ColourBallTakes(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::COLOR_BOMB:
            return true;
        default:
            return false;
    }
}

// The colour-bomb combination the colour ball sets off on a block of the id.
ECombine ColourBallCombine(EID id) {
    switch (id) {
        case EID::HORIZONTAL:
        case EID::VERTICAL:
            return ECombine::RAINBOW_DIRECTION;
        case EID::RHOMBUS:
            return ECombine::RAINBOW_RHOMBUS;
        case EID::X:
            return ECombine::RAINBOW_X;
        case EID::COLOR_BOMB:
            return ECombine::RAINBOW_RAINBOW;
        default:
            return ECombine::RAINBOW_NORMAL;
    }
}

// Shows the booster's animation on the cell. Its clip's end releases the count taken here; a
// scene without the animation object keeps no count that nothing would release.
void ShowItemAnimation(EUseItem item, const GameTile& cell) {
    AnimationManager::AnimCount.Raise();
    AnimationManager* animation = AnimationManager::GetInstance();
    const platform::Vector3 at = cell.GetPosition();
    bool shown = false;
    if (animation) {
        switch (item) {
            case EUseItem::HAMMER:
                shown = animation->ShowHammer(at);
                break;
            case EUseItem::CROSS:
                shown = animation->ShowCross(at);
                break;
            case EUseItem::BOMB:
                shown = animation->ShowCircle(at);
                break;
            case EUseItem::COLOR:
                shown = animation->ShowRainbow(at);
                break;
            case EUseItem::NONE:
                break;
        }
    }
    if (!shown) AnimationManager::AnimCount.Lower();
}

void PlaySound(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

}  // namespace

bool TileManager::ItemAccepts(EUseItem item, const GameBlock& block) {
    if (!block.Tile()) return false;
    switch (item) {
        case EUseItem::HAMMER:
            return block.Property().popProperty.Break;
        case EUseItem::CROSS:
        case EUseItem::BOMB:
            return true;
        case EUseItem::COLOR:
            return ColourBallTakes(block.ID());
        case EUseItem::NONE:
            break;
    }
    return false;
}

void TileManager::ClickBlock(GameBlock& block) {
    if (const IBoardTurn* turn = FindBoardTurn(); turn && !turn->IsWaitingForInput()) return;
    // One booster at a time: a second one chosen meanwhile waits for the next settled board.
    if (IsItemUsing()) return;
    // A swap under way is resolved by the waiting state, which a booster's hand-over would skip.
    if (const IBoardRules* rules = IBoardRules::Current(); rules && rules->SwapCount() > 0) return;
    StageManager* stage = StageManager::GetInstance();
    const EUseItem item = stage ? stage->SelectItem : EUseItem::NONE;
    if (!ItemAccepts(item, block)) return;

    if (PlayerData* player = PlayerData::GetInstance()) {
        player->BoosterStock(item, player->BoosterStock(item) - 1);
        stage->SetUI();
    }
    ShowItemAnimation(item, *block.Tile());
    itemRoutine_ = StartRoutine(ItemRoutine(&block, item));
}

platform::Routine TileManager::ItemRoutine(platform::Ref<GameBlock> tapped, EUseItem item) {
    PlaySound(&SoundManager::CashBlockSelect);
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->CancelItem();
        stage->CloseItemPopup();
    }
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount == 0; });

    // Nothing on the waiting board takes a block away during the animation; a board torn down
    // meanwhile stops this routine with it.
    GameBlock* block = tapped.Get();
    GameTile* cell = block ? block->Tile() : nullptr;
    if (cell) {
        IBoardRules* rules = IBoardRules::Current();
        if (item != EUseItem::HAMMER && rules) rules->MoneyItemJamApply(cell);
        const EColor color = block->Color();
        switch (item) {
            case EUseItem::HAMMER:
                PlaySound(&SoundManager::UseHammer);
                cell->BombPop();
                break;
            case EUseItem::CROSS:
                // The rays start beside the cell: the block itself takes its own bomb hit.
                cell->RegisterCombinePop(block->ID() == EID::RHOMBUS ? ECombine::BIG_CROSS : ECombine::CROSS, color);
                block->BombPop();
                break;
            case EUseItem::BOMB:
                cell->RegisterCombinePop(ECombine::BIG_RHOMBUS, color);
                break;
            case EUseItem::COLOR: {
                const ECombine combine = ColourBallCombine(block->ID());
                if (block->ID() == EID::COLOR_BOMB) {
                    // The tapped colour bomb counts for the missions before the flood replaces it.
                    block->Remove();
                    block->Clear();
                    cell->RemoveBlock(block);
                }
                cell->RegisterCombinePop(combine, color);
                break;
            }
            case EUseItem::NONE:
                break;
        }
    }
    co_await platform::WaitUntil([] { return AnimationManager::AnimCount == 0; });

    if (item == EUseItem::BOMB) {
        // The blast's rings leave out the cell; the bomb hits it once, last.
        GameBlock* bomb = tapped.Get();
        if (GameTile* hit = bomb ? bomb->Tile() : nullptr) hit->BombPop();
    }
    co_await platform::WaitUntil([] { return AnimationManager::RainbowCount == 0; });
    co_await platform::WaitUntil([this] { return !IsBombing(); });
    if (IBoardTurn* turn = FindBoardTurn()) turn->ChangeToDropState();
}
