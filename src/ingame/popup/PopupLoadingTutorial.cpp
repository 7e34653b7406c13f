/*
 * Covers a scene change with two overlays, one on each side of it. FadeIn starts a covering clip
 * and a held background load, and LoadBehind releases the load once the clip's SceneChange event
 * sets _isSceneChange. In the new scene, FadeOut starts the uncovering clip and Uncover waits for
 * the same event before it gives back the swaps, the mission guide and the turn engine. The static
 * CallLoadingPopup carries the request from one scene to the next.
 */
#include "ingame/popup/PopupLoadingTutorial.h"

#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "ingame/LoadingImageManager.h"
#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "platform/loop/Engine.h"
#include "services/ADManager.h"
#include "services/SoundManager.h"

PopupLoadingTutorial::PopupLoadingTutorial() {
    RegisterAnimationEvent("SceneChange", [this] { SceneChange(); });
}

void PopupLoadingTutorial::OffPopupSetting() { platform::Destroy(&gameObject()); }

void PopupLoadingTutorial::Start() {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
}

void PopupLoadingTutorial::OnDestroy() {
    // After a normal ending Uncover has already cleared the flag, so the counter is lowered once
    // for its one raise.
    if (!heldTurn_) return;
    heldTurn_ = false;
    AnimationManager::AnimCount.Lower();
}

bool PopupLoadingTutorial::ShowsTip(int imageNumber) const {
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    // With 10 images, 0 to 9 show a tip and anything else takes the black path.
    return imageNumber >= 0 && static_cast<std::size_t>(imageNumber) < LoadingImageList.size();
}

void PopupLoadingTutorial::FadeIn(float /*time*/, int imageNumber, const std::string& sceneName) {
    platform::Animator* animator = GetComponent<platform::Animator>();
    if (ShowsTip(imageNumber)) {
        if (platform::Image* image = TutorialImage.Get())
            image->sprite = LoadingImageList[static_cast<std::size_t>(imageNumber)];
        if (animator) animator->SetTrigger("ImageIn");
    } else if (animator) {
        animator->SetTrigger("BlackIn");
    }
    StartRoutine(LoadBehind(sceneName));
}

platform::Routine PopupLoadingTutorial::LoadBehind(std::string sceneName) {
    loading_ = platform::SceneManager::LoadSceneAsync(sceneName);
    // Without this hold the new scene could replace the old one before the clip has covered the
    // screen.
    if (loading_) loading_->allowSceneActivation = false;
    // Read by the hub's Start in the new scene, which then opens the uncovering overlay.
    LoadingImageManager::CallLoadingPopup = true;
    co_await platform::WaitForEndOfFrame{};
    co_await platform::WaitWhile([this] { return !_isSceneChange; });
    if (loading_) loading_->allowSceneActivation = true;
}

void PopupLoadingTutorial::FadeOut(float /*time*/, int imageNumber) {
    platform::Animator* animator = GetComponent<platform::Animator>();
    const bool tip = ShowsTip(imageNumber);
    if (tip) {
        if (platform::Image* image = TutorialImage.Get())
            image->sprite = LoadingImageList[static_cast<std::size_t>(imageNumber)];
        PopupManager* hub = gameObject().parent() ? gameObject().parent()->GetComponent<PopupManager>() : nullptr;
        if (platform::GameObject* guide = hub ? hub->OnClickMissionGuid() : nullptr) {
            // The guide is opened now but hidden, and kept by reference so that Uncover can show
            // it if it still exists.
            _missionGuid = guide;
            guide->SetActive(false);
        }
        if (SoundManager* sound = SoundManager::GetInstance()) sound->PlayBGM(1);
        if (animator) animator->SetTrigger("ImageOut");
        // Only what was raised here is lowered at the end, so the counter never goes below 0.
        if (AnimationManager::GetInstance()) {
            AnimationManager::AnimCount.Raise();
            heldTurn_ = true;
        }
    } else if (animator) {
        animator->SetTrigger("BlackOut");
    }
    StartRoutine(Uncover(tip));
}

platform::Routine PopupLoadingTutorial::Uncover(bool /*tip*/) {
    // Cleared at once, so that a later hub does not open an overlay for a change that is already
    // done.
    LoadingImageManager::CallLoadingPopup = false;
    if (!BlockManager::GetInstance())
        if (ADManager* ads = ADManager::GetInstance()) ads->HideBanner(EBannerKind::PLAY);
    while (!_isSceneChange) {
        // Repeated each frame, so swaps that other code allows in the meantime are blocked again.
        if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
        co_await platform::WaitForEndOfFrame{};
    }
    co_await platform::NextFrame{};
    if (BlockManager* blocks = BlockManager::GetInstance()) {
        blocks->SetIsSwapAble(true);
        if (ADManager* ads = ADManager::GetInstance()) ads->ShowBanner(EBannerKind::PLAY);
    }
    if (platform::GameObject* guide = _missionGuid.Get()) guide->SetActive(true);
    if (heldTurn_) {
        // Cleared before lowering, so OnDestroy does not lower the counter a second time when the
        // overlay is destroyed below.
        heldTurn_ = false;
        AnimationManager::AnimCount.Lower();
    }
    platform::Destroy(&gameObject());
}
