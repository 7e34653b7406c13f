/*
 * Fills the shop, package and booster screens from the store and the player record, and passes
 * purchases on. Opening a screen announces it to the hub and hands each package row its index; the
 * row copies its texts, icons and price from the store and keeps the product info its buy button
 * needs later. Real-money purchases end here at a call to the store, which is looked up afresh for
 * each one. Boosters are paid for with coins, so that trade is completed here, inside one
 * preference batch. Lists set up in the scene may be shorter than the data, and references may be
 * empty, so both are checked before use.
 */
#include "meta/ShopPopup.h"

#include <array>

#include "ingame/popup/PopupManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/RectTransform.h"
#include "services/PlayerData.h"
#include "services/ShopManager.h"
#include "services/SoundManager.h"

using platform::GameObject;
using platform::Ref;

namespace {
// The amount and bonus labels of coin products 0 to 5 (the bonus of 0 to 4).
const std::array<std::string (*)(), Purchaser::CoinProductCount> kAmountTexts = {
    Purchaser::BuyGold_ID0_Text, Purchaser::BuyGold_ID1_Text, Purchaser::BuyGold_ID2_Text,
    Purchaser::BuyGold_ID3_Text, Purchaser::BuyGold_ID4_Text, Purchaser::BuyGold_ID5_Text};
const std::array<std::string (*)(), 5> kBonusTexts = {Purchaser::BuyGold_ID0_Bonus, Purchaser::BuyGold_ID1_Bonus,
                                                      Purchaser::BuyGold_ID2_Bonus, Purchaser::BuyGold_ID3_Bonus,
                                                      Purchaser::BuyGold_ID4_Bonus};
}  // namespace

// ---------------------------------------------------------------------------------------------
// What the shop and the package screen share

void ShopPopupBase::OpenCommon() {
    if (PopupManager* hub = ParentHub()) hub->SetNotchHighlight(true);
}

// A row's place in the list is its package index. Rows beyond the store's package list hide
// themselves in Init, so the list may be longer than the offer.
void ShopPopupBase::InitPackages() {
    for (std::size_t i = 0; i < packages.size(); ++i)
        if (PackageSetting* row = packages[i].Get()) row->Init(static_cast<int>(i));
}

// Undoes what opening did: the highlight set by OpenCommon and the coin label passed to GoldAdd. A
// new screen that adds its label on opening can rely on this to remove it.
void ShopPopupBase::OffPopupSetting() {
    if (PopupManager* hub = ParentHub()) hub->SetNotchHighlight(false);
    PlaySound(&SoundManager::PopupShop);
    CloseWith("Off");
    if (PopupManager* hub = ParentHub()) hub->GoldRemove(Gold.Get());
}

void ShopPopupBase::RestorePurchases() {
    if (Purchaser* store = Purchaser::GetInstance()) store->RestorePurchases();
}

void ShopPopupBase::ShowRewardAds() {
    if (RewardAdsButton* button = rewardAdsButton.Get()) button->ShowAds();
}

// The pointer leads into EUseItemSprites, so use it at once and don't keep it across a change to
// that list.
const platform::Sprite* ShopPopupBase::GetSpriteOrNull(int n) const {
    return n >= 0 && n < static_cast<int>(EUseItemSprites.size()) ? &EUseItemSprites[static_cast<std::size_t>(n)]
                                                                  : nullptr;
}

// ---------------------------------------------------------------------------------------------
// The shop

void ShopPopup::OnPopupSetting() {
    OpenCommon();
    // Only the variants with package rows fill them; the coin variant skips this, and the main
    // variant skips the coin texts below.
    if (shopType == EShopType::Main || shopType == EShopType::Play) InitPackages();
    PlaySound(&SoundManager::PopupShop);
    if (PopupManager* hub = ParentHub()) hub->GoldAdd(Gold.Get());
    if (shopType == EShopType::Gold || shopType == EShopType::Play) FillCoinTexts();
    if (GameObject* restore = Restory.Get()) restore->SetActive(false);
    if (RewardAdsButton* button = rewardAdsButton.Get()) button->SetActiveMode(true);
    for (const Ref<platform::Button>* tab : {&packageButton, &itemButton, &goldButton}) {
        platform::Button* button = tab->Get();
        if (!button) continue;
        // The handler reaches the shop through a Ref and checks it on each tap, rather than
        // relying on a raw this pointer.
        const Ref<ShopPopup> self(this);
        // Copied because the handler outlives this loop; it is compared with the shop's three
        // buttons when the tap comes.
        const Ref<platform::Button> which = *tab;
        button->onClick.AddListener(this, [self, which] {
            ShopPopup* shop = self.Get();
            if (!shop) return;
            if (which == shop->packageButton)
                shop->OnPackageShop();
            else if (which == shop->itemButton)
                shop->OnItemShop();
            else
                shop->OnGoldShop();
            // The page methods switch pages only. The tab pictures change here, so calling
            // OnItemShop directly leaves the highlighted tab as it was.
            shop->SelectTab(which);
        });
    }
}

