#pragma once
// The desktop sound: an SDL audio device fed by our own synthesiser. The game ships no sound
// files, so every clip is a short tone made from its name and length the first time it plays.
// No SDL type appears here: the mixer is plain C++ and runs without a device in tests.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform::sdl {

// Opens the default audio device and makes it the back end every audio source talks to; the
// back end that was installed before is kept for StopAudio. True when sound is on (also when it
// already was). With no usable device (none at all, or only SDL's silent dummy driver) it logs
// one line, leaves the current back end in place and returns false: the game runs silently.
bool StartAudio();
// Like StartAudio, but also takes the dummy driver's silent device, so tests can run the whole
// path, audio thread included, on a machine without a sound card.
bool StartAudioOnAnyDriver();
// Closes the device and puts the back end from before StartAudio back. Nothing happens when
// sound is off.
void StopAudio();
// True between a successful StartAudio and StopAudio.
bool AudioRunning();

// A clip's sound as mono samples at one rate. Effects hold exactly the clip's length; music holds
// one phrase that the voice repeats until the clip's length is reached.
struct Tone {
    std::vector<float> samples;
    std::int64_t clipFrames = 0;  // how long a voice of this clip plays before it ends or loops
};

// Synthesises a clip: the same name, length and rate always give the same samples. Clips whose
// name starts with "BGM_" are music (a soft arpeggio over a chord progression); the rest are
// short pitched blips.
Tone SynthesizeTone(const AudioClip& clip, int sampleRate);

// Mixes the voices of every source into interleaved frames. The control calls come from the game
// thread and Mix from the device's thread; one mutex guards the voices, and Mix neither allocates
// nor frees.
class SynthMixer final : public AudioBackend {
public:
    // sampleRate and channels are taken as at least 1.
    SynthMixer(int sampleRate, int channels);

    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }

    void Play(ObjectId source, const AudioClip& clip, bool loop, float volume) override;
    void PlayOneShot(ObjectId source, const AudioClip& clip, float volume, float volumeScale) override;
    void SetPaused(ObjectId source, bool paused) override;
    void Stop(ObjectId source) override;
    void SetVolume(ObjectId source, float volume) override;
    void Release(ObjectId source) override;

    // Writes frames × channels samples (every channel carries the same mono mix), within -1..1.
    void Mix(float* out, int frames);
    void Mix(std::int16_t* out, int frames);

    // Voices still to sound, paused ones included.
    std::size_t VoiceCount() const;
    // Whether anything is kept for the source (false once it is released).
    bool Knows(ObjectId source) const;
    // The tone a clip plays with, synthesised on first use and kept for the mixer's life.
    std::shared_ptr<const Tone> ToneFor(const AudioClip& clip);

private:
    struct Voice {
        std::uint64_t source = 0;
        std::shared_ptr<const Tone> tone;
        std::int64_t position = 0;  // frames into the clip
        std::size_t samplePos = 0;  // index into tone->samples
        bool loop = false;
        bool main = false;  // the source's own clip, which Play replaces
        float volumeScale = 1.f;
        float volume = 1.f;
        bool paused = false;
    };
    struct SourceState {
        float volume = 1.f;
        bool paused = false;
    };

    static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
    void AddVoice(ObjectId source, const AudioClip& clip, bool loop, bool main, float volume, float volumeScale);
    // Adds the mix of the next frames into a mono buffer and advances the voices.
    void MixMono(float* mono, int frames);

    int sampleRate_;
    int channels_;

    mutable std::mutex mutex_;  // voices_ and sources_
    std::vector<Voice> voices_;
    std::map<std::uint64_t, SourceState> sources_;

    std::mutex tonesMutex_;  // tones_; never taken by Mix
    std::map<std::pair<std::string, std::int64_t>, std::shared_ptr<const Tone>> tones_;
};

}  // namespace platform::sdl
