#pragma once
// What the store and the cloud save show, through the scene's popup hub: the coin popup after a
// purchase and the stage HUD refreshed after a package, the spinner closed and the result popup
// of a cloud save or load. It sits on the hub's object.
#include "platform/objects/GameObject.h"
#include "services/GpgsSaveManager.h"
#include "services/Purchaser.h"

class ServicePopups : public platform::Component, public IPurchasePresentation, public ICloudSavePresentation {
public:
    void PlayCoinPopup() override;
    void RefreshStageHud() override;
    void CloseTopPopup() override;
    void CallSaveAndLoadLog(int code) override;
};
