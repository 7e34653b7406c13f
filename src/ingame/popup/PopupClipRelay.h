#pragma once
// On a popup whose closing clip ends it: the clip's "DestroyPopup" event destroys the popup's
// object.
#include "platform/animation/AnimationEvents.h"
#include "platform/objects/GameObject.h"

class PopupClipRelay : public platform::Component, public platform::AnimationEventTarget {
public:
    PopupClipRelay() {
        RegisterAnimationEvent("DestroyPopup", [this] { platform::Destroy(&gameObject()); });
    }
};
