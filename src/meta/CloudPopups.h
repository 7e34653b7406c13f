#pragma once
// The two small popups of the cloud save: the spinner that covers the screen while a save or load
// runs (the cloud-save manager closes it with its result, and it closes itself after about five
// seconds in any case; the back key cannot close it), and the question before a cloud load, whose
// load button checks the network, opens the spinner and starts the load.
#include "ingame/popup/PopupSetting.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

class LoadingPopup : public PopupSetting {
public:
    // The spinner closes itself once its steps add up to more than this.
    static constexpr float FailTime = 5.f;
    static constexpr float StepTime = 0.2f;

    platform::Ref<platform::RectTransform> LoadingImage;

    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override {}
    void OnPopupSetting() override;
    void OffPopupSetting() override { platform::Destroy(&gameObject()); }
    void OnButtonClick() override {}

private:
    platform::Routine Spin();
};

class LoadQuestionPopup : public PopupSetting {
public:
    static constexpr const char* kSaveName = "SaveData";

    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override { platform::Destroy(&gameObject()); }

    void OnClickLoadButton();
};
