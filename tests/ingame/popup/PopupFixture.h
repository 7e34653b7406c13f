/*
 * Sets up a popup hub whose named popups are replaced by recording doubles, so that tests can
 * check what the hub opened, closed and passed on. The PopupTest constructor resets the static
 * state, registers the templates, builds the hub and then points the popup table at the doubles by
 * name. When the hub instantiates such a name, the template's builder gives the popup the
 * fixture's journal and a small animator. From then on the popup writes lines such as "Pause.Open"
 * as its callbacks run, and closing plays the "Off" clip, whose end destroys it. The templates
 * must be registered before a test opens a popup, and the table's strings must match the
 * registered names.
 */
#pragma once
// A scene with a popup hub on its own canvas, the scene's popup table, and test popups that write
// what happens to them into the journal. "Plain" closes through its "Off" clip; the back-key
// popup closes itself when the back key reaches it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/templates/PopupTemplates.h"
#include "board/StageManager.h"
#include "ingame/AnimationBehaviours.h"
#include "ingame/LoadingImageManager.h"
#include "ingame/popup/PopupManager.h"
#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/PrefsTestSupport.h"
#include "platform/animation/Animator.h"
#include "platform/device/Application.h"
#include "platform/random/Random.h"
#include "platform/ui/UiFixture.h"
#include "services/PlayerData.h"
#include "services/ShopManager.h"

namespace popup_testing {

using platform::GameObject;
using platform::testing::Journal;

// Length of the "Off" clip in seconds. At the 60 frames a second used by RunSeconds, a closing
// popup stays in the stack for about 18 frames.
inline constexpr float kCloseTime = 0.3f;

// The journal is held by reference and belongs to the fixture, so it has to outlive the popup.
class TestPopup : public PopupSetting {
public:
    TestPopup(Journal& journal, bool closeOnBack) : journal_(journal), closeOnBack_(closeOnBack) {}

    // The "Open" entry is written when Start runs, not at the moment the object is created.
    void Start() override { OnPopupSetting(); }
    // "Back" is noted even by a popup that does not close on it, so a test can tell a key that
    // arrived from one that never did. A popup that closes writes "Back" and then "Off".
    void PressedBackKey() override {
        Note("Back");
        if (closeOnBack_) OffPopupSetting();
    }
    void OnPopupSetting() override { Note("Open"); }
    void OffPopupSetting() override {
        // Noted before the clip starts, so the entry marks the request to close and not the end of
        // the popup.
        Note("Off");
        CloseWith("Off");
    }

private:
    void Note(const char* what) { journal_.push_back(name() + "." + what); }
    Journal& journal_;
    bool closeOnBack_;
};

// Set-up doubles: they note what the hub handed them.
class TestItemPopup : public TestPopup, public IItemPopup {
public:
    using TestPopup::TestPopup;
    void ItemSetting(int whatItem) override { item = whatItem; }
    // Stays at -1 until the hub calls ItemSetting, which keeps "never called" apart from item 0.
    int item = -1;
};

class TestClearPopup : public TestPopup, public IMissionClearPopup {
public:
    using TestPopup::TestPopup;
    void GetStars(int star, bool isFirst) override {
        stars = star;
        first = isFirst;
    }
    void InStars() override {}
    // Starts at -1 because zero stars would be a possible result.
    int stars = -1;
    bool first = false;
};

class TestOverlay : public TestPopup, public ILoadingOverlay {
public:
    using TestPopup::TestPopup;
    void FadeIn(float, int imageNumber, const std::string& sceneName) override {
        image = imageNumber;
        scene = sceneName;
    }
    // Overwrites the image number from FadeIn but leaves the scene name as it was.
    void FadeOut(float, int imageNumber) override { image = imageNumber; }
    int image = -1;
    std::string scene;
};

class PopupTest : public platform::testing::UiTest {
protected:
    PopupTest() {
        platform::Application::SetPlatform(platform::RuntimePlatform::Android);
        platform::Random::InitState(11);
        // These statics outlive a test, so they are set here and again in the destructor.
        // Otherwise a stage number or a pending loading popup would leak into whatever runs next.
        LoadingImageManager::CallLoadingPopup = false;
        LoadingImageManager::LoadingImageNumber = 100;
        StageManager::StageNumber = 0;
        // The app's own templates are registered as well, so popups without a double, such as the
        // coin popup, are the real ones.
        templates::RegisterPopupTemplates(engine);
        RegisterPopup<TestPopup>("Plain", false);
        RegisterPopup<TestPopup>("Pause", true);
        RegisterPopup<TestItemPopup>("ItemUse", true);
        RegisterPopup<TestItemPopup>("ItemBuy", true);
        RegisterPopup<TestClearPopup>("MissionClear", false);
        RegisterPopup<TestOverlay>("Loading", false);
        RegisterPopup<TestPopup>("Warning", false);
        hub = templates::BuildPopupHub("Pause");
        // Fetched after the hub has been built. The assignments below then replace the names in
        // the table, sending for instance a request for the item shop to "ItemBuy".
        list = PopupList::GetInstance();
        list->Popup_GamePause = "Pause";
        list->Popup_ItemUse = "ItemUse";
        list->Popup_ItemBuy = "ItemBuy";
        list->Popup_MissionClear = "MissionClear";
        list->Popup_LoadingTutorial = "Loading";
        list->Popup_MoveWarring = "Warning";
        // Shares the "Plain" double, so in the journal a shuffle popup looks like any other plain
        // one.
        list->Popup_Shuffle = "Plain";
    }
    ~PopupTest() override {
        ShopManager::Instance()->Destroy();
        LoadingImageManager::CallLoadingPopup = false;
        LoadingImageManager::LoadingImageNumber = 100;
        StageManager::StageNumber = 0;
    }

