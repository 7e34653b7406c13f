#pragma once
// The popup hub of a scene and the popup templates every scene shares.
#include <string>

#include "platform/loop/Engine.h"

class PopupList;
class PopupManager;

namespace templates {

inline constexpr const char* kGetCoinTemplate = "GetCoin";
inline constexpr const char* kLoadingOverlayTemplate = "Popup_LoadingTutorial";
inline constexpr const char* kBackToMapTemplate = "Popup_BackToMap";
// The overlay's tip images, by number.
inline constexpr int kTipImageCount = 10;
inline constexpr const char* kSaveAndLoadLogTemplate = "SaveAndLoadLog";
// The desktop's stand-in for the game-services platform's leaderboard and achievement screens.
inline constexpr const char* kGameServicesScreenTemplate = "GameServicesScreen";
// The canvas that holds the hub; combo banners and the few-moves warning are made here too,
// beside the hub and outside its stack.
inline constexpr const char* kPopupCanvasName = "PopupCanvas";
inline constexpr int kPopupCanvasOrder = 100;

void RegisterPopupTemplates(platform::Engine& engine);
// Names every popup template registered here in the scene's table.
void FillPopupList(PopupList& list);
// A screen-space canvas with the scene's popup table and the hub (the object "PopupManager")
// stretched over it. backKeyPop is the template the back key opens when no popup is open.
PopupManager* BuildPopupHub(const std::string& backKeyPop = "");

}  // namespace templates
