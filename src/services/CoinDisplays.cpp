/*
 * Keeps the coin labels in step with the player's record through ShopManager's buy event. UserGold
 * holds its own shown count, which a per-frame routine moves toward the stored coins, while MyGold
 * rewrites its text straight from the record. Both keep the listener number from Start and hand it
 * back in OnDestroy.
 */
#include "services/CoinDisplays.h"

#include <string>

#include "platform/loop/Clock.h"
#include "services/PlayerData.h"
#include "services/ShopManager.h"

void UserGold::Start() {
    listener_ = ShopManager::Instance()->AddBuyItemBuyEvent([this] { Goldsynchronization(); }, this);
    if (PlayerData* player = PlayerData::GetInstance()) {
        MyGold = player->Gold();
        Show();
    }
}

void UserGold::OnDestroy() {
    if (listener_) ShopManager::Instance()->RemoveItemBuyEvent(listener_);
    listener_ = 0;
}

void UserGold::Goldsynchronization() {
    if (!PlayerData::GetInstance() || !gameObject().activeSelf()) return;
    StopCount();
    count_ = StartRoutine(Count());
}

void UserGold::GoldFixed() {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    MyGold = player->Gold();
    Show();
}

// With 500 shown, a gain of 50 drops the label to 450, and the next Goldsynchronization counts the
// 50 back up.
void UserGold::GetRewardGold(int n) {
    MyGold -= n;
    Show();
}

void UserGold::StopCount() {
    if (count_) StopRoutine(count_);
    count_ = {};
}

platform::Routine UserGold::Count() {
    // The difference is fixed at the start; each frame takes its share of it, at least one coin,
    // until the remainder passes zero and the label snaps to the coins stored by then.
    const auto stored = [] {
        PlayerData* player = PlayerData::GetInstance();
        return player ? player->Gold() : 0;
    };
    const int difference = stored() - MyGold;
    const bool up = difference >= 0;
    int remaining = difference;
    for (;;) {
        // For a difference of 100 and a frame of 0.017 s this is 0.017 * 100 / 0.8 = 2.125, cut to
        // 2 coins.
        int step = static_cast<int>(platform::Time::deltaTime() * static_cast<float>(difference) / CountTime);
        // Without this minimum, a small difference would give steps of zero and the loop would
        // never end.
        if (step == 0) step = up ? 1 : -1;
        MyGold += step;
        remaining -= step;
        // Zero does not end the count: 100 in steps of 2 reaches 0 after 50 passes, and the 51st
        // makes it -2 and snaps. A difference of zero snaps on the first pass.
        if (up ? remaining < 0 : remaining > 0) {
            MyGold = stored();
            Show();
            co_return;
        }
        Show();
        co_await platform::WaitForEndOfFrame{};
    }
}

void UserGold::Show() {
    if (platform::Text* text = UserGoldText.Get()) text->text = std::to_string(MyGold);
}

void MyGold::Start() {
    RefreshGold();
    listener_ = ShopManager::Instance()->AddBuyItemBuyEvent([this] { RefreshGold(); }, this);
}

void MyGold::OnDestroy() {
    if (listener_) ShopManager::Instance()->RemoveItemBuyEvent(listener_);
    listener_ = 0;
}

void MyGold::RefreshGold() {
    PlayerData* player = PlayerData::GetInstance();
    platform::Text* text = myGold.Get();
    if (player && text) text->text = std::to_string(player->Gold());
}
