#pragma once
// The intro over the world map: on the first arrival after start-up it plays its opening, waits
// for the play button and closes; on every later arrival it removes itself at once. Login hides
// the sign-in button of the other platform; BISpriteChanger picks the title logo's language.
#include "platform/animation/AnimationEvents.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Graphic.h"

class PopupManager;

class IntroController : public platform::Component, public platform::AnimationEventTarget {
public:
    // The language number whose players get the "First" opening.
    static constexpr int FirstOpeningLanguage = 9;

    // --- scene values ---
    platform::Ref<PopupManager> _popupManager;
    platform::Ref<platform::GameObject> _activeParnetObject;
    // The weekly bonus the hub opened at the intro's end, or null.
    platform::Ref<platform::GameObject> _weeklyPop;

    // --- state ---
    bool _isFirst = false;
    bool _openStart = false;
    bool _onClickButton = false;

    IntroController();
    void Start() override;
    void Update() override;
    // The play button.
    void OnClickPlay();
    // Animation event at the end of the closing clip.
    void OffActive();

private:
    platform::Routine Closing();
    static void PlayMapMusic();
};

class Login : public platform::Component {
public:
    platform::Ref<platform::GameObject> _googleObj;
    platform::Ref<platform::GameObject> _appleObj;
    void Start() override {
        if (platform::GameObject* apple = _appleObj.Get()) apple->SetActive(false);
    }
};

// The title logo in Japanese or Chinese for players of those languages; the chosen language
// decides, or the system's while none is chosen.
class BISpriteChanger : public platform::Component {
public:
    platform::Ref<platform::Image> _biImage;
    platform::Sprite _japaneseBI, _chineseBI_SW, _chineseBI_TW;
    void Start() override;
};