    // A popup template: a see-through backdrop over the whole screen (it blocks what lies under
    // it), the popup component, and an animator whose "Off" clip ends by destroying the popup.
    template <class P>
    void RegisterPopup(const std::string& name, bool closeOnBack) {
        // The builder runs later, at each instantiation. It therefore copies closeOnBack, whose
        // parameter is gone by then, and reaches the journal through the fixture.
        engine.RegisterTemplate(name, [this, closeOnBack](GameObject& root) {
            auto* rt = root.AddComponent<platform::RectTransform>();
            rt->anchorMin = {0.f, 0.f};
            rt->anchorMax = {1.f, 1.f};
            rt->sizeDelta = {0.f, 0.f};
            root.AddComponent<platform::Image>()->color = platform::Color::Clear();
            root.AddComponent<P>(journal, closeOnBack);
            platform::AnimatorController c;
            c.Trigger("Off");
            c.State("On");
            c.State("Off", platform::Clip("Off", kCloseTime)).AddBehaviour<EventAnim>();
            c.State("Gone");
            // The trigger set by CloseWith moves the popup from "On" to "Off". Exit time 1 stands
            // for one full run of the clip, so "Gone" is not entered before the 0.3 s are over.
            c.Transition("On", "Off").If("Off");
            c.Transition("Off", "Gone").ExitTime(1.f);
            root.AddComponent<platform::Animator>()->SetController(std::move(c));
        });
    }

    PlayerData* AddPlayer() { return GameObject::Create("PlayerData")->AddComponent<PlayerData>(); }
    StageManager* AddStage() { return GameObject::Create("StageManager")->AddComponent<StageManager>(); }

    // The names of the hub's children, bottom of the stack first.
    std::vector<std::string> StackNames() const {
        // Children are listed in sibling order, so the last name is the popup on top.
        std::vector<std::string> names;
        for (const auto& child : hub->gameObject().children()) names.push_back(child->name);
        return names;
    }

    // Frames of simulated time.
    void RunSeconds(float seconds) { runner.RunFrames(static_cast<int>(seconds * 60.f + 0.5f)); }

    // As a member it is constructed before the constructor body runs, so the preferences are
    // already scoped when the hub is built.
    platform::testing::ScopedPrefs prefs;
    PopupManager* hub = nullptr;
    PopupList* list = nullptr;
};

}  // namespace popup_testing
