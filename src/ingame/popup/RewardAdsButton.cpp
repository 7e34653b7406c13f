/*
 * Carries a rewarded advertisement from the button press to its grant. ShowAds hands the ad
 * service a callback; if the button still exists when it runs, GetReward grants by type and hides
 * the button, otherwise the values copied at the request decide. Coins go through GrantCoins on
 * both paths. The network is checked once, in Start, and that result holds from then on.
 */
#include "ingame/popup/RewardAdsButton.h"

#include <iterator>

#include "board/BoardPresentation.h"
#include "board/StageManager.h"
#include "engine/BlockManager.h"
#include "ingame/popup/PopupList.h"
#include "ingame/popup/PopupManager.h"
#include "platform/device/Application.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "services/ADManager.h"
#include "services/PlayerData.h"

namespace {
bool Offline() { return platform::Application::internetReachability() == platform::NetworkReachability::NotReachable; }
}  // namespace

void RewardAdsButton::Start() {
    _image = GetComponent<platform::Image>();
    if (Offline()) {
        SetActiveMode(false);
        isNetworkOk = false;
    }
    if (RewardType == ERewardType::PLAY_ITEM) ItemChange();
    if (!popupManager.Get()) popupManager = PopupManager::Find();
}

// Other code can switch the object on directly, past the guard in SetActiveMode; this hides an
// offline button again on its next update.
void RewardAdsButton::Update() {
    if (!isNetworkOk) SetActiveMode(false);
}

void RewardAdsButton::SetActiveMode(bool value) {
    // A button that started offline never comes back during its popup's life.
    if (value && !isNetworkOk) return;
    // The reward images are switched one by one, so they follow the button even where they are not
    // its children.
    for (const auto& ref : RewardImageObj)
        if (platform::GameObject* object = ref.Get()) object->SetActive(value);
    gameObject().SetActive(value);
}

void RewardAdsButton::ApplyActvie(bool value) { SetActiveMode(value); }

void RewardAdsButton::ItemChange() {
    if (RewardType != ERewardType::PLAY_ITEM) return;
    // Which booster the button offers is drawn when it shows, long before any advertisement is
    // watched; a seeded game must not deal differently for it, so it comes from the presentation.
    ranNum = platform::Random::Presentation().Range(0, 4);
    // The drawn number is both the icon index and the booster that GetReward later passes to
    // AddStartItem, so the icons must keep the booster order: a draw of 2 shows only icon 2 and
    // grants the rhombus bomb.
    for (std::size_t i = 0; i < rewardItemObj.size(); ++i)
        if (platform::GameObject* icon = rewardItemObj[i].Get()) icon->SetActive(static_cast<int>(i) == ranNum);
}

PopupManager* RewardAdsButton::Hub() {
    if (!popupManager.Get()) popupManager = PopupManager::Find();
    return popupManager.Get();
}

void RewardAdsButton::ShowAds() {
    // Cleared before the request, so the loading state ends even when there is no ad manager.
    if (platform::Animator* anim = animator.Get()) anim->SetBool("AdsLoading", false);
    if (PopupManager* hub = Hub()) hub->ExceptionPopup();
    ADManager* ads = ADManager::GetInstance();
    if (!ads) return;
    // The advertisement may end after its popup closed: coins are then granted without the
    // button, so a watched advertisement is never lost. A continue, too, is granted only for an
    // advertisement watched to its end: one that fails or is closed early grants nothing.
    const platform::Ref<RewardAdsButton> self(this);
    const ERewardType type = RewardType;
    const int coins = RewardCoin, animType = RewardAnimType;
    // Only CONTINUE asks for MOVEPLUS; every other type, PLAY_MOVE included, asks for GETITEM.
    const ERewardedKind kind = type == ERewardType::CONTINUE ? ERewardedKind::MOVEPLUS : ERewardedKind::GETITEM;
    ads->ShowReward(kind, [self, type, coins, animType] {
        platform::Log::Info("!!!!!!!!!!!!!!!!!!!!!광고보상!!!!!!!!!!!!!!!!!");
        // The handle is tested when the callback runs, not when it is made. Without the button,
        // only the coin types and CONTINUE are granted.
        if (RewardAdsButton* button = self.Get())
            button->GetReward();
        else if (type == ERewardType::SHOP || type == ERewardType::MAIN || type == ERewardType::RESULT)
            GrantCoins(coins, animType);
        else if (type == ERewardType::CONTINUE)
            if (PopupManager* hub = PopupManager::Find()) hub->RewardContinueStage();
    });
}

void RewardAdsButton::GetReward() {
    if (!PlayerData::GetInstance()) return;
    if (PopupList::GetInstance()) {
        switch (RewardType) {
            case ERewardType::SHOP:
            case ERewardType::MAIN:
            case ERewardType::RESULT:
                GrantCoins(RewardCoin, RewardAnimType);
                break;
            case ERewardType::PLAY_MOVE:
                // No moves are added here; the grant is only signalled to the animator.
                if (platform::Animator* anim = animator.Get()) anim->SetBool("IsRewarded", true);
                break;
            case ERewardType::CONTINUE:
                if (PopupManager* hub = Hub()) hub->RewardContinueStage();
                break;
            case ERewardType::PLAY_ITEM:
                AddStartItem(ranNum);
                break;
            case ERewardType::ROULETTE:
                break;
        }
    }
    // Reached by every type, ROULETTE included, so one showing of the button is not used for a
    // second grant.
    SetActiveMode(false);
}

void RewardAdsButton::GrantCoins(int coins, int animType) {
    PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    if (PopupManager* hub = PopupManager::Find()) {
        platform::GameObject* popup = hub->GetCoin(coins);
        platform::Animator* anim = popup ? popup->GetComponent<platform::Animator>() : nullptr;
        // The range test keeps the table index valid: 4 plays "GameClear", while -1 or 5 removes
        // the popup and still pays the coins.
        if (animType >= 0 && animType < static_cast<int>(std::size(kCoinTriggers))) {
            if (anim) anim->SetTrigger(kCoinTriggers[animType]);
        } else if (popup) {
            platform::Destroy(popup);
        }
    }
    // Stands outside the hub block, so the coins are paid even in a scene without a hub: 250 plus
    // a reward of 100 stores 350.
    player->Gold(player->Gold() + coins);
}

void RewardAdsButton::AddStartItem(int item) {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddStartItem(item);
}

// Unlike CloseRewardPopup, this also stops the component's routines. A callback that ShowAds has
// already handed over is not withdrawn here.
void RewardAdsButton::CancelReward() {
    if (platform::Animator* anim = animator.Get()) anim->SetBool("AdsLoading", false);
    StopAllRoutines();
}

void RewardAdsButton::CloseRewardPopup() {
    if (platform::Animator* anim = animator.Get()) anim->SetBool("AdsLoading", false);
}
