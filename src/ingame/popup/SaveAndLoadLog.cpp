/*
 * Maps a result code to one of five child objects and shows that one alone.
 */
#include "ingame/popup/SaveAndLoadLog.h"

int SaveAndLoadLog::ResultIndex(int code) {
    switch (code) {
        case 0:
        case 1:
        case 2:
            return code;
        case 5:
            return 4;
        default:
            return 3;
    }
}

void SaveAndLoadLog::OnPopup(int code) {
    // Hiding all five first lets a second call replace the result shown before.
    for (auto& result : results)
        if (platform::GameObject* object = result.Get()) object->SetActive(false);
    if (platform::GameObject* shown = results[static_cast<std::size_t>(ResultIndex(code))].Get()) shown->SetActive(true);
}

void SaveAndLoadLog::OnClickXButton() { platform::Destroy(&gameObject()); }
