/*
 * Checks how an AudioSource keeps time and what it tells the back end, on a simulated clock. Each
 * fixture test sets up a source, lets the Runner move time on by 1/60 s a frame, then asks the
 * source for isPlaying and time or looks up its Id in the NullAudioBackend. The back end is shared
 * by the whole process, so SetUp swaps it in and TearDown puts the earlier one back. The
 * AudioClips tests at the end use the clip registry alone.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/loop/Runner.h"

using namespace platform;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto backend = std::make_unique<NullAudioBackend>();
        // Taken before the move, which leaves backend empty. Audio owns the object from then on,
        // so null_ is good only until TearDown.
        null_ = backend.get();
        previous_ = Audio::SetBackend(std::move(backend));
        source_ = GameObject::Create("Speaker")->AddComponent<AudioSource>();
    }
    void TearDown() override { Audio::SetBackend(std::move(previous_)); }

    // Declared before the runner, which refers to it, and so destroyed after it.
    Engine engine_;
    Runner runner_{engine_};
    NullAudioBackend* null_ = nullptr;
    std::unique_ptr<AudioBackend> previous_;
    AudioSource* source_ = nullptr;
    // 30 frames of the simulated clock.
    const AudioClip* halfSecond_ = AudioClips::Register("test.halfSecond", 0.5f);
    const AudioClip* oneSecond_ = AudioClips::Register("test.oneSecond", 1.f);
};

TEST_F(AudioSourceTest, ClipThatDoesNotLoopStopsPlayingAfterItsLength) {
    source_->clip = halfSecond_;
    source_->Play();
    // 29 frames are 0.483 s; the 30th reaches the clip's 0.5 s, and time then reads 0 and not the
    // length.
    runner_.RunFrames(29);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 29.f / 60.f, 1e-4f);
    runner_.RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.f);
}

TEST_F(AudioSourceTest, LoopingClipKeepsPlayingAndItsTimeWraps) {
    source_->clip = halfSecond_;
    source_->loop = true;
    source_->Play();
    // 45 frames are 0.75 s, one full round of 0.5 s and 0.25 s into the next.
    runner_.RunFrames(45);
    EXPECT_TRUE(source_->isPlaying());
    EXPECT_NEAR(source_->time(), 0.25f, 1e-4f);
}

TEST_F(AudioSourceTest, PlayWhilePlayingStartsTheClipAgain) {
    source_->clip = halfSecond_;
    source_->Play();
    runner_.RunFrames(20);
    // Without a fresh start the clip would end 10 frames from here; it has to last another 30.
    source_->Play();
    runner_.RunFrames(29);
    EXPECT_TRUE(source_->isPlaying());
    runner_.RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());
}

// Half a second in, the source is held for two seconds and then let go again, either way.
TEST_F(AudioSourceTest, PausedSourceHoldsItsPlaceUntilUnPausedOrPlayed) {
    for (bool resumeWithPlay : {false, true}) {
        SCOPED_TRACE(resumeWithPlay ? "Play" : "UnPause");
        source_->clip = oneSecond_;
        source_->Play();
        runner_.RunFrames(30);
        source_->Pause();
        EXPECT_FALSE(source_->isPlaying());
        // Two seconds are longer than the clip, so a source that went on counting would have ended
        // by now.
        runner_.RunFrames(120);
        EXPECT_NEAR(source_->time(), 0.5f, 1e-4f);

        // Unlike Play on a playing source, Play on a paused one goes on from its place: 30 frames
        // are left, not 60.
        if (resumeWithPlay)
            source_->Play();
        else
            source_->UnPause();
        EXPECT_TRUE(source_->isPlaying());
        runner_.RunFrames(29);
        EXPECT_TRUE(source_->isPlaying());
        runner_.RunFrames(1);
        EXPECT_FALSE(source_->isPlaying());
    }
}

TEST_F(AudioSourceTest, OneShotsKeepTheSourcePlayingUntilTheLastOneEnds) {
    source_->PlayOneShot(halfSecond_);
    runner_.RunFrames(15);
    source_->PlayOneShot(halfSecond_);  // ends 15 frames after the first
    // The second one-shot began at frame 15 and ends at 45; this is frame 44, long after the first
    // ended at 30.
    runner_.RunFrames(29);
    EXPECT_TRUE(source_->isPlaying());
    runner_.RunFrames(1);
    EXPECT_FALSE(source_->isPlaying());
    EXPECT_EQ(source_->time(), 0.f) << "one-shots are not the source's own clip";
}

TEST_F(AudioSourceTest, StopEndsTheClipAndEveryOneShot) {
    source_->clip = oneSecond_;
    source_->loop = true;
    source_->Play();
    source_->PlayOneShot(oneSecond_);
    source_->Stop();
    EXPECT_FALSE(source_->isPlaying());
    ASSERT_NE(null_->Find(source_->Id()), nullptr);
    EXPECT_FALSE(null_->Find(source_->Id())->playing);
}

TEST_F(AudioSourceTest, SourceWithoutClipIgnoresPlayAndReportsAMissingOneShot) {
    Log::SetQuiet(true);
    // This fixture does not reset the count, so the checks are made against its value here.
    const int errors = Log::ErrorCount();
    source_->Play();
    EXPECT_EQ(Log::ErrorCount(), errors);
    source_->PlayOneShot(nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_FALSE(source_->isPlaying());
    Log::SetQuiet(false);
}

TEST_F(AudioSourceTest, VolumeReachesTheBackEndAtOnceAndMuteSilencesIt) {
    source_->clip = oneSecond_;
    source_->Play();
    source_->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(null_->Find(source_->Id())->volume, 0.8f);
    source_->SetMute(true);
    EXPECT_FLOAT_EQ(null_->Find(source_->Id())->volume, 0.f);
    EXPECT_FLOAT_EQ(source_->volume(), 0.8f) << "mute keeps the volume for later";
    source_->SetMute(false);
    // Out of range on purpose: the back end has to get 1, not 3.
    source_->SetVolume(3.f);
    EXPECT_FLOAT_EQ(null_->Find(source_->Id())->volume, 1.f);
}

TEST_F(AudioSourceTest, DestroyedSourceIsReleasedFromTheBackEnd) {
    source_->clip = oneSecond_;
    source_->Play();
    // Copied now, because the source is gone once the frame below has run.
    const ObjectId id = source_->Id();
    Destroy(&source_->gameObject());
    runner_.RunFrame();
    EXPECT_EQ(null_->Find(id), nullptr);
}

TEST(AudioClips, RegisteringANameAgainKeepsTheClipAndChangesItsLength) {
    const AudioClip* first = AudioClips::Register("test.again", 1.f);
    const AudioClip* second = AudioClips::Register("test.again", 2.f);
    // The same object, so whoever holds the first pointer sees the new length too.
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->length, 2.f);
    EXPECT_EQ(AudioClips::Find("test.again"), first);
}

TEST(AudioClips, UnknownNameOrNegativeLengthIsReported) {
    Log::SetQuiet(true);
    const int errors = Log::ErrorCount();
    // Find stays silent about an unknown name, while Get counts an error. A negative length is
    // reported as well, but still gives a clip, of length 0.
    EXPECT_EQ(AudioClips::Find("test.neverRegistered"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors);
    EXPECT_EQ(AudioClips::Get("test.neverRegistered"), nullptr);
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(AudioClips::Register("test.negative", -1.f)->length, 0.f);
    EXPECT_EQ(Log::ErrorCount(), errors + 2);
    Log::SetQuiet(false);
}

}  // namespace
