/*
 * Tracks playback purely from clock readings: a voice stores its start time, and whether it still
 * sounds is worked out when asked. Nothing runs per frame, so finished voices are dropped only
 * when Play, PlayOneShot or Pause is called. Pausing freezes the reading at pausedAt_, and
 * resuming shifts the starts. Changes are passed on to the back end, whose answer is never needed.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioBackend.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

namespace {
// Frame times are sums of 1/60 s steps; this keeps float noise from adding a frame to a clip.
constexpr double kEndTolerance = 1e-6;
}  // namespace

double AudioSource::Now() const { return Engine::Current().clock().unscaledTime(); }

double AudioSource::Elapsed(const Voice& v) const { return (paused_ ? pausedAt_ : Now()) - v.start; }

// A looping voice never ends by itself, even with length 0. A 0.5 s one-shot counts as over from
// just under 0.5 s, by the tolerance.
bool AudioSource::Sounding(const Voice& v, bool looping) const {
    return looping || Elapsed(v) + kEndTolerance < static_cast<double>(v.clip->length);
}

void AudioSource::DropFinished() {
    if (hasMain_ && !Sounding(main_, mainLoop_)) hasMain_ = false;
    std::erase_if(oneShots_, [&](const Voice& v) { return !Sounding(v, false); });
}

void AudioSource::SendVolume() { Audio::Backend().SetVolume(Id(), mute_ ? 0.f : volume_); }

void AudioSource::SetVolume(float value) {
    value = Mathf::Clamp(value, 0.f, 1.f);
    if (value == volume_) return;
    volume_ = value;
    SendVolume();
}

void AudioSource::SetMute(bool value) {
    if (value == mute_) return;
    mute_ = value;
    SendVolume();
}

bool AudioSource::isPlaying() const {
    if (paused_) return false;
    if (hasMain_ && Sounding(main_, mainLoop_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& v) { return Sounding(v, false); });
}

float AudioSource::time() const {
    if (!hasMain_ || !Sounding(main_, mainLoop_)) return 0.f;
    double t = Elapsed(main_);
    double length = main_.clip->length;
    // Elapsed time keeps growing over the rounds, so 5 s into a 2 s loop gives 1 s. Length 0 is
    // handled apart because fmod by zero gives NaN.
    if (mainLoop_) t = length > 0.0 ? std::fmod(t, length) : 0.0;
    return static_cast<float>(t);
}

void AudioSource::Play() {
    if (!clip) return;
    if (paused_) {
        UnPause();
        // A held own clip just carries on. If only one-shots were held, they resume and the own
        // clip starts below.
        if (hasMain_) return;
    }
    DropFinished();
    hasMain_ = true;
    main_ = {clip, Now()};
    mainLoop_ = loop;
    Audio::Backend().Play(Id(), *clip, loop, mute_ ? 0.f : volume_);
}

void AudioSource::PlayOneShot(const AudioClip* oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Error("AudioSource '" + name() + "': PlayOneShot without a clip");
        return;
    }
    // Clears ended voices so the list does not grow with every one-shot. Started at 4 s on a
    // source paused at 2 s, the new voice gets start 2, and resuming at 5 s moves it to 5, so it
    // plays in full.
    DropFinished();
    // A one-shot started while paused is held with the rest.
    oneShots_.push_back({oneShot, paused_ ? pausedAt_ : Now()});
    Audio::Backend().PlayOneShot(Id(), *oneShot, mute_ ? 0.f : volume_, volumeScale);
}

void AudioSource::Pause() {
    if (paused_) return;
    // Must precede the emptiness test, or a source whose clips have all ended would become paused.
    DropFinished();
    if (!hasMain_ && oneShots_.empty()) return;
    pausedAt_ = Now();
    paused_ = true;
    Audio::Backend().SetPaused(Id(), true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    // Shifting each start by the pause keeps its position: start 1, paused at 2 and resumed at 5
    // gives start 4, still 1 s in.
    const double held = Now() - pausedAt_;
    main_.start += held;
    for (Voice& v : oneShots_) v.start += held;
    paused_ = false;
    Audio::Backend().SetPaused(Id(), false);
}

void AudioSource::Stop() {
    hasMain_ = false;
    oneShots_.clear();
    paused_ = false;
    Audio::Backend().Stop(Id());
}

// In the destructor rather than OnDestroy, which a component that never woke does not get.
AudioSource::~AudioSource() {
    // Stop goes before Release, since a later call could make the back end create an entry for
    // this source again, as the null one does.
    Audio::Backend().Stop(Id());
    Audio::Backend().Release(Id());
}

}  // namespace platform
