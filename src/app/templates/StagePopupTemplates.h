#pragma once
// The popups of a running stage: mission guide, pause, booster use and purchase, the notices
// (shuffle, combo banners, few moves, added moves), the continue offer and the fail popup.
#include "platform/loop/Engine.h"

class PopupList;

namespace templates {

inline constexpr const char* kMissionGuideTemplate = "Popup_MissionGuid";
inline constexpr const char* kGamePauseTemplate = "Popup_GamePause";
inline constexpr const char* kItemUseTemplate = "Popup_ItemUse";
inline constexpr const char* kItemBuyTemplate = "Popup_ItemBuy";
inline constexpr const char* kShuffleTemplate = "Popup_Shuffle";
inline constexpr const char* kComboNiceTemplate = "Popup_Combo_Nice";
inline constexpr const char* kComboPerfectTemplate = "Popup_Combo_Perfect";
inline constexpr const char* kComboFantasticTemplate = "Popup_Combo_Fantastic";
inline constexpr const char* kMoveWarningTemplate = "Popup_MoveWarring";
inline constexpr const char* kMovePlusTemplate = "Popup_RemainMovePlus";
inline constexpr const char* kContinueOfferTemplate = "Popup_BuyToRemainMove";
inline constexpr const char* kMissionFailTemplate = "Popup_MissionFail";
// Moves a continue adds, and the rewarded start bonus.
inline constexpr int kContinueMoves = 5;
inline constexpr int kRewardMoves = 3;
// Price of four of a booster, by booster index.
inline constexpr int kBoosterPrices[] = {400, 500, 500, 600};

void RegisterStagePopupTemplates(platform::Engine& engine);
void FillStagePopupList(PopupList& list);

}  // namespace templates
