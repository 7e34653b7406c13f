#pragma once
// The shop in its three variants, the package screen and the single-product offer.
#include "platform/loop/Engine.h"

class PopupList;

namespace templates {

inline constexpr const char* kShopCoinTemplate = "Popup_Shop_Coin";
inline constexpr const char* kShopMainTemplate = "Popup_Shop_Main";
inline constexpr const char* kShopPlayTemplate = "Popup_Shop_Play";
inline constexpr const char* kPackagesTemplate = "Popup_Packages";
inline constexpr const char* kShopBannerTemplate = "Popup_Shop_Banner";

void RegisterShopTemplates(platform::Engine& engine);
void FillShopPopupList(PopupList& list);

}  // namespace templates
