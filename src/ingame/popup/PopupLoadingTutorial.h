#pragma once
// The scene-transition overlay. In the old scene it covers the screen (a tip image or black),
// loads the next scene behind it with activation held and lets it activate once covered; in the
// new scene the hub makes a second one that uncovers the screen. On the tip path the uncovering
// overlay also opens the stage-start mission guide hidden and shows it at the end, and holds the
// turn engine (AnimCount) and the player's swaps until the screen is clear.
#include <memory>
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/render/Sprite.h"
#include "platform/routines/Routine.h"
#include "platform/scenes/Scene.h"
#include "platform/ui/Graphic.h"

class PopupLoadingTutorial : public PopupSetting, public ILoadingOverlay, public platform::AnimationEventTarget {
public:
    PopupLoadingTutorial();

    // --- scene values ---
    std::vector<platform::Sprite> LoadingImageList;  // the tip images by number
    platform::Ref<platform::Image> TutorialImage;

    // --- state ---
    platform::Ref<platform::GameObject> _missionGuid;
    bool _isSceneChange = false;

    // The back key never closes the overlay.
    void PressedBackKey() override {}
    void OnPopupSetting() override {}
    void OnButtonClick() override {}
    void OffPopupSetting() override;

    void Start() override;
    // A held turn engine is let go also when the overlay ends some other way.
    void OnDestroy() override;
    // The fade time is taken and not used: the clips set the pace.
    void FadeIn(float time, int imageNumber, const std::string& sceneName) override;
    void FadeOut(float time, int imageNumber) override;
    // Animation event: the screen is covered, or the new scene may be uncovered.
    void SceneChange() { _isSceneChange = true; }

    // The background load of the fade-in, until the scene activates.
    const std::shared_ptr<platform::AsyncOperation>& loading() const { return loading_; }

private:
    bool ShowsTip(int imageNumber) const;
    platform::Routine LoadBehind(std::string sceneName);
    platform::Routine Uncover(bool tip);

    std::shared_ptr<platform::AsyncOperation> loading_;
    bool heldTurn_ = false;
};
