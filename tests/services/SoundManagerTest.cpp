/*
 * Drives SoundManager against a NullAudioBackend and checks which pool source an effect lands on,
 * how the per-frame update sets volumes, and how music starts, pauses and resumes. The fixture
 * builds one music source and three effect sources, and swaps the global audio backend and
 * preference store for the length of a test. Time moves through the inherited runner, where 60
 * frames make one second, so clip lengths turn into frame counts. Tests read results from the
 * sources and, through null_, from what reached the backend.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/audio/AudioBackend.h"
#include "platform/storage/PreferenceStore.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace {

using platform::AudioClip;
namespace AudioClips = platform::AudioClips;
using platform::AudioSource;
using platform::GameObject;
using platform::NullAudioBackend;

class SoundManagerTest : public platform::testing::EngineTest {
protected:
    SoundManagerTest() {
        // The raw pointer is taken before the move, because the unique_ptr is empty afterwards and
        // the global audio slot owns the backend.
        auto backend = std::make_unique<NullAudioBackend>();
        null_ = backend.get();
        previous_ = platform::Audio::SetBackend(std::move(backend));
        previousPrefs_ = platform::SetPrefs(std::make_unique<platform::MemoryPreferenceStore>());

        GameObject* root = GameObject::Create("SoundManager");
        sound = root->AddComponent<SoundManager>();
        sound->BGMSource = GameObject::Create("BGM", root)->AddComponent<AudioSource>();
        for (int i = 0; i < 3; ++i)
            sound->SFXSource.push_back(
                GameObject::Create("SFX" + std::to_string(i), root)->AddComponent<AudioSource>());
        sound->sceneBGM = {mapTrack, stageTrack};
        sound->BGMSource->loop = true;
    }
    ~SoundManagerTest() override {
        // Puts back what the constructor replaced. The test backend comes back as a discarded
        // result and is destroyed here, so null_ dangles from this point.
        platform::Audio::SetBackend(std::move(previous_));
        platform::SetPrefs(std::move(previousPrefs_));
    }

    PlayerData* AddPlayer() { return GameObject::Create("PlayerData")->AddComponent<PlayerData>(); }

    AudioSource* Sfx(std::size_t i) const { return sound->SFXSource[i].Get(); }
    // A source the backend has no state for counts as zero. The tally outlasts a clip that ends by
    // itself but starts afresh after Stop, and the tests rely on both.
    int OneShotsOn(const AudioSource* s) const {
        const auto* state = null_->Find(s->Id());
        return state ? state->oneShots : 0;
    }
    float BackEndVolume(const AudioSource* s) const { return null_->Find(s->Id())->volume; }

    NullAudioBackend* null_ = nullptr;
    std::unique_ptr<platform::AudioBackend> previous_;
    std::unique_ptr<platform::PreferenceStore> previousPrefs_;
    SoundManager* sound = nullptr;
    // These initializers run before the constructor body, so the tracks are already registered
    // when sceneBGM is filled from them.
    const AudioClip* mapTrack = AudioClips::Register("test.sound.mapTrack", 60.f);
    const AudioClip* stageTrack = AudioClips::Register("test.sound.stageTrack", 60.f);
    const AudioClip* pop = AudioClips::Register("test.sound.pop", 0.5f);
    const AudioClip* longCall = AudioClips::Register("test.sound.longCall", 10.f);
};

// Which pool sources are already busy, and where the next effect must go.
struct PoolCase {
    std::set<std::size_t> busy;
    std::size_t expected;
};

TEST_F(SoundManagerTest, EffectPlaysOnTheFirstIdleSourceOrOverSourceZeroWhenAllAreBusy) {
    const PoolCase cases[] = {{{}, 0}, {{0}, 1}, {{0, 1}, 2}, {{0, 2}, 1}, {{1}, 0}, {{0, 1, 2}, 0}};
    for (const PoolCase& c : cases) {
        // Stop clears the tallies of the previous case. With {0, 2} busy the pop goes to source 1
        // and the counts are 1, 1, 1; with all three busy it goes over source 0 and they are 2, 1,
        // 1.
        for (auto& s : sound->SFXSource) s->Stop();
        for (std::size_t i : c.busy) Sfx(i)->PlayOneShot(longCall);
        sound->Play(pop);
        for (std::size_t i = 0; i < sound->SFXSource.size(); ++i) {
            const int expected = (c.busy.count(i) ? 1 : 0) + (i == c.expected ? 1 : 0);
            EXPECT_EQ(OneShotsOn(Sfx(i)), expected) << "source " << i << " with " << c.busy.size() << " busy";
        }
    }
}

TEST_F(SoundManagerTest, FinishedEffectFreesItsSourceForTheNextOne) {
    sound->Play(pop);
    sound->Play(pop);
    // 30 frames are 0.5 s, so both pops have ended and source 0 is idle again. The third pop
    // therefore lands there, not on source 2.
    runner.RunFrames(30);  // the pop's length
    sound->Play(pop);
    EXPECT_EQ(OneShotsOn(Sfx(0)), 2);
    EXPECT_EQ(OneShotsOn(Sfx(1)), 1);
    EXPECT_EQ(OneShotsOn(Sfx(2)), 0);
}

TEST_F(SoundManagerTest, MissingEffectsAndNumbersOutsideTheTableAreIgnored) {
    sound->soundClip = {pop, nullptr};
    // The table has two entries: -1 lies below it, 1 holds a null clip, and 2 is the first index
    // past the end.
    for (int id : {-1, 1, 2}) sound->Play(id);
    sound->Play(static_cast<SoundManager::Clip>(nullptr));
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Sfx(i)->isPlaying());
    // Index 0 holds a real clip, which shows that the silence above came from the ids and not from
    // a dead table.
    sound->Play(0);
    EXPECT_TRUE(Sfx(0)->isPlaying());
}

TEST_F(SoundManagerTest, EffectWithoutAnyPoolSourceIsReportedNotPlayed) {
    ExpectErrors();
    // With an empty pool there is no source 0 to fall back on, so the call must end in a single
    // logged error.
    sound->SFXSource.clear();
    sound->Play(pop);
    EXPECT_EQ(platform::Log::ErrorCount(), 1);
}

// The player's switches decide the volumes every frame, whatever was set in between.
struct SwitchCase {
    bool music, effects;
    float musicVolume, effectVolume;
};

TEST_F(SoundManagerTest, PlayerSwitchesOverrideVolumesSetElsewhereOnTheNextFrame) {
    PlayerData* player = AddPlayer();
    const SwitchCase cases[] = {
        {true, true, 0.8f, 0.8f}, {false, true, 0.f, 0.8f}, {true, false, 0.8f, 0.f}, {false, false, 0.f, 0.f}};
    for (const SwitchCase& c : cases) {
        player->IsPlayBGM(c.music);
        player->IsPlaySFX(c.effects);
        // 0.3 is neither of the expected results, 0.8 and 0, so a volume that the frame failed to
        // rewrite cannot pass by chance.
        sound->BGMSource->SetVolume(0.3f);
        for (auto& s : sound->SFXSource) s->SetVolume(0.3f);
        runner.RunFrame();
        EXPECT_FLOAT_EQ(sound->BGMSource->volume(), c.musicVolume);
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_FLOAT_EQ(Sfx(i)->volume(), c.effectVolume);
            EXPECT_FLOAT_EQ(BackEndVolume(Sfx(i)), c.effectVolume);
        }
    }
}

TEST_F(SoundManagerTest, EffectsSwitchedOffStillStartButAreSilent) {
    AddPlayer()->IsPlaySFX(false);
    // The switch reaches the sources during a frame update, so one frame has to run before the
    // effect starts.
    runner.RunFrame();
    sound->Play(pop);
    EXPECT_TRUE(Sfx(0)->isPlaying());
    EXPECT_FLOAT_EQ(BackEndVolume(Sfx(0)), 0.f);
}

TEST_F(SoundManagerTest, WithoutPlayerRecordVolumesAreLeftAlone) {
    sound->BGMSource->SetVolume(0.3f);
    Sfx(1)->SetVolume(0.5f);
    runner.RunFrames(2);
    EXPECT_FLOAT_EQ(sound->BGMSource->volume(), 0.3f);
    EXPECT_FLOAT_EQ(Sfx(1)->volume(), 0.5f);
}

// The ads flag outranks the player's music switch: with the switch on, the music stays at 0 where
// it would otherwise go to 0.8.
TEST_F(SoundManagerTest, AdsTimeSilencesTheMusicWithOrWithoutPlayerRecord) {
    sound->IsAdsTime = true;
    runner.RunFrame();
    EXPECT_FLOAT_EQ(sound->BGMSource->volume(), 0.f);

    AddPlayer()->IsPlayBGM(true);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(sound->BGMSource->volume(), 0.f);
    EXPECT_FLOAT_EQ(Sfx(0)->volume(), 0.8f) << "effects are not held";
}

TEST_F(SoundManagerTest, PlayBGMStartsTheTrackFromTheBeginning) {
    sound->PlayBGM(0);
    // Moves the first track to 1 s, so the zero time checked below proves a restart and not just
    // an untouched clock.
    runner.RunFrames(60);
    sound->PlayBGM(1);
    EXPECT_EQ(sound->BGMSource->clip, stageTrack);
    EXPECT_TRUE(sound->BGMSource->isPlaying());
    EXPECT_EQ(sound->BGMSource->time(), 0.f);
    EXPECT_EQ(null_->Find(sound->BGMSource->Id())->clip, stageTrack->name);
}

TEST_F(SoundManagerTest, PlayBGMOutsideTheTracksLogsThisAndKeepsTheMusicPlaying) {
    ExpectErrors();
    // Starts the last valid track first. Id 2 equals the track count, and both bad ids must be
    // turned down before the source is touched.
    sound->PlayBGM(1);
    for (int id : {2, -1}) {
        sound->PlayBGM(id);
        EXPECT_EQ(platform::Log::LastError(), "this");
        EXPECT_EQ(sound->BGMSource->clip, stageTrack);
        EXPECT_TRUE(sound->BGMSource->isPlaying());
    }
    EXPECT_EQ(platform::Log::ErrorCount(), 2);
}

TEST_F(SoundManagerTest, PlayBGMOfAMissingTrackLeavesTheMusicStopped) {
    sound->sceneBGM[1] = nullptr;
    // Music has to be running first, otherwise the final check would hold even if the null track
    // were ignored.
    sound->PlayBGM(0);
    sound->PlayBGM(1);
    EXPECT_FALSE(sound->BGMSource->isPlaying());
}

TEST_F(SoundManagerTest, PausedMusicResumesWhereItWasHeld) {
    sound->PlayBGM(0);
    runner.RunFrames(60);
    sound->PauseBGM();
    EXPECT_FALSE(sound->BGMSource->isPlaying());
    // Two seconds pass while paused. A clock that kept running would read 3 s after the resume
    // instead of 1 s.
    runner.RunFrames(120);
    sound->ResumeRGM();
    EXPECT_TRUE(sound->BGMSource->isPlaying());
    EXPECT_NEAR(sound->BGMSource->time(), 1.f, 1e-4f);
}

TEST_F(SoundManagerTest, ResumeLeavesMusicThatIsPlayingAlone) {
    sound->PlayBGM(0);
    runner.RunFrames(60);
    sound->ResumeRGM();
    EXPECT_NEAR(sound->BGMSource->time(), 1.f, 1e-4f);
}

TEST_F(SoundManagerTest, NamedClipsCanBeFilledFromTheRegistryByName) {
    std::set<std::string> names;
    // Pointers to members can be compared for equality but have no ordering, so they sit in a
    // vector searched with find and not in a set like the names.
    std::vector<SoundManager::Clip SoundManager::*> fields;
    for (const auto& entry : SoundManager::NamedClips()) {
        EXPECT_TRUE(names.insert(entry.name).second) << entry.name << " twice";
        EXPECT_EQ(std::find(fields.begin(), fields.end(), entry.field), fields.end())
            << entry.name << " shares a field";
        fields.push_back(entry.field);
        sound->*entry.field = AudioClips::Register(entry.name, 0.25f);
    }
    EXPECT_EQ(sound->IntroSFX->name, "IntroSFX");
    EXPECT_EQ(sound->CameraFalsh->name, "CameraFalsh");
    EXPECT_EQ(sound->Bravo->name, "Bravo");
}

}  // namespace
