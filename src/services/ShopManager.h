#pragma once
// The one event of the game's own: raised after coins or boosters change outside the popup hub's
// flow (the shop's booster cells, the world-map ad reward), so that every coin label on screen
// reads the player's coins again. It lives for the whole process.
#include <functional>

#include "common/Singleton.h"
#include "platform/ui/UIEvent.h"

class ShopManager : public Logic::Singleton<ShopManager> {
public:
    platform::UIEvent<> BuyItem;

    // A listener with an owner is dropped, uncalled, once its owner is destroyed, so a label
    // that ended with its scene is never called. Returns the token for RemoveItemBuyEvent.
    int AddBuyItemBuyEvent(std::function<void()> listener, const platform::Object* owner = nullptr) {
        return BuyItem.AddListener(owner, std::move(listener));
    }
    void RemoveItemBuyEvent(int token) { BuyItem.RemoveListener(token); }
    // Every listener, in the order they were added; nothing when there is none.
    void ActiveItemBuyEvent() { BuyItem.Invoke(); }
};
