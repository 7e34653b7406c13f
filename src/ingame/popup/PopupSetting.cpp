/*
 * Steps that popups share: sound, hub lookup, closing and the board's swap flag. Singletons and
 * components are looked up at each call and tested for null.
 */
#include "ingame/popup/PopupSetting.h"

#include "engine/BlockManager.h"
#include "ingame/popup/PopupManager.h"
#include "platform/animation/Animator.h"
#include "services/SoundManager.h"

void PopupSetting::OnButtonClick() { PlaySound(&SoundManager::ButtonPush); }

void PopupSetting::PlaySound(SoundManager::Clip SoundManager::*clip) {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->*clip);
}

// Asks only the direct parent and searches no further up.
PopupManager* PopupSetting::ParentHub() const {
    platform::GameObject* parent = gameObject().parent();
    return parent ? parent->GetComponent<PopupManager>() : nullptr;
}

void PopupSetting::CloseWith(const std::string& trigger) {
    platform::Animator* animator = GetComponent<platform::Animator>();
    // An inactive or disabled animator counts as none, because no clip would run to destroy the
    // popup.
    if (animator && animator->isActiveAndEnabled() && animator->HasParameter(trigger)) {
        animator->SetTrigger(trigger);
        return;
    }
    platform::Destroy(&gameObject());
}

void PopupSetting::SetSwapAble(bool value) {
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(value);
}