std::string ShopPopup::CoinAmountText(int i) {
    return i >= 0 && i < static_cast<int>(kAmountTexts.size()) ? kAmountTexts[static_cast<std::size_t>(i)]() : "";
}

// There is one bonus text fewer than there are amounts: index 5 has an amount but gives an empty
// bonus, without the " Bonus" ending.
std::string ShopPopup::CoinBonusText(int i) {
    return i >= 0 && i < static_cast<int>(kBonusTexts.size()) ? kBonusTexts[static_cast<std::size_t>(i)]() + " Bonus"
                                                              : "";
}

// Both loops stop at the shorter of the label list and the text table. With three amount labels,
// products 0 to 2 are filled and the rest are left out.
void ShopPopup::FillCoinTexts() {
    for (std::size_t i = 0; i < kAmountTexts.size() && i < TotalGoldValue.size(); ++i)
        if (platform::Text* text = TotalGoldValue[i].Get()) text->text = CoinAmountText(static_cast<int>(i));
    for (std::size_t i = 0; i < kBonusTexts.size() && i < BonusGoldValue.size(); ++i)
        if (platform::Text* text = BonusGoldValue[i].Get()) text->text = CoinBonusText(static_cast<int>(i));
}

// Checked every frame, so a purchase that completes while the shop is open swaps the buttons
// without reopening it. The swap goes one way: nothing here brings the sale button back.
void ShopPopup::Update() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player || !player->IsAdsFree()) return;
    if (GameObject* forSale = adsFreeNormalButton.Get()) forSale->SetActive(false);
    if (GameObject* bought = adsFreeGrayButton.Get()) bought->SetActive(true);
}

// Takes the product index, 0 to 5 for coins and 6 for ad removal, while the rows and price buttons
// buy by product ID. Nothing is granted here.
void ShopPopup::Buy(int index) {
    if (Purchaser* store = Purchaser::GetInstance()) store->BuyProductId(index);
}

void ShopPopup::Hide(const Ref<GameObject>& page) {
    if (GameObject* object = page.Get()) object->SetActive(false);
}

// Shows the page equal to the argument and hides the other two. An empty reference matches no
// existing page, so passing one hides them all.
void ShopPopup::ShowPage(const Ref<GameObject>& page) {
    for (const Ref<GameObject>* each : {&package, &item, &gold})
        if (GameObject* object = each->Get()) object->SetActive(*each == page);
}

// The picture swapped is the Image on the button's own object; a button without one is skipped.
void ShopPopup::SelectTab(const Ref<platform::Button>& tab) {
    for (const Ref<platform::Button>* each : {&packageButton, &itemButton, &goldButton}) {
        platform::Button* button = each->Get();
        platform::Image* image = button ? button->GetComponent<platform::Image>() : nullptr;
        if (image) image->sprite = *each == tab ? OnButtonImage : OffButtonImage;
    }
}

// ---------------------------------------------------------------------------------------------
// The package screen

void PackagePopup::OnPopupSetting() {
    // Unlike the shop, this screen has no variants or tabs, so its package rows are filled on
    // every opening.
    OpenCommon();
    PlaySound(&SoundManager::PopupShop);
    if (PopupManager* hub = ParentHub()) hub->GoldAdd(Gold.Get());
    InitPackages();
    if (GameObject* restore = Restory.Get()) restore->SetActive(false);
    if (RewardAdsButton* button = rewardAdsButton.Get()) button->SetActiveMode(true);
}

// ---------------------------------------------------------------------------------------------
// Package rows

const platform::Sprite* PackageSetting::IconOf(int item) const {
    // The shop is asked first, so with both references set its icons win. A null result makes Init
    // keep the picture the slot already has.
    if (const ShopPopup* shop = Shop.Get()) return shop->GetSpriteOrNull(item);
    if (const PackagePopup* popup = packageShop.Get()) return popup->GetSpriteOrNull(item);
    return nullptr;
}

