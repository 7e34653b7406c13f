/*
 * Builds the object trees of the shop screens in code: a tabbed shop in three variants, a
 * scrolling package screen and a one-product offer. A builder makes the frame, adds the popup
 * component to the root, then stores texts, buttons and pages in that component's fields, which is
 * how the popup reaches them later. The component has to exist before the buttons and rows that
 * take it as click target or owner. Package rows are made from the store's list at build time.
 * Registration ties the builders to template names, and the popup table receives the same names.
 */
#include "app/templates/ShopTemplates.h"

#include <array>
#include <string>

#include "app/templates/PopupParts.h"
#include "ingame/popup/BannerShop.h"
#include "ingame/popup/PopupList.h"
#include "meta/ShopPopup.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

using platform::GameObject;
using platform::Vector2;

namespace templates {

namespace {

// Shared by the coin total of a package row and the bonus text of a coin pack, so a change here
// recolours both.
constexpr platform::Color kBonusColour{1.f, 0.85f, 0.35f, 1.f};
constexpr platform::Color kSaleColour{1.f, 0.45f, 0.40f, 1.f};
// Package rows as wide as the coin and booster rows.
constexpr float kRowWidth = 920.f;

// One line of the booster table: the enum value that the cell and ItemCell::Price take, the sprite
// name of the picture, and the localisation term, which also ends the cell's object name
// ("Cell_Hammer").
struct Booster {
    EUseItem item;
    const char* icon;
    const char* term;
};
// The order counts twice: it gives the place in the grid of ItemPage and the index in IconSprites,
// where the coin comes first, so HAMMER is sprite 1 and COLOR is sprite 4.
constexpr std::array<Booster, 4> kBoosters = {{{EUseItem::HAMMER, "Item_Hammer_Button", "Hammer"},
                                               {EUseItem::CROSS, "Item_Cross_Button", "Cross"},
                                               {EUseItem::BOMB, "Item_Bomb_Button", "Bomb"},
                                               {EUseItem::COLOR, "Item_Color_Button", "Colour"}}};

// Returns five sprites, the coin at index 0 and then the boosters in table order. Both popups with
// package rows get this list, so a new entry belongs at the end if the present indices are to
// hold.
std::vector<platform::Sprite> IconSprites() {
    std::vector<platform::Sprite> sprites = {platform::Sprite("Coin")};
    for (const Booster& b : kBoosters) sprites.emplace_back(b.icon);
    return sprites;
}

// Puts the text on a new object of its own and shows it as given; texts that need translation go
// through ui::AddTermText with a term instead.
platform::Text* Label(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                      const std::string& text, int fontSize) {
    return ui::AddText(*ui::Rect(name, parent, anchor, offset, size), text, fontSize);
}

// The coin counter at the top of a shop panel.
UserGold* CoinCounter(GameObject* panel) {
    GameObject* counter = ui::Rect("Gold", panel, {0.5f, 1.f}, {0.f, -175.f}, {380.f, 90.f});
    ui::AddImage(*counter, "Gold_Frame");
    ui::AddImage(*ui::Rect("Coin", counter, {0.f, 0.5f}, {45.f, 0.f}, {70.f, 70.f}), "Coin");
    auto* gold = counter->AddComponent<UserGold>();
    gold->UserGoldText = Label(counter, "Text", {0.5f, 0.5f}, {30.f, 0.f}, {280.f, 80.f}, "0", 50);
    return gold;
}

// The hidden restore button (the store restores on Apple platforms only).
GameObject* RestoreButton(GameObject* panel, ShopPopupBase* popup) {
    // The object is returned rather than the button, so its holder can show or hide picture and
    // label together.
    platform::Button* restore =
        parts::LabelButton(panel, "Restore", {0.f, 1.f}, {130.f, -175.f}, {200.f, 80.f}, "Restore", popup, nullptr, 34);
    parts::OnClick(restore, popup, &ShopPopupBase::RestorePurchases);
    return &restore->gameObject();
}

// The rewarded-ad button: coins for a watched advertisement.
RewardAdsButton* AdButton(GameObject* parent, Vector2 anchor, Vector2 offset, ShopPopupBase* popup) {
    // The popup's ShowRewardAds handles the click, while the component on the button carries what
    // is earned: the SHOP reward kind and 100 coins.
    platform::Button* button =
        parts::LabelButton(parent, "RewardAds", anchor, offset, {600.f, 110.f}, "WatchAdCoins", popup, nullptr, 40);
    auto* ads = button->gameObject().AddComponent<RewardAdsButton>();
    ads->RewardType = ERewardType::SHOP;
    ads->RewardCoin = 100;
    parts::OnClick(button, popup, &ShopPopupBase::ShowRewardAds);
    return ads;
}

// Two sparkles of a package row, shown by the particle control while the row is on view.
std::vector<platform::Ref<GameObject>> Sparkles(GameObject* row) {
    // Offsets run from the row's top left corner: the first sparkle at (55, -100), the second at
    // (205, -270). The second still lies inside the lower of the two row heights in use, 320.
    std::vector<platform::Ref<GameObject>> sparkles;
    for (int i = 0; i < 2; ++i) {
        GameObject* sparkle =
            ui::Rect("Sparkle" + std::to_string(i), row, {0.f, 1.f},
                     {55.f + 150.f * static_cast<float>(i), -100.f - 170.f * static_cast<float>(i)}, {50.f, 50.f});
        ui::AddImage(*sparkle, "Hud_Star_On");
        sparkles.emplace_back(sparkle);
    }
    return sparkles;
}

// One package row: picture, name, discount, the coins apart and four booster slots, the price.
PackageSetting* PackageRow(GameObject* parent, int index, float height) {
    // The offset stays zero because the list's layout group places the row. The index goes into
    // the object name alone; the texts of the row start empty.
    GameObject* rowObject = ui::Rect("Package" + std::to_string(index), parent, {0.5f, 1.f}, {}, {kRowWidth, height});
    ui::AddImage(*rowObject, "Popup_Row");
    auto* row = rowObject->AddComponent<PackageSetting>();
    row->_goldIsSpecial = true;
    // The picture's height follows the row: 230 in a row of 400, 150 in a row of 320. A row of 170
    // or less would leave it no height.
    GameObject* picture = ui::Rect("Picture", rowObject, {0.f, 0.5f}, {130.f, 15.f}, {190.f, height - 170.f});
    row->pakcageImage = ui::AddImage(*picture, "Map_Package");
    GameObject* name = ui::Rect("Name", rowObject, {0.f, 1.f}, {130.f, -40.f}, {240.f, 60.f});
    ui::AddText(*name, "", 40);
    row->packageName = name->AddComponent<platform::sdk::LocalizedText>();
    row->sale = Label(rowObject, "Sale", {0.f, 0.f}, {130.f, 50.f}, {200.f, 80.f}, "", 32);
    row->sale->color = kSaleColour;
    ui::AddImage(*ui::Rect("Coin", rowObject, {0.f, 1.f}, {300.f, -60.f}, {64.f, 64.f}), "Coin");
    row->TotalGoldText = Label(rowObject, "TotalGold", {0.f, 1.f}, {470.f, -60.f}, {260.f, 80.f}, "", 56);
    row->TotalGoldText->color = kBonusColour;
    // Slots run to the right at x = 300, 405, 510 and 615, and sit at 42% of the row's height, 168
    // up in a row of 400. Each pass adds one entry to PackageItemImages, PackageItemValues and
    // itemSet, so one index means the same slot in the three lists.
    for (int s = 0; s < 4; ++s) {
        GameObject* slot = ui::Rect("Slot" + std::to_string(s), rowObject, {0.f, 0.f},
                                    {300.f + 105.f * static_cast<float>(s), height * 0.42f}, {100.f, 150.f});
        // The hammer is a placeholder picture; the slot is switched off below, so it is not seen
        // unless the slot is switched on.
        row->PackageItemImages.emplace_back(
            ui::AddImage(*ui::Rect("Icon", slot, {0.5f, 1.f}, {0.f, -45.f}, {90.f, 90.f}), "Item_Hammer_Button"));
        row->PackageItemValues.emplace_back(Label(slot, "Value", {0.5f, 0.f}, {0.f, 25.f}, {100.f, 50.f}, "", 36));
        slot->SetActive(false);
        row->itemSet.emplace_back(slot);
    }
    platform::Button* buy =
        parts::LabelButton(rowObject, "Price", {1.f, 0.5f}, {-110.f, 0.f}, {180.f, 110.f}, "", nullptr, nullptr);
    row->text_PriceInto = Label(&buy->gameObject(), "Text", {0.5f, 0.5f}, {0.f, 0.f}, {170.f, 100.f}, "", 38);
    // The row itself is the click target, so the press reaches the right package without an index
    // being passed.
    parts::OnClick(buy, row, &PackageSetting::BuyPurchaser);
    return row;
}

// The page's package list: one row per package the store lists, stacked from the top in a view
// that clips them and scrolls (drag, wheel), with the particle control on the list's content.
void PackageList(GameObject* area, ShopPopupBase* popup, float height, float spacing,
                 const std::function<void(PackageSetting*)>& own) {
    // The nesting is area, Viewport, Content, rows: the viewport clips and receives the drag, and
    // the content is the part that moves.
    GameObject* view = ui::Stretch("Viewport", area);
    // A clear graphic over the whole view, so a drag between the rows scrolls too.
    ui::AddImage(*view, "", true)->color = {0.f, 0.f, 0.f, 0.f};
    view->AddComponent<platform::RectMask2D>();
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    GameObject* content = ui::Rect("Content", view, {0.5f, 1.f}, {0.f, 0.f}, {kRowWidth, 0.f});
    auto* contentRect = content->GetComponent<platform::RectTransform>();
    // With the pivot on the top edge, a change of height extends the content downward and the
    // first row keeps its place at the top of the view.
    contentRect->pivot = {0.5f, 1.f};
    scroll->content = contentRect;
    auto* list = content->AddComponent<platform::VerticalLayoutGroup>();
    // One value serves as the gap between rows and as the margin at both ends: three rows of 400
    // with a spacing of 20 take 20 + 3 * 400 + 2 * 20 + 20 = 1280.
    list->spacing = list->paddingTop = list->paddingBottom = spacing;
    auto* particles = content->AddComponent<ShopParticleControl>();
    // The distance from one row's top to the next, 420 in the shop and 340 on the package screen.
    // It must follow the height and spacing given to the layout, or the particle control would
    // reckon with the wrong rows.
    particles->PackageRectY = height + spacing;
    // Without a store instance the count is 0: the list stays empty and the rest of the popup is
    // still built.
    const Purchaser* store = Purchaser::GetInstance();
    const int count = store ? static_cast<int>(store->packageInfo.size()) : 0;
    for (int i = 0; i < count; ++i) {
        PackageSetting* row = PackageRow(content, i, height);
        // The caller's function sets the link from the row back to its popup, since the two popups
        // use different fields for it (Shop and packageShop). It runs during this loop and is not
        // kept.
        own(row);
        // The popup's packages and the particle control's ableLists grow together, so index i
        // stands for the same row in both.
        popup->packages.emplace_back(row);
        particles->ableLists.push_back({Sparkles(&row->gameObject())});
    }
    // Runs after the loop, so that the layout takes in the complete set of rows.
    list->Rebuild();
}

// The coin page: six packs, the ad removal and the rewarded advertisement.
GameObject* GoldPage(GameObject* area, ShopPopup* shop) {
    // Rows are placed by hand here, without a scroll view: pack i lies at y = -80 - 158 * i and is
    // 145 high, which leaves a gap of 13.
    GameObject* page = ui::Stretch("GoldPage", area);
    for (int i = 0; i < Purchaser::CoinProductCount; ++i) {
        GameObject* row = ui::Rect("Coins" + std::to_string(i), page, {0.5f, 1.f},
                                   {0.f, -80.f - 158.f * static_cast<float>(i)}, {kRowWidth, 145.f});
        ui::AddImage(*row, "Popup_Row");
        ui::AddImage(*ui::Rect("Coin", row, {0.f, 0.5f}, {75.f, 0.f}, {90.f, 90.f}), "Coin");
        // The template's own texts; the coin and in-stage shops write them again when they open.
        shop->TotalGoldValue.emplace_back(
            Label(row, "Total", {0.f, 0.5f}, {290.f, 0.f}, {300.f, 90.f}, ShopPopup::CoinAmountText(i), 54));
        platform::Text* bonus =
            Label(row, "Bonus", {0.5f, 0.5f}, {60.f, 0.f}, {260.f, 80.f}, ShopPopup::CoinBonusText(i), 34);
        bonus->color = kBonusColour;
        shop->BonusGoldValue.emplace_back(bonus);
        platform::Button* buy =
            parts::LabelButton(row, "Price", {1.f, 0.5f}, {-130.f, 0.f}, {220.f, 105.f}, "", shop, nullptr);
        auto* price = buy->gameObject().AddComponent<ShopButtonSetting>();
        // The same i selects the amount text, the bonus text and the product this button buys. If
        // they came apart, a row would show one pack and sell another.
        price->ShopButtonSet = i;
        price->text_PriceInfo = Label(&buy->gameObject(), "Text", {0.5f, 0.5f}, {0.f, 0.f}, {210.f, 95.f}, "", 40);
        parts::OnClick(buy, price, &ShopButtonSetting::BuyPurchaser);
    }
    // The place after the last pack, worked out from the count: with six packs -80 - 158 * 6 =
    // -1028. The advertisement button goes 135 below that.
    const float adFreeY = -80.f - 158.f * Purchaser::CoinProductCount;
    platform::Button* adFree = parts::LabelButton(page, "AdsFree", {0.5f, 1.f}, {0.f, adFreeY}, {600.f, 110.f},
                                                  "RemoveAds", shop, nullptr, 42);
    parts::OnClick(adFree, shop, &ShopPopup::Purchurs_Ads);
    shop->adsFreeNormalButton = &adFree->gameObject();
    // The bought state has the same place and size as the live button, so swapping the two moves
    // nothing on the page. It starts hidden, and the shop holds both objects.
    GameObject* gray = ui::Rect("AdsFreeBought", page, {0.5f, 1.f}, {0.f, adFreeY}, {600.f, 110.f});
    ui::AddImage(*gray, "Popup_Button_Gray");
    ui::AddTermText(*ui::Stretch("Text", gray), "AdsRemoved", 42);
    gray->SetActive(false);
    shop->adsFreeGrayButton = gray;
    shop->rewardAdsButton = AdButton(page, {0.5f, 1.f}, {0.f, adFreeY - 135.f}, shop);
    return page;
}

// The booster page: one cell per booster, bought for coins.
GameObject* ItemPage(GameObject* area, ShopPopup* shop) {
    GameObject* page = ui::Stretch("ItemPage", area);
    page->AddComponent<ItemShop>();
    for (std::size_t i = 0; i < kBoosters.size(); ++i) {
        const Booster& b = kBoosters[i];
        // A grid of two columns and two rows: indices 0 and 1 go to (-235, -250) and (235, -250),
        // 2 and 3 to the same columns at -720. Cells of 440 leave 30 between them. A fifth booster
        // would land on the third, since only two row heights are known.
        const Vector2 at{i % 2 == 0 ? -235.f : 235.f, i < 2 ? -250.f : -720.f};
        GameObject* cellObject = ui::Rect(std::string("Cell_") + b.term, page, {0.5f, 1.f}, at, {440.f, 440.f});
        ui::AddImage(*cellObject, "Popup_Row");
        auto* cell = cellObject->AddComponent<ItemCell>();
        cell->itemType = b.item;
        ui::AddImage(*ui::Rect("Icon", cellObject, {0.5f, 1.f}, {0.f, -120.f}, {170.f, 170.f}), b.icon);
        ui::AddTermText(*ui::Rect("Name", cellObject, {0.5f, 0.5f}, {0.f, -15.f}, {400.f, 60.f}), b.term, 44);
        GameObject* price = ui::Rect("Price", cellObject, {0.5f, 0.f}, {0.f, 140.f}, {300.f, 60.f});
        ui::AddImage(*ui::Rect("Coin", price, {0.f, 0.5f}, {40.f, 0.f}, {54.f, 54.f}), "Coin");
        // The price is read from ItemCell::Price once, while the page is built, and no field keeps
        // the text for a later update.
        Label(price, "Text", {0.5f, 0.5f}, {25.f, 0.f}, {220.f, 60.f}, std::to_string(ItemCell::Price(b.item)), 44);
        cell->purchaserButton =
            parts::LabelButton(cellObject, "Buy", {0.5f, 0.f}, {0.f, 60.f}, {260.f, 90.f}, "Buy", shop, nullptr, 42);
    }
    return page;
}

// Shared builder of the three shop variants, which differ here in the stored type and in the page
// that is open first. The pages lie on top of each other in one area, so exactly one may be
// active.
void BuildShop(GameObject& root, EShopType type) {
    GameObject* panel = parts::PopupFrame(root, {1000.f, 1720.f}, "Shop");
    auto* shop = root.AddComponent<ShopPopup>();
    shop->shopType = type;
    shop->EUseItemSprites = IconSprites();
    shop->Gold = CoinCounter(panel);
    shop->Restory = RestoreButton(panel, shop);
    parts::CloseButton(panel, shop);

    // Kept in the shop as well as used below, so that the popup can repaint the tabs when the page
    // changes.
    shop->OnButtonImage = platform::Sprite("Popup_Tab_On");
    shop->OffButtonImage = platform::Sprite("Popup_Tab_Off");
    const std::array<const char*, 3> tabTerms = {"Packages", "Boosters", "Coins"};
    std::array<platform::Button*, 3> tabs{};
    // Tab centres are at -310, 0 and 310; at a width of 290 that leaves 20 between them.
    for (int i = 0; i < 3; ++i)
        tabs[i] = parts::LabelButton(panel, std::string("Tab_") + tabTerms[i], {0.5f, 1.f},
                                     {-310.f + 310.f * static_cast<float>(i), -300.f}, {290.f, 100.f}, tabTerms[i],
                                     shop, nullptr, 44, "Popup_Tab_Off");
    // The order packages, boosters, coins is used three times: in tabTerms, in these fields and in
    // the page choice of the last loop. Change them together, or a tab would light up for another
    // page.
    shop->packageButton = tabs[0];
    shop->itemButton = tabs[1];
    shop->goldButton = tabs[2];

    GameObject* area = ui::Rect("Pages", panel, {0.5f, 0.5f}, {0.f, -150.f}, {940.f, 1300.f});
    GameObject* packagePage = ui::Stretch("PackagePage", area);
    // Rows of 400 need 420 each plus 20, so the page of 1300 shows three whole rows (1280) before
    // it has to scroll.
    PackageList(packagePage, shop, 400.f, 20.f, [shop](PackageSetting* row) { row->Shop = shop; });
    shop->package = packagePage;
    shop->item = ItemPage(area, shop);
    shop->gold = GoldPage(area, shop);
    // The coin shop opens on its coins, the others on their packages.
    const int first = type == EShopType::Gold ? 2 : 0;
    // Opens one page and lights its tab. For EShopType::Gold first is 2, so the coin page is
    // active with tab 2 lit, and the other two pages are switched off.
    for (int i = 0; i < 3; ++i) {
        GameObject* page = (i == 0 ? shop->package : i == 1 ? shop->item : shop->gold).Get();
        page->SetActive(i == first);
        tabs[i]->GetComponent<platform::Image>()->sprite = i == first ? shop->OnButtonImage : shop->OffButtonImage;
    }
}

// The package list as a popup of its own, without tabs. Its lower rows of 320 let four of them fit
// the area: 4 * 340 + 20 = 1380 of 1400.
void BuildPackages(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {1000.f, 1800.f}, "Packages");
    auto* popup = root.AddComponent<PackagePopup>();
    popup->EUseItemSprites = IconSprites();
    popup->Gold = CoinCounter(panel);
    popup->Restory = RestoreButton(panel, popup);
    parts::CloseButton(panel, popup);
    GameObject* area = ui::Rect("Rows", panel, {0.5f, 0.5f}, {0.f, -60.f}, {940.f, 1400.f});
    PackageList(area, popup, 320.f, 20.f, [popup](PackageSetting* row) { row->packageShop = popup; });
    popup->rewardAdsButton = AdButton(panel, {0.5f, 0.f}, {0.f, 90.f}, popup);
}

// The offer has a fixed picture and one buy button; the price text starts empty and is reached
// through purchaserPrice.
void BuildShopBanner(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {820.f, 820.f}, "SpecialOffer");
    auto* offer = root.AddComponent<BannerShop>();
    offer->Gold = CoinCounter(panel);
    parts::CloseButton(panel, offer);
    ui::AddImage(*ui::Rect("Picture", panel, {0.5f, 0.5f}, {0.f, 10.f}, {420.f, 260.f}), "Map_Package");
    platform::Button* buy =
        parts::LabelButton(panel, "Buy", {0.5f, 0.f}, {0.f, 120.f}, {360.f, 120.f}, "", offer, nullptr);
    offer->purchaserPrice = Label(&buy->gameObject(), "Text", {0.5f, 0.5f}, {0.f, 0.f}, {340.f, 110.f}, "", 48);
    parts::OnClick(buy, offer, &BannerShop::BuyPurchaser);
}

}  // namespace

// A template builder receives the root and nothing else, so the shop variants are wrapped in
// lambdas that add the type. The other two builders already have the right form.
void RegisterShopTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kShopCoinTemplate, [](GameObject& root) { BuildShop(root, EShopType::Gold); });
    engine.RegisterTemplate(kShopMainTemplate, [](GameObject& root) { BuildShop(root, EShopType::Main); });
    engine.RegisterTemplate(kShopPlayTemplate, [](GameObject& root) { BuildShop(root, EShopType::Play); });
    engine.RegisterTemplate(kPackagesTemplate, BuildPackages);
    engine.RegisterTemplate(kShopBannerTemplate, BuildShopBanner);
}

// Uses the constants that RegisterShopTemplates registers, so a name in the table matches a
// registered template. A new popup needs a line in both functions.
void FillShopPopupList(PopupList& list) {
    list.Popup_Shop_Coin = kShopCoinTemplate;
    list.Popup_Shop_Main = kShopMainTemplate;
    list.Popup_Shop_Play = kShopPlayTemplate;
    list.Popup_Packages = kPackagesTemplate;
    list.Popup_Shop_Banner = kShopBannerTemplate;
}

}  // namespace templates
