/*
 * Runs the popups of a stage in play. The mission guide closes by touch after a short lock, by
 * itself on a tutorial stage, or at once in automatic play; events of its closing clip then start
 * the tutorial or open the board. The pause popup passes sound switches on to SoundManager and
 * asks the hub for scene changes. The two booster popups share a base that draws a booster by its
 * index, which the buying popup also uses for price and stock. A closing flag in each popup makes
 * its closing steps run once.
 */
#include "ingame/popup/StagePopups.h"

#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "engine/logic/AutoPlay.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/StagePopupHelpers.h"
#include "platform/animation/Animator.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "platform/routines/Routine.h"
#include "platform/sdk/localization/Localization.h"
#include "services/ADManager.h"
#include "services/FirebaseManager.h"
#include "services/PlayerData.h"

namespace {

using stagepopups::HubOf;
using stagepopups::InterstitialClock;
using stagepopups::SetShown;
using stagepopups::ShowInterstitial;

// The stage has a guided tutorial, and the scene the controller that plays it.
bool StageHasTutorial() {
    const StageManager* stage = StageManager::GetInstance();
    return stage && stage->Tutorial() && stage->TutorialCheck();
}

void SetTerm(platform::Text* text, const std::string& term) {
    if (!text) return;
    auto* label = text->gameObject().GetComponent<platform::sdk::LocalizedText>();
    // A label already on the text is reused, so repeated calls do not pile up components. The term
    // has to be set before Apply, which puts it to use.
    if (!label) label = text->gameObject().AddComponent<platform::sdk::LocalizedText>();
    label->term = term;
    label->Apply();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mission guide

PopupMissionGuid::PopupMissionGuid() {
    RegisterAnimationEvent("SerchTutorial", [this] { SerchTutorial(); });
    RegisterAnimationEvent("StartAnimation", [this] { StartAnimation(); });
    RegisterAnimationEvent("EndAnimation", [this] { EndAnimation(); });
}

void PopupMissionGuid::Start() {
    // Touches are locked before TouchLock starts, since that routine is what unlocks them.
    _isTouchable = true;
    StartRoutine(TouchLock());
    if (StageHasTutorial()) StartRoutine(AutoClose());
    if (!PopupManager::SerchTutorialStage(StageManager::StageNumber)) SetShown(rewardButton.Get(), false);
    // Comes last because automatic play closes the guide inside this call, with the routines
    // already started; closing_ is what keeps them harmless then.
    OnPopupSetting();
}

platform::Routine PopupMissionGuid::TouchLock() {
    // Time is added after each frame, so the lock ends on the first frame at or past the limit:
    // frames of 0.2 s give 0.2, 0.4, 0.6 and end it on the third.
    while (delayTime < 0.5f) {
        co_await platform::NextFrame{};
        delayTime += platform::Time::deltaTime();
    }
    // A guide closed during the lock must stay locked, or a touch would be taken while its closing
    // clip plays.
    if (!closing_) _isTouchable = false;
}

// With the default limit of 1 the guide closes after about a second. If a touch came first,
// closing_ turns the late call into nothing.
platform::Routine PopupMissionGuid::AutoClose() {
    while (normalDelayTime < normalDelayTimeLimit) {
        co_await platform::NextFrame{};
        normalDelayTime += platform::Time::deltaTime();
    }
    OffPopupSetting();
}

void PopupMissionGuid::OnPopupSetting() {
    StageManager* stage = StageManager::GetInstance();
    const SpriteContainer* sprites = SpriteContainer::Find();
    // Without a stage no mission is drawn and the last loop hides every image.
    const std::size_t missions = stage ? stage->preMissions.size() : 0;
    if (sprites)
        for (std::size_t i = 0; i < missions && i < _mImages.size(); ++i) {
            const MissionKind* mission = stage->preMissions[i].get();
            platform::Image* image = _mImages[i].Get();
            if (!mission || !image) continue;
            platform::Sprite picture = mission->ID == EID::NORMAL
                                           ? sprites->GetSpriteOrNull(EID::NORMAL, mission->color, 1)
                                           : sprites->GetMissionImage(mission->ID);
            // A mission without a picture leaves its slot untouched, text included.
            if (picture.name.empty()) continue;
            image->sprite = picture;
            image->gameObject().SetActive(true);
            if (i < _mTexts.size())
                if (platform::Text* text = _mTexts[i].Get()) text->text = "X " + std::to_string(mission->count);
        }
    // With 3 missions and 5 images, images 3 and 4 are hidden.
    for (std::size_t i = missions; i < _mImages.size(); ++i)
        if (platform::Image* image = _mImages[i].Get()) image->gameObject().SetActive(false);
    SetSwapAble(false);
    FirebaseManager::LogStageEvent("Stage_Start", AutoPlay::IsAutoMode(),
                                   {{"StageNumber", std::to_string(StageManager::StageNumber)}});
    // Must follow the swap block and the log entry: closing allows swaps again, and automatic runs
    // are logged as started too.
    if (AutoPlay::IsAutoMode()) OffPopupSetting();
}

void PopupMissionGuid::OnClickScreen() {
    if (_isTouchable) return;
    // Locks again at once, so a second touch during the closing clip is dropped.
    _isTouchable = true;
    OffPopupSetting();
}

// Does not ask for the touch lock, so AutoClose and automatic play can close the guide while
// touches are still ignored.
void PopupMissionGuid::OffPopupSetting() {
    if (closing_) return;
    closing_ = true;
    _isTouchable = true;
    CloseWith("Off");
    SetSwapAble(true);
}

void PopupMissionGuid::SerchTutorial() {
    StageManager* stage = StageManager::GetInstance();
    if (!stage) return;
    // A stage with a tutorial starts it as the guide goes (the tutorial starts once, whichever
    // of the guide and the first settled board comes first).
    if (StageHasTutorial()) {
        stage->TutorialStart();
    } else {
        SetSwapAble(true);
        if (IStageHud* view = stage->GameUI()) view->ShowReward_PlayAdButton();
    }
    // The flag is read only from an animator that has it. The added start moves do not depend on
    // the branch above, so a tutorial stage can get them as well.
    const platform::Animator* animator = GetComponent<platform::Animator>();
    if (animator && animator->HasParameter("IsRewarded") && animator->GetBool("IsRewarded")) stage->AddStartMoveCount();
}

// The hold on AnimCount is taken once however often the event comes, and EndAnimation gives back
// only a hold that was taken.
void PopupMissionGuid::StartAnimation() {
    if (holding_) return;
    holding_ = true;
    AnimationManager::AnimCount.Raise();
}

void PopupMissionGuid::EndAnimation() {
    if (!holding_) return;
    holding_ = false;
    AnimationManager::AnimCount.Lower();
}

// Gives the hold back when the guide is destroyed before its clip reaches the end event.
void PopupMissionGuid::OnDestroy() { EndAnimation(); }

// ---------------------------------------------------------------------------------------------
// Pause

void GamePausePopup::Start() {
    InterstitialClock(false);
    OnPopupSetting();
}

void GamePausePopup::OnDisable() { InterstitialClock(true); }

void GamePausePopup::OnPopupSetting() {
    // The tutorial hand hides here once the tutorial shows one.
    ToggleCheck();
    PlaySound(&SoundManager::Popup);
    SetSwapAble(false);
}

// Brings the toggles and pictures in line with the player's saved choice. Only "off" is written to
// a toggle, so the template's toggles have to start on.
void GamePausePopup::ToggleCheck() {
    const PlayerData* player = PlayerData::GetInstance();
    if (!player) return;
    // The silent setter keeps this setup from raising the change event as if the player had
    // pressed the toggle.
    if (platform::Toggle* music = _soundBGM.Get(); music && !player->IsPlayBGM()) music->SetIsOnWithoutNotify(false);
    if (platform::Toggle* effects = _soundSFX.Get(); effects && !player->IsPlaySFX())
        effects->SetIsOnWithoutNotify(false);
    if (platform::Image* image = _soundBGMImage.Get()) image->sprite = _bgmImage[player->IsPlayBGM() ? 0 : 1];
    if (platform::Image* image = _soundSFXImage.Get()) image->sprite = _sfxImage[player->IsPlaySFX() ? 0 : 1];
}

// Tells the two toggles apart by address and takes the new state from the toggle itself; one that
// is neither music nor effects changes nothing.
void GamePausePopup::ChangeToggle(platform::Toggle* toggle) {
    if (!toggle) return;
    const bool on = toggle->isOn();
    if (toggle == _soundBGM.Get()) {
        if (platform::Image* image = _soundBGMImage.Get()) image->sprite = _bgmImage[on ? 0 : 1];
        SoundManager::SwitchMusic(on);
    } else if (toggle == _soundSFX.Get()) {
        if (platform::Image* image = _soundSFXImage.Get()) image->sprite = _sfxImage[on ? 0 : 1];
        SoundManager::SwitchEffects(on);
    }
}

// Unlike the scene buttons, this returns to the same stage, so it has to allow swaps again.
void GamePausePopup::OffPopupSetting() {
    if (closing_) return;
    closing_ = true;
    CloseWith("Off");
    PlaySound(&SoundManager::Popup);
    SetSwapAble(true);
}

// Once this or OnClickRePlay has run, leaving_ stops the other, so one interstitial and one scene
// change are asked for.
void GamePausePopup::OnClickGoMain() {
    if (leaving_) return;
    leaving_ = true;
    platform::Log::Info("OnClickGoMain 함수 실행");
    ShowInterstitial(EInterstitialKind::WORLDMAP);
    if (PopupManager* hub = HubOf(gameObject())) hub->CallLoadingTutorialPop("MainScene", 100);
}

void GamePausePopup::OnClickRePlay() {
    if (leaving_) return;
    leaving_ = true;
    ShowInterstitial(EInterstitialKind::GAMECONTINUE);
    if (PopupManager* hub = HubOf(gameObject())) hub->CallLoadingTutorialPop("GameScene", 0);
}

// ---------------------------------------------------------------------------------------------
// Booster popups

std::string ItemPopupBase::NameTerm(int item) {
    // The position is the booster index that InfoTerm, _itemPrice and the switch in BuyItem use as
    // well; a new order here alone would put the wrong name on a booster.
    static constexpr const char* kNames[] = {"Hammer", "Cross Bomb", "Circular bomb", "Rainbow Bomb"};
    return item >= 0 && item < 4 ? kNames[item] : "";
}

std::string ItemPopupBase::InfoTerm(int item) {
    static constexpr const char* kInfos[] = {"HammerInfo", "CrossBombInfo", "CircleBombInfo", "RainbowBombInfo"};
    return item >= 0 && item < 4 ? kInfos[item] : "";
}

void ItemPopupBase::ItemSetting(int whatItem) {
    // Kept even when out of range, which is why BuyItem checks the range again before it indexes
    // the prices.
    _itemValues = whatItem;
    if (whatItem < 0 || whatItem > 3) return;
    SetTerm(_itemName.Get(), NameTerm(whatItem));
    SetTerm(_itemInfomation.Get(), InfoTerm(whatItem));
    // Index 2 shows item 2 and outline 2; index 0 shows item 0 and no outline.
    for (std::size_t i = 0; i < _itemList.size(); ++i) SetShown(_itemList[i].Get(), static_cast<int>(i) == whatItem);
    // The hammer strikes one block: it has no blast outline.
    for (std::size_t i = 0; i < _itemShadow.size(); ++i)
        SetShown(_itemShadow[i].Get(), whatItem != 0 && static_cast<int>(i) == whatItem);
}

void UseItemPopup::OnPopupSetting() { PlaySound(&SoundManager::Popup); }

void UseItemPopup::OffPopupSetting() {
    if (closing_) return;
    closing_ = true;
    // Disarms the booster the HUD armed.
    if (StageManager* stage = StageManager::GetInstance()) {
        stage->SelectItem = EUseItem::NONE;
        if (IStageHud* view = stage->GameUI()) view->OffItemOutline();
    }
    // Removed directly, with no closing clip to wait for.
    platform::Destroy(&gameObject());
}

void UseItemPopup::OnClickAds() {
    if (RewardAdsButton* ads = GetComponent<RewardAdsButton>()) ads->ShowAds();
}

// Has to run before BuyItem: _itemValues starts at 0, so without it the popup would sell booster 0
// whatever was meant.
void BuyItemPopup::ItemSetting(int whatItem) {
    ItemPopupBase::ItemSetting(whatItem);
    if (whatItem < 0 || whatItem > 3) return;
    if (platform::Text* text = _itemPayGold.Get())
        text->text = std::to_string(_itemPrice[static_cast<std::size_t>(whatItem)]);
}

void BuyItemPopup::OnPopupSetting() {
    PlaySound(&SoundManager::Popup);
    if (UserGold* gold = Gold.Get())
        if (PopupManager* hub = PopupManager::Find()) hub->GoldAdd(gold);
    SetSwapAble(false);
    if (RewardAdsButton* ads = rewardAdsButton.Get()) ads->SetActiveMode(true);
}

void BuyItemPopup::BuyItem() {
    // A second press after a purchase stops here instead of paying again.
    if (closing_) return;
    if (PlayerData* player = PlayerData::GetInstance(); player && _itemValues >= 0 && _itemValues <= 3) {
        const int price = _itemPrice[static_cast<std::size_t>(_itemValues)];
        // Gold equal to the price is enough. With less, the shop opens and this popup stays, so
        // the player can buy afterwards.
        if (player->Gold() < price) {
            OnClickShopButton();
        } else {
            // With 25 gold, a price of 10 and 3 hammers, the player ends with 15 gold and 7
            // hammers.
            player->Gold(player->Gold() - price);
            switch (_itemValues) {
                case 0:
                    player->ItemHammer(player->ItemHammer() + 4);
                    break;
                case 1:
                    player->ItemCross(player->ItemCross() + 4);
                    break;
                case 2:
                    player->ItemBomb(player->ItemBomb() + 4);
                    break;
                // Only index 3 gets here, as the range was checked above.
                default:
                    player->ItemColor(player->ItemColor() + 4);
                    break;
            }
            // Comes after the gold was written, so the coin displays pick up the reduced sum.
            if (PopupManager* hub = PopupManager::Find()) hub->GoldRefresh();
            OffPopupSetting();
        }
    }
    // Also reached after the shop was opened. It uses no member of the popup, which
    // OffPopupSetting may just have asked to destroy.
    if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
}

void BuyItemPopup::OnClickShopButton() {
    if (PopupManager* hub = HubOf(gameObject())) hub->OnClickShopPlayButton();
}

void BuyItemPopup::OffPopupSetting() {
    if (closing_) return;
    closing_ = true;
    PlaySound(&SoundManager::Popup);
    // The gold display leaves the hub's list before the popup that holds it is destroyed.
    if (UserGold* gold = Gold.Get())
        if (PopupManager* hub = HubOf(gameObject())) hub->GoldRemove(gold);
    SetSwapAble(true);
    platform::Destroy(&gameObject());
}
