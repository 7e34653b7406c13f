#pragma once
// The base of every popup. The hub makes a popup from its template as its own last child, calls
// the popup's set-up operation at once, and the popup fills and shows itself when it starts
// (OnPopupSetting). Closing (OffPopupSetting) as a rule sets the animator trigger "Off" or "End",
// whose clip ends by destroying the popup's object, or destroys it at once.
#include <string>

#include "platform/objects/GameObject.h"
#include "services/SoundManager.h"

class PopupManager;

class PopupSetting : public platform::Component {
public:
    // What the back key does while this popup is the top of the stack.
    virtual void PressedBackKey() = 0;
    // Fills and shows the popup.
    virtual void OnPopupSetting() = 0;
    // Starts closing.
    virtual void OffPopupSetting() = 0;
    // The button sound; bound to the popup's buttons.
    virtual void OnButtonClick();

protected:
    // Plays one of the sound manager's named effects; silent without a sound manager.
    static void PlaySound(SoundManager::Clip SoundManager::*clip);
    // The popup hub that opened this popup (its parent), or null.
    PopupManager* ParentHub() const;
    // Sets the closing trigger on the popup's animator; without an animator that knows the
    // trigger the popup is destroyed at once, so a popup never stays open for want of a clip.
    void CloseWith(const std::string& trigger = "Off");
    // Popups that hold the board still clear the block registry's swap flag while they are open
    // and set it again when they give play back; nothing happens without a registry.
    static void SetSwapAble(bool value);
};
