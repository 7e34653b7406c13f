/*
 * Plays short synthetic clips through the mixer and checks the output sample by sample, then
 * starts and stops the device layer that drives it. The mixer cases mostly compare a mixed buffer
 * with the same clip played alone on a fresh mixer, which works because a clip's samples depend on
 * nothing but the clip and the rate. Each Mix call moves the voices on, so the order and size of
 * the calls decide which stretch of sound comes back. The device cases put a NullAudioBackend in
 * place first and check by address that starting replaces it and stopping brings it back. They
 * change process-wide state, so set-up and tear-down have to mirror each other.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "CaseNames.h"
#include "platform/log/Log.h"
#include "platform/sdl/SdlAudio.h"

using namespace platform;
using namespace platform::sdl;

namespace {

// Keeps clip lengths whole and buffers small: 0.1 s is 800 frames and 0.05 s is 400.
constexpr int kRate = 8000;

// Sum of squares over [from, to).
double Energy(const std::vector<float>& s, std::size_t from, std::size_t to) {
    // Summed in double, where the square of even the smallest float is not lost, so a result of
    // exactly 0 means silence. A range that runs past the end is cut short there.
    double e = 0.0;
    for (std::size_t i = from; i < to && i < s.size(); ++i) e += double(s[i]) * s[i];
    return e;
}

class SynthMixerTest : public ::testing::Test {
protected:
    // The buffer starts at 9, which lies outside the mixer's output range, so a sample left
    // unwritten shows up as a mismatch instead of passing for silence. The mixer keeps its
    // position between calls: 300 frames and then 500 give frames 0-299 and 300-799.
    std::vector<float> Mix(SynthMixer& mixer, int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames * mixer.channels()), 9.f);
        mixer.Mix(out.data(), frames);
        return out;
    }
    // What one clip alone sounds like on a fresh mixer: the reference the other cases compare to.
    std::vector<float> Alone(const AudioClip& clip, int frames, bool loop = false) {
        // Built anew for each call, so it starts at frame 0 and is untouched by what the test did
        // to mixer_. The rate has to match mixer_'s, or the samples would not line up.
        SynthMixer reference(kRate, 1);
        reference.Play(b_, clip, loop, 1.f);
        return Mix(reference, frames);
    }
    // An ASSERT in here leaves only this helper, so the calling test carries on after a mismatch.
    // The size check comes first because the loop indexes both vectors by the same i.
    static void ExpectSamples(const std::vector<float>& actual, const std::vector<float>& expected, float scale = 1.f) {
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            ASSERT_FLOAT_EQ(actual[i], expected[i] * scale) << "sample " << i;
    }
    static bool Silent(const std::vector<float>& s) {
        return std::all_of(s.begin(), s.end(), [](float v) { return v == 0.f; });
    }

    // Mono, so an index into the output is also a frame number.
    SynthMixer mixer_{kRate, 1};
    ObjectId a_{1, 1};
    ObjectId b_{2, 1};
    AudioClip blip_{"test.Blip", 0.1f};     // 800 frames
    AudioClip chirp_{"test.Chirp", 0.05f};  // 400 frames
};

TEST_F(SynthMixerTest, OneShotSoundsForTheClipsLengthThenIsSilent) {
    mixer_.PlayOneShot(a_, blip_, 1.f, 1.f);
    // Runs 200 frames past the clip's end, so the sound and the silence after it land in one
    // buffer.
    std::vector<float> out = Mix(mixer_, 1000);
    EXPECT_GT(Energy(out, 0, 400), 0.0);
    // The last 80 frames must still be audible, which catches a voice that ends early.
    EXPECT_GT(Energy(out, 720, 800), 0.0);
    EXPECT_EQ(Energy(out, 800, 1000), 0.0);
    for (float s : out) EXPECT_LE(std::abs(s), 1.f);
    EXPECT_EQ(mixer_.VoiceCount(), 0u);
    EXPECT_TRUE(Silent(Mix(mixer_, 100)));
}

TEST_F(SynthMixerTest, SameClipAlwaysSynthesisesTheSameSoundAndNamesDiffer) {
    Tone first = SynthesizeTone(blip_, kRate);
    EXPECT_EQ(first.samples, SynthesizeTone(blip_, kRate).samples);
    EXPECT_EQ(first.clipFrames, 800);
    // Length and rate are the same as for the first tone, so only the name can account for the
    // difference.
    EXPECT_NE(first.samples, SynthesizeTone({"test.Other", 0.1f}, kRate).samples);
}

// A loop starts over at the clip's length, and with zero frames there is nothing to start over.
// Such a clip must therefore be turned away when it is played, not when it is mixed.
TEST_F(SynthMixerTest, ClipWithoutLengthAddsNoVoiceEvenWhenLooping) {
    AudioClip empty{"test.Empty", 0.f};
    mixer_.Play(a_, empty, true, 1.f);
    mixer_.PlayOneShot(a_, empty, 1.f, 1.f);
    EXPECT_EQ(mixer_.VoiceCount(), 0u);
    EXPECT_TRUE(Silent(Mix(mixer_, 100)));
}

TEST_F(SynthMixerTest, PlayReplacesTheSourcesOwnClip) {
    mixer_.Play(b_, blip_, false, 1.f);
    // Moves the first clip on, so the comparison below also shows that its replacement begins at
    // its own frame 0.
    Mix(mixer_, 100);
    mixer_.Play(b_, chirp_, false, 1.f);
    EXPECT_EQ(mixer_.VoiceCount(), 1u);
    // 600 frames reach beyond the 400 of the new clip. The old one would have had 700 left, so if
    // it were still playing it would be heard in frames 400-599.
    ExpectSamples(Mix(mixer_, 600), Alone(chirp_, 600));
}

TEST_F(SynthMixerTest, OneShotsMixOverTheOwnClipAndPlayKeepsThem) {
    mixer_.Play(b_, blip_, false, 1.f);
    mixer_.PlayOneShot(b_, chirp_, 1.f, 1.f);
    mixer_.Play(b_, blip_, false, 1.f);  // restarts the own clip, the one-shot goes on
    std::vector<float> out = Mix(mixer_, 900);
    std::vector<float> blip = Alone(blip_, 900);
    std::vector<float> chirp = Alone(chirp_, 900);
    // The plain sum holds only while it stays within the output range, since the mixer clips
    // beyond that. From frame 400 the one-shot adds nothing, and from 800 both are silent.
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], blip[i] + chirp[i]) << "sample " << i;
}

TEST_F(SynthMixerTest, LoopingClipWrapsAtItsLength) {
    mixer_.Play(b_, chirp_, true, 1.f);
    std::vector<float> out = Mix(mixer_, 1000);
    std::vector<float> once = Alone(chirp_, 400);
    // 1000 frames are two and a half passes: frame 950, for example, must equal frame 150 of the
    // first.
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], once[i % 400]) << "sample " << i;
    EXPECT_EQ(mixer_.VoiceCount(), 1u);
}

TEST_F(SynthMixerTest, MusicRepeatsItsPhraseForTheWholeClipLength) {
    AudioClip music{"BGM_Test", 60.f};
    Tone tone = SynthesizeTone(music, kRate);
    EXPECT_EQ(tone.clipFrames, 60 * kRate);
    ASSERT_FALSE(tone.samples.empty());
    // The tone stores one phrase rather than the 480000 frames of the whole minute, while
    // clipFrames still gives the full length.
    EXPECT_LT(tone.samples.size(), std::size_t(tone.clipFrames));
    EXPECT_GT(Energy(tone.samples, 0, tone.samples.size()), 0.0);

    // Not looping, so the repeat below comes from the phrase inside the clip and not from the clip
    // starting over.
    mixer_.Play(b_, music, false, 1.f);
    std::vector<float> out = Mix(mixer_, static_cast<int>(tone.samples.size()) + 100);
    // The 100 frames after the end of the phrase must be its first 100 again, and the voice stays
    // alive because the clip's own length has not run out.
    for (std::size_t i = 0; i < 100; ++i) ASSERT_FLOAT_EQ(out[tone.samples.size() + i], tone.samples[i]);
    EXPECT_EQ(mixer_.VoiceCount(), 1u);
}

TEST_F(SynthMixerTest, PauseHoldsThePositionAndOneShotsStartedWhilePaused) {
    mixer_.Play(b_, blip_, false, 1.f);
    std::vector<float> before = Mix(mixer_, 300);
    mixer_.SetPaused(b_, true);
    mixer_.PlayOneShot(b_, chirp_, 1.f, 1.f);
    // These 200 frames must not count for either voice. The clip stays at frame 300 and the new
    // one-shot at frame 0.
    EXPECT_TRUE(Silent(Mix(mixer_, 200)));
    mixer_.SetPaused(b_, false);
    std::vector<float> after = Mix(mixer_, 500);

    std::vector<float> blip = Alone(blip_, 800);
    std::vector<float> chirp = Alone(chirp_, 500);
    for (std::size_t i = 0; i < 300; ++i) ASSERT_FLOAT_EQ(before[i], blip[i]);
    // Frame 10 after the pause is frame 310 of the clip plus frame 10 of the one-shot.
    for (std::size_t i = 0; i < 500; ++i) ASSERT_FLOAT_EQ(after[i], blip[300 + i] + chirp[i]) << "sample " << i;
}

TEST_F(SynthMixerTest, StopSilencesEveryVoiceOfThatSourceOnly) {
    mixer_.Play(a_, blip_, true, 1.f);
    mixer_.PlayOneShot(a_, chirp_, 1.f, 1.f);
    mixer_.Play(b_, blip_, false, 1.f);
    mixer_.Stop(a_);
    // Both the looping clip and the one-shot of a_ are gone at once, before any mixing, and only
    // b_'s voice is left.
    EXPECT_EQ(mixer_.VoiceCount(), 1u);
    ExpectSamples(Mix(mixer_, 900), Alone(blip_, 900));
}

// The expected gain is the source's volume times the one-shot's own scale, where a later SetVolume
// replaces the volume but not the scale. ScaledOneShot gives 0.5 * 0.5 = 0.25; setting the volume
// to 1 while it plays gives 1 * 0.5 = 0.5.
struct VolumeCase {
    const char* name;
    float playVolume;
    float oneShotScale;
    float setVolume;  // negative: not changed afterwards
    float expectedGain;
};

// Joins the mixer fixture with WithParamInterface, because TestWithParam would bring in a second
// ::testing::Test base.
class SynthMixerVolumeTest : public SynthMixerTest, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(SynthMixerVolumeTest, VolumeScalesTheVoices) {
    const VolumeCase& c = GetParam();
    mixer_.PlayOneShot(b_, blip_, c.playVolume, c.oneShotScale);
    // Zero is a real volume, used by the Muted case, so only negative values skip the call. It
    // comes after the one-shot has started, so the change has to reach a voice already playing.
    if (c.setVolume >= 0.f) mixer_.SetVolume(b_, c.setVolume);
    ExpectSamples(Mix(mixer_, 800), Alone(blip_, 800), c.expectedGain);
}

FB_PRINT_CASES_BY(VolumeCase, name)
INSTANTIATE_TEST_SUITE_P(Cases, SynthMixerVolumeTest,
                         ::testing::Values(VolumeCase{"Half", 0.5f, 1.f, -1.f, 0.5f},
                                           VolumeCase{"ScaledOneShot", 0.5f, 0.5f, -1.f, 0.25f},
                                           VolumeCase{"SetWhilePlayingKeepsTheScale", 0.5f, 0.5f, 1.f, 0.5f},
                                           VolumeCase{"Muted", 1.f, 1.f, 0.f, 0.f}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(SynthMixerTest, ReleaseDropsTheSourceAndItsVoices) {
    mixer_.Play(a_, blip_, true, 1.f);
    // Paused before the release, so a pause that outlived the source would silence the one-shot
    // played further down.
    mixer_.SetPaused(a_, true);
    EXPECT_TRUE(mixer_.Knows(a_));
    mixer_.Release(a_);
    EXPECT_FALSE(mixer_.Knows(a_));
    EXPECT_EQ(mixer_.VoiceCount(), 0u);
    // A new source in the same slot starts unpaused.
    mixer_.PlayOneShot(a_, blip_, 1.f, 1.f);
    EXPECT_FALSE(Silent(Mix(mixer_, 100)));
    mixer_.Release(ObjectId{99, 3});  // never heard of: nothing happens
}

TEST_F(SynthMixerTest, StereoAndInt16OutputCarryTheSameMix) {
    SynthMixer stereo(kRate, 2);
    stereo.PlayOneShot(a_, blip_, 1.f, 1.f);
    std::vector<float> frames = Mix(stereo, 800);
    std::vector<float> mono = Alone(blip_, 800);
    // Stereo samples are interleaved: frame i sits at 2 * i and 2 * i + 1, and both channels carry
    // the mono signal.
    for (std::size_t i = 0; i < 800; ++i) {
        ASSERT_FLOAT_EQ(frames[2 * i], mono[i]);
        ASSERT_FLOAT_EQ(frames[2 * i + 1], mono[i]);
    }

    SynthMixer ints(kRate, 1);
    ints.PlayOneShot(a_, blip_, 1.f, 1.f);
    // Filled with a non-zero value so that samples the mixer does not write are not taken for
    // silence.
    std::vector<std::int16_t> pcm(800, 1234);
    ints.Mix(pcm.data(), 800);
    // Full scale is 32767, so 0.5 becomes 16383.5. The tolerance of 1 accepts either way of
    // turning that into an integer.
    for (std::size_t i = 0; i < 800; ++i) ASSERT_NEAR(pcm[i], mono[i] * 32767.f, 1.f) << "sample " << i;
}

TEST_F(SynthMixerTest, LoudMixIsClippedToTheOutputRange) {
    // Forty sources play the same clip in step, so the sum is forty times one voice and any sample
    // above 0.025 goes past the limit.
    for (std::uint32_t i = 0; i < 40; ++i) mixer_.PlayOneShot(ObjectId{10 + i, 1}, blip_, 1.f, 1.f);
    std::vector<float> out = Mix(mixer_, 800);
    EXPECT_EQ(*std::max_element(out.begin(), out.end()), 1.f);
    EXPECT_EQ(*std::min_element(out.begin(), out.end()), -1.f);

    // The first forty voices ended with the 800 frames above, so the integer case has to start its
    // own.
    for (std::uint32_t i = 0; i < 40; ++i) mixer_.PlayOneShot(ObjectId{10 + i, 1}, blip_, 1.f, 1.f);
    std::vector<std::int16_t> pcm(800);
    mixer_.Mix(pcm.data(), 800);
    EXPECT_EQ(*std::max_element(pcm.begin(), pcm.end()), 32767);
    // The range is symmetric: -1 maps to -32767, and -32768 is not used.
    EXPECT_EQ(*std::min_element(pcm.begin(), pcm.end()), -32767);
}

// The device, with SDL's dummy driver so it runs without a sound card.
class SdlAudioDeviceTest : public ::testing::Test {
protected:
    // The driver has to be chosen before audio starts, as SDL reads the variable when its audio is
    // initialised. The error count is only noted here, not reset, so the tests compare against
    // this starting value.
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        Log::SetQuiet(true);
        errorsBefore_ = Log::ErrorCount();
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, since afterwards Audio owns the object and the tests need its
        // address.
        installed_ = backend.get();
        outer_ = Audio::SetBackend(std::move(backend));
    }
    void TearDown() override {
        // Stopping comes first because it puts back the back end it took over from, here the null
        // one. In the other order, stopping a running device would displace the outer back end
        // just restored.
        StopAudio();
        Audio::SetBackend(std::move(outer_));
        Log::SetQuiet(false);
    }

    int errorsBefore_ = 0;
    // Not owned, and only compared by address.
    NullAudioBackend* installed_ = nullptr;
    std::unique_ptr<AudioBackend> outer_;
};

TEST_F(SdlAudioDeviceTest, DummyDriverIsNoSoundDeviceAndLeavesTheBackEndAlone) {
    EXPECT_FALSE(StartAudio());
    EXPECT_FALSE(AudioRunning());
    EXPECT_EQ(&Audio::Backend(), installed_);
    // Stopping without a successful start must leave the current back end in place.
    StopAudio();
    EXPECT_EQ(&Audio::Backend(), installed_);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore_);
}

TEST_F(SdlAudioDeviceTest, OpenDeviceTakesOverAndStopAudioRestoresThePreviousBackEnd) {
    ASSERT_TRUE(StartAudioOnAnyDriver());
    EXPECT_TRUE(AudioRunning());
    // A second start reports success without stacking up: the single StopAudio below must lead
    // straight back to installed_.
    EXPECT_TRUE(StartAudioOnAnyDriver());  // already on
    // Used only up to StopAudio, which takes this back end out again.
    AudioBackend& sdl = Audio::Backend();
    EXPECT_NE(&sdl, installed_);

    // The device's thread mixes while these calls come in.
    AudioClip clip{"test.Device", 0.05f};
    AudioClip music{"BGM_Device", 2.f};
    sdl.Play(ObjectId{1, 1}, music, true, 0.5f);
    for (std::uint32_t i = 0; i < 20; ++i) {
        sdl.PlayOneShot(ObjectId{2, 1}, clip, 1.f, 0.5f);
        // The volume switches between 0.8 and 0.2 while the pause is set in every third round (0,
        // 3, 6 and so on), so the two settings change in varying combinations.
        sdl.SetVolume(ObjectId{1, 1}, i % 2 ? 0.2f : 0.8f);
        sdl.SetPaused(ObjectId{1, 1}, i % 3 == 0);
        // Spreads the calls over at least 40 ms, giving the device's thread time to mix in
        // between.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    sdl.Stop(ObjectId{2, 1});
    sdl.Release(ObjectId{1, 1});

    StopAudio();
    EXPECT_FALSE(AudioRunning());
    EXPECT_EQ(&Audio::Backend(), installed_);
    StopAudio();  // already off
    EXPECT_EQ(&Audio::Backend(), installed_);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore_);
}

TEST_F(SdlAudioDeviceTest, UnknownDriverStartsSilentlyWithoutError) {
    // Replaces the driver chosen in SetUp; the next test's SetUp sets it back.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(StartAudio());
    EXPECT_EQ(&Audio::Backend(), installed_);
    EXPECT_EQ(Log::ErrorCount(), errorsBefore_);
}

}  // namespace
