#pragma once
// The popup templates of a scene, by template name (an empty name: the scene has no such popup).
// Set on a scene object; the popup hub opens its popups from here.
#include <string>
#include <vector>

#include "common/Singleton.h"

class PopupList : public Singleton<PopupList> {
public:
    std::string Popup_Shop_Main;
    std::string Popup_Shop_Coin;
    std::string Popup_Shop_Play;
    std::string Popup_Shop_Banner;
    std::string Popup_Setup_AOS;
    std::string Popup_Setup_IOS;
    std::string Popup_Tutorial;
    std::string Popup_MiniTutorial;
    std::string Popup_Language;
    std::string Popup_MoreGame;
    std::string Popup_PrivacyPolicy;
    std::string Popup_TermsOfService;
    std::string Popup_DailyBonus;
    std::string Popup_Rate_Us;
    std::string Popup_GamePause;
    std::string Popup_Packages;
    std::string Popup_MissionGuid;
    std::string Popup_BuyToRemainMove;
    std::string Popup_MoveWarring;
    std::string Popup_RemainMovePlus;
    std::string Popup_ImpossibleMission;
    std::string Popup_MissionFail;
    std::string Popup_CongratulationClear;
    std::string Popup_CongratulationClear_2;
    std::string Popup_MissionClear;
    std::string Popup_Combo_Nice;
    std::string Popup_Combo_Perfect;
    std::string Popup_Combo_Fantastic;
    std::string Popup_Shuffle;
    std::string Popup_ItemUse;
    std::string Popup_ItemBuy;
    std::string Popup_StarChestOpen;
    std::string GetCoin;
    std::string Popup_Loading;
    std::string Popup_TextLog;
    std::string Popup_LoadQuestion;
    std::string Popup_LoadingTutorial;
    std::string Popup_WeeklyBonus;
    std::string Popup_Roulette;
    std::string Pop_GameExit;
    std::string Pop_RewardExcption;
    std::string Popup_NotRewardedAds;
    std::string Popup_SaveAndLoadLog;
    // The mini-tutorial cards by card number.
    std::vector<std::string> TutorialsPopupList;
};
