/*
 * Turns the loading spinner until it times out, and starts a cloud load once the player agrees and
 * a network is reachable.
 */
#include "meta/CloudPopups.h"

#include "ingame/popup/PopupManager.h"
#include "platform/device/Application.h"
#include "platform/loop/Clock.h"
#include "services/GpgsSaveManager.h"

void LoadingPopup::OnPopupSetting() { StartRoutine(Spin()); }

platform::Routine LoadingPopup::Spin() {
    float failTime = 0.f;
    for (;;) {
        // Switched off, the spinner stops for good and never closes itself.
        if (!gameObject().activeInHierarchy()) {
            co_await platform::WaitForEndOfFrame{};
            co_return;
        }
        if (platform::RectTransform* image = LoadingImage.Get()) image->transform().localRotationZ += 45.f;
        // Adds the frame time on top of the 0.2 s counted per wait, so the limit comes slightly
        // early: at 0.016 s per frame the 25th pass exceeds 5, after 24 waits or 4.8 s.
        failTime += platform::Time::deltaTime();
        if (failTime > FailTime) {
            OffPopupSetting();
            co_return;
        }
        co_await platform::WaitForSeconds(StepTime);
        failTime += StepTime;
    }
}

void LoadQuestionPopup::OnClickLoadButton() {
    PopupManager* hub = ParentHub();
    if (platform::Application::internetReachability() != platform::NetworkReachability::NotReachable) {
        // The spinner opens before the load starts, so it is already there when the result
        // arrives.
        if (hub) hub->CallLoadingPop();
        if (GpgsSaveManager* cloud = GpgsSaveManager::GetInstance()) cloud->LoadFromCloud(kSaveName);
    } else if (hub) {
        hub->CallSaveAndLoadLog(GpgsSaveManager::LoadFailNotNetwork);
    }
    OffPopupSetting();
}
