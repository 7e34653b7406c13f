/*
 * Shows the price of one product and passes the purchase on to the store. SetPurchaserID comes
 * first: it keeps the id that the buy button later sends and sets up the popup. Opening adds the
 * gold display to the popup hub, and closing removes it again.
 */
#include "ingame/popup/BannerShop.h"

#include "ingame/popup/PopupManager.h"
#include "services/Purchaser.h"
#include "services/SoundManager.h"

void BannerShop::SetPurchaserID(const std::string& id) {
    purchaserID = id;
    const Purchaser* store = Purchaser::GetInstance();
    const std::string price = store ? store->PackagePayment(id) : std::string();
    if (platform::Text* text = purchaserPrice.Get()) text->text = price;
    // The price is empty both when there is no store instance and when the store returns no price
    // for the id, so either case closes the offer.
    if (price.empty()) platform::Destroy(&gameObject());
    OnPopupSetting();
}

void BannerShop::OnPopupSetting() {
    PlaySound(&SoundManager::PopupShop);
    if (PopupManager* hub = PopupManager::Find()) hub->GoldAdd(Gold.Get());
}

void BannerShop::BuyPurchaser() {
    if (Purchaser* store = Purchaser::GetInstance()) store->BuyProductID(purchaserID);
}

void BannerShop::OffPopupSetting() {
    if (PopupManager* hub = ParentHub()) hub->SetNotchHighlight(false);
    PlaySound(&SoundManager::PopupShop);
    CloseWith("Off");
    if (PopupManager* hub = PopupManager::Find()) hub->GoldRemove(Gold.Get());
}
