// What every popup shares: closing through its clip or at once, holding the board still, and the
// button sound.
#include <gtest/gtest.h>

#include "engine/BlockManager.h"
#include "ingame/popup/PopupFixture.h"
#include "platform/audio/AudioSource.h"
#include "services/SoundManager.h"

namespace popup_testing {
namespace {

using PopupBase = PopupTest;

// A popup without an animator, which holds the board while it is open.
class BareBlockingPopup : public PopupSetting {
public:
    // The back key goes through the same closing method as any other way out, so the board is
    // released here too.
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override { SetSwapAble(false); }
    void OffPopupSetting() override {
        // The board is released before the closing begins, so swapping does not wait for a closing
        // clip.
        SetSwapAble(true);
        CloseWith("Off");
    }
};

TEST_F(PopupBase, WithoutAClosingClipAPopupIsDestroyedAtOnce) {
    GameObject* object = GameObject::Create("Bare", &hub->gameObject());
    auto* popup = object->AddComponent<BareBlockingPopup>();
    // No frame runs before the check: without an animator the object is marked within this call.
    popup->OffPopupSetting();
    EXPECT_TRUE(object->IsMarkedForDestroy());
}

TEST_F(PopupBase, WithAClosingClipAPopupLivesUntilTheClipEnds) {
    GameObject* object = hub->Open("Plain");
    runner.RunFrame();
    object->GetComponent<PopupSetting>()->OffPopupSetting();
    EXPECT_FALSE(object->IsMarkedForDestroy());
    // A Ref turns false once its object is destroyed, so it can be tested after the clip, when the
    // raw pointer may no longer be used.
    const platform::Ref<GameObject> alive = object;
    RunSeconds(kCloseTime + 0.1f);
    EXPECT_FALSE(alive);
}

TEST_F(PopupBase, ABlockingPopupClearsTheSwapFlagWhileOpenAndSetsItAgainWhenItCloses) {
    auto* blocks = GameObject::Create("BlockManager")->AddComponent<BlockManager>();
    // Starting from true makes the change to false visible.
    blocks->SetIsSwapAble(true);
    auto* popup = GameObject::Create("Bare", &hub->gameObject())->AddComponent<BareBlockingPopup>();
    popup->OnPopupSetting();
    EXPECT_FALSE(blocks->IsSwapAble());
    popup->PressedBackKey();
    EXPECT_TRUE(blocks->IsSwapAble());
}

TEST_F(PopupBase, WithoutABlockRegistryTheSwapFlagIsLeftAlone) {
    auto* popup = GameObject::Create("Bare", &hub->gameObject())->AddComponent<BareBlockingPopup>();
    // No BlockManager exists here. Both calls must pass over the missing registry without logging
    // an error.
    popup->OnPopupSetting();
    popup->OffPopupSetting();
    EXPECT_EQ(platform::Log::ErrorCount(), 0);
}

TEST_F(PopupBase, AButtonPlaysTheButtonSound) {
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto* source = GameObject::Create("Sfx")->AddComponent<platform::AudioSource>();
    sound->SFXSource = {source};
    // The manager keeps only the clip's address, so the clip must live as long as the sound may
    // play.
    const platform::AudioClip push{"ButtonPush", 0.2f};
    sound->ButtonPush = &push;
    auto* popup = GameObject::Create("Bare", &hub->gameObject())->AddComponent<BareBlockingPopup>();
    popup->OnButtonClick();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(PopupBase, TheClearCeremonyClosesEveryPopupButTheLoadingOverlayAndPausesTheMusic) {
    auto* sound = GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    auto* music = GameObject::Create("Bgm")->AddComponent<platform::AudioSource>();
    // A track of 60 s cannot run out within these few frames, so silence at the end means the
    // ceremony stopped it.
    const platform::AudioClip track{"Stage", 60.f};
    music->clip = &track;
    music->Play();
    sound->BGMSource = music;
    // The ceremony's own popup is pointed at a known template, so its opening appears in the
    // journal as "Warning.Open", after the closing of "Plain".
    list->Popup_CongratulationClear = "Warning";
    hub->Open("Loading");
    hub->Open("Plain");
    runner.RunFrame();
    Take();

    hub->OnCongratulationClear();
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"Plain.Off", "Warning.Open"}));
    EXPECT_FALSE(music->isPlaying());
}

}  // namespace
}  // namespace popup_testing
