/*
 * Passes what the store and the cloud save want shown on to the scene's popup hub and stage. Each
 * call looks its target up anew and does nothing when there is none.
 */
#include "ingame/popup/ServicePopups.h"

#include "board/StageManager.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/PopupSetting.h"
#include "platform/animation/Animator.h"

void ServicePopups::PlayCoinPopup() {
    PopupManager* hub = PopupManager::Find();
    platform::GameObject* popup = hub ? hub->GetCoin(0) : nullptr;
    if (platform::Animator* animator = popup ? popup->GetComponent<platform::Animator>() : nullptr)
        animator->SetTrigger("Normal");
}

void ServicePopups::RefreshStageHud() {
    if (StageManager* stage = StageManager::GetInstance()) stage->SetUI();
}

void ServicePopups::CloseTopPopup() {
    PopupManager* hub = PopupManager::Find();
    platform::GameObject* top = hub ? hub->Top() : nullptr;
    // A top popup without a PopupSetting component stays open.
    if (PopupSetting* popup = top ? top->GetComponent<PopupSetting>() : nullptr) popup->OffPopupSetting();
}

void ServicePopups::CallSaveAndLoadLog(int code) {
    if (PopupManager* hub = PopupManager::Find()) hub->CallSaveAndLoadLog(code);
}
