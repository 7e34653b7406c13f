#pragma once
// The one-product offer that a shop banner opens: the product's price from the store and a buy
// button; the store grants what is bought. A product the store has no price for closes the offer
// in the step that opened it.
#include <string>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/ui/Graphic.h"
#include "services/CoinDisplays.h"

class BannerShop : public PopupSetting, public IBannerOffer {
public:
    platform::Ref<UserGold> Gold;
    platform::Ref<platform::Text> purchaserPrice;
    std::string purchaserID;

    void SetPurchaserID(const std::string& id) override;
    void BuyPurchaser();

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
};
