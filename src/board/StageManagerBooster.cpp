// The stage progress's side of the four boosters: the HUD's booster buttons, and clearing the
// selection when a booster is used or its popup closes. The tap on a block that uses the booster
// is the board's (TileManager::ClickBlock).
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "services/PlayerData.h"

namespace {

// The HUD counts its booster buttons and popups from 0 (hammer) where EUseItem counts from 1.
int HudIndex(EUseItem item) { return static_cast<int>(item) - 1; }

}  // namespace

void StageManager::ClickItemButton(EUseItem item) {
    if (AnimationManager::AnimCount != 0) return;
    IStageHud* view = GameUI();
    if (item == SelectItem) {
        CancelItem();
        if (view) view->CancelItem();
        SetUI();
        return;
    }
    if (SelectItem != EUseItem::NONE && view) view->CancelItem();
    if (const PlayerData* player = PlayerData::GetInstance(); player && player->BoosterStock(item) < 1) {
        if (view) view->ClickBuyItem(HudIndex(item));
        SetUI();
        return;
    }
    SelectItem = item;
    if (view) {
        view->ShowItemPopup(HudIndex(item));
        view->OnItemOutline(HudIndex(item));
    }
    SetUI();
}

void StageManager::CancelItem() {
    SelectItem = EUseItem::NONE;
    if (IStageHud* view = GameUI()) view->OffItemOutline();
}

void StageManager::CloseItemPopup() {
    if (IStageHud* view = GameUI()) view->CancelItem();
}