// Fills the row from package n. Without a store, or with n outside its list, the whole row is
// switched off: with four packages, row 4 disappears.
void PackageSetting::Init(int n) {
    const Purchaser* store = Purchaser::GetInstance();
    if (!store || n < 0 || n >= static_cast<int>(store->packageInfo.size())) {
        gameObject().SetActive(false);
        return;
    }
    const PackageInfo& info = store->packageInfo[static_cast<std::size_t>(n)];
    if (platform::Image* image = pakcageImage.Get()) image->sprite = platform::Sprite(info.packageImgae);
    if (platform::Text* text = sale.Get()) text->text = std::to_string(info.sale) + "%\nSALE";
    if (platform::sdk::LocalizedText* name = packageName.Get()) name->term = info.packageName;

    // The icons come from the owning screen, so a row linked to neither screen skips its item
    // slots but still gets picture, sale, name and price.
    const bool owned = Shop.Get() || packageShop.Get();
    std::size_t slot = 0;
    for (const BuyItemInfo& line : info.buyItems) {
        // With _goldIsSpecial the coin line goes to its own label and uses up no slot. Coins
        // "1000" and hammer "2" then give "1000" there and "x2" in slot 0; otherwise slot 0 shows
        // "x1000" and slot 1 "x2".
        if (line.item == EUseItem::NONE && _goldIsSpecial) {
            if (platform::Text* text = TotalGoldText.Get()) text->text = line.textValue;
            continue;
        }
        if (!owned) continue;
        // A package with more lines than the row has slots shows what fits.
        if (slot >= PackageItemImages.size() && slot >= PackageItemValues.size() && slot >= itemSet.size()) break;
        const int item = static_cast<int>(line.item);
        // The three slot lists may differ in length, so each is checked on its own. With two
        // images and three values, the third line shows its value without an icon.
        if (slot < PackageItemImages.size())
            if (platform::Image* image = PackageItemImages[slot].Get())
                if (const platform::Sprite* icon = IconOf(item); icon && item >= 0 && item <= 4) image->sprite = *icon;
        if (slot < PackageItemValues.size())
            if (platform::Text* text = PackageItemValues[slot].Get()) text->text = "x" + line.textValue;
        if (slot < itemSet.size())
            if (GameObject* object = itemSet[slot].Get()) object->SetActive(true);
        ++slot;
    }
    // Kept for BuyPurchaser. If the store returns nothing, the price text stays unchanged and the
    // buy button does nothing.
    itemInfo = store->GetPackageItems(n);
    if (itemInfo)
        if (platform::Text* price = text_PriceInto.Get()) price->text = itemInfo->PurchaserPrice;
}

void PackageSetting::BuyPurchaser() {
    Purchaser* store = Purchaser::GetInstance();
    if (itemInfo && store) store->BuyProductID(itemInfo->PurchaserID);
}

// ---------------------------------------------------------------------------------------------
// Coin price buttons

void ShopButtonSetting::Init() {
    // Without a store itemInfo becomes null, which also turns BuyPurchaser into a no-op until Init
    // succeeds.
    const Purchaser* store = Purchaser::GetInstance();
    itemInfo = store ? store->GetItems(ShopButtonSet) : nullptr;
    if (itemInfo)
        if (platform::Text* price = text_PriceInfo.Get()) price->text = itemInfo->PurchaserPrice;
}

void ShopButtonSetting::BuyPurchaser() {
    Purchaser* store = Purchaser::GetInstance();
    if (itemInfo && store) store->BuyProductID(itemInfo->PurchaserID);
}

// ---------------------------------------------------------------------------------------------
// Package-row particles

float ShopParticleControl::ContentY() const {
    const auto* rt = GetComponent<platform::RectTransform>();
    return rt ? rt->anchoredPosition.y : transform().localPosition.y;
}

// Takes the parent's laid-out height as the visible height and the content's present offset as the
// unscrolled position. Apply measures scrolling from that offset.
void ShopParticleControl::Start() {
    GameObject* parent = gameObject().parent();
    const auto* rect = parent ? parent->GetComponent<platform::RectTransform>() : nullptr;
    RectYSize = rect ? platform::PlaceInCanvas(*parent, platform::CanvasSizeOf(*parent)).rect.height : 0.f;
    StartYPosition = ContentY();
}

void ShopParticleControl::Update() { Apply(ContentY()); }

