#pragma once
// The button through which the player watches a rewarded advertisement for a reward, placed on
// popups and on the HUD. Its type says what a watched advertisement grants; it hides itself after
// a grant and the popups that carry it show it again whenever they open. A button that found no
// network when it started stays hidden for its whole life.
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/ui/Graphic.h"

class PopupManager;

enum class ERewardType : int {
    SHOP = 0,
    MAIN = 1,
    PLAY_ITEM = 2,
    RESULT = 3,
    ROULETTE = 4,
    PLAY_MOVE = 5,
    CONTINUE = 6
};

class RewardAdsButton : public platform::Component {
public:
    // The coin-flight triggers of the coin-gain popup by RewardAnimType.
    static constexpr const char* kCoinTriggers[] = {"Normal", "Twice", "PlayBuy", "PlayShop", "GameClear"};

    // --- scene values ---
    int RewardCoin = 100;
    ERewardType RewardType = ERewardType::MAIN;
    std::vector<platform::Ref<platform::GameObject>> RewardImageObj;
    platform::Ref<platform::Animator> animator;
    int RewardAnimType = 0;
    std::vector<platform::Ref<platform::GameObject>> rewardItemObj;
    platform::Ref<PopupManager> popupManager;

    // --- state ---
    platform::Ref<platform::Image> _image;
    bool isNetworkOk = true;
    int ranNum = 0;

    void Start() override;
    void Update() override;

    void SetActiveMode(bool value);
    void ApplyActvie(bool value);
    void ItemChange();
    void SetRewardAnimType(int value) { RewardAnimType = value; }
    // The player's request: the advertisement, and the grant once it was watched.
    void ShowAds();
    void GetReward();
    void CancelReward();
    void CloseRewardPopup();

    // What a coin type grants: the hub's coin-gain popup with the flight of animType (any other
    // value ends the popup at once), then the coins, stored at once.
    static void GrantCoins(int coins, int animType);
    // The start booster of a PLAY_ITEM button (0 a vertical line bomb, 1 a horizontal one, 2 a
    // rhombus bomb, 3 a colour bomb) flies onto a random free plain block of the screen.
    static void AddStartItem(int item);

private:
    PopupManager* Hub();
};
