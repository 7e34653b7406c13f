#include "ingame/popup/BackToMapPopup.h"

#include "ingame/LoadingImageManager.h"
#include "ingame/popup/PopupManager.h"

void BackToMapPopup::Start() {
    platform::Destroy(&gameObject());
    // A change already under way is not started twice.
    if (LoadingImageManager::CallLoadingPopup) return;
    if (PopupManager* hub = PopupManager::Find()) hub->CallLoadingTutorialPop(kMainScene, 100);
}