// With a pitch of 300, a height of 300 and 700 scrolled, c is 2 and YPosition 100. Rows 0 and 1 go
// dark, and row 2 loses both objects to the checks at the end. Row 3 starts at 200, so its first
// object shows (250 fits) and its second doesn't (355).
void ShopParticleControl::Apply(float contentY) {
    const auto show = [this](int row, std::size_t which, bool value) {
        // Rows and objects outside the lists are ignored, so callers may pass a c that
        // overscrolling has pushed past either end.
        if (row < 0 || row >= static_cast<int>(ableLists.size())) return;
        const auto& objects = ableLists[static_cast<std::size_t>(row)].gameObjects;
        if (which < objects.size())
            if (GameObject* object = objects[which].Get()) object->SetActive(value);
    };
    const float d = contentY - StartYPosition;
    // A pitch below 1 truncates to zero; the check that follows avoids dividing by it and treats
    // row 0 as the top row.
    const int pitch = static_cast<int>(PackageRectY);
    // Rows scrolled out at the top, truncated toward zero.
    const int c = pitch != 0 ? static_cast<int>(d) / pitch : 0;
    YPosition = d - PackageRectY * static_cast<float>(c);
    const int rows = static_cast<int>(ableLists.size());
    for (int r = 0; r < c && r < rows; ++r)
        for (const Ref<GameObject>& ref : ableLists[static_cast<std::size_t>(r)].gameObjects)
            if (GameObject* object = ref.Get()) object->SetActive(false);
    for (int j = 0; c + j < rows; ++j) {
        // Pulling the list far down makes c negative: at -400 it is -1, so j = 0 names no row and
        // row 0 is handled at j = 1, with its top at 400.
        if (c + j < 0) continue;
        const float top = PackageRectY * static_cast<float>(j) - YPosition;
        show(c + j, 0, RectYSize >= 50.f + top);
        show(c + j, 1, RectYSize >= 155.f + top);
    }
    // Must follow the loop, which tests only the lower edge and would switch these objects on
    // again. They belong to the row partly scrolled out at the top.
    if (YPosition > 50.f) show(c, 0, false);
    if (YPosition > 90.f) show(c, 1, false);
}

// ---------------------------------------------------------------------------------------------
// Booster cells

int ItemCell::Price(EUseItem type) {
    // Zero doubles as the "not sold" mark that Buy tests, so a booster sold here needs a price
    // above zero as well as a case in Buy.
    switch (type) {
        case EUseItem::HAMMER:
            return 300;
        case EUseItem::CROSS:
            return 500;
        case EUseItem::BOMB:
            return 600;
        case EUseItem::COLOR:
            return 750;
        default:
            return 0;
    }
}

void ItemCell::Start() {
    platform::Button* button = purchaserButton.Get();
    if (!button) return;
    const Ref<ItemCell> self(this);
    button->onClick.AddListener(this, [self] {
        if (ItemCell* cell = self.Get()) cell->Buy();
    });
}

void ItemCell::Buy() {
    PlayerData* player = PlayerData::GetInstance();
    const int price = Price(itemType);
    // Having exactly the price is enough: 300 coins buy a hammer and leave 0, while 299 buy
    // nothing.
    if (!player || price == 0 || player->Gold() < price) return;
    {
        // The booster and its price: both stored or neither.
        platform::PreferenceBatch batch(platform::Prefs());
        switch (itemType) {
            case EUseItem::HAMMER:
                player->ItemHammer(player->ItemHammer() + 1);
                break;
            case EUseItem::CROSS:
                player->ItemCross(player->ItemCross() + 1);
                break;
            case EUseItem::BOMB:
                player->ItemBomb(player->ItemBomb() + 1);
                break;
            case EUseItem::COLOR:
                player->ItemColor(player->ItemColor() + 1);
                break;
            // Not reached, since types without a case here have price 0 and were turned away
            // above.
            default:
                break;
        }
        player->Gold(player->Gold() - price);
    }
    // Raised after the batch's block has ended, so whatever reacts to it runs outside the batch.
    ShopManager::Instance()->ActiveItemBuyEvent();
}

// ---------------------------------------------------------------------------------------------
// The theme-package banner

void ThemePackageSetting::Start() {
    // Without a product ID the label keeps its scene text; with an ID but no store it is cleared.
    if (productAOSID.empty()) return;
    const Purchaser* store = Purchaser::GetInstance();
    if (platform::Text* text = purchserText.Get()) text->text = store ? store->PackagePayment(productAOSID) : "";
}

void ThemePackageSetting::OnClickBuyPackage() {
    // The linked hub comes first and the search is the fallback; with neither, the tap does
    // nothing.
    PopupManager* hub = popupManager.Get();
    if (!hub) hub = PopupManager::Find();
    if (hub) hub->OnClickShopBannerButton(productAOSID);
}
