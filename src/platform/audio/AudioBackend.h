#pragma once
// What an audio source asks of whatever makes the sound. The source keeps its own playback
// state on the game clock, so the back end never reports back: headless runs and the window
// agree on when a clip ends.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/core/Object.h"

namespace platform {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // The source's own clip from the start, replacing what that clip was playing.
    virtual void Play(ObjectId source, const AudioClip& clip, bool loop, float volume) = 0;
    // One more voice on the source, mixed over what it already plays; volumeScale scales the
    // source volume for this voice only.
    virtual void PlayOneShot(ObjectId source, const AudioClip& clip, float volume, float volumeScale) = 0;
    // Holds or resumes every voice of the source.
    virtual void SetPaused(ObjectId source, bool paused) = 0;
    // Silences every voice of the source.
    virtual void Stop(ObjectId source) = 0;
    // Applies to every voice of the source, also to those already playing.
    virtual void SetVolume(ObjectId source, float volume) = 0;
    // The source is gone: drop whatever is kept for it.
    virtual void Release(ObjectId source) = 0;
};

// The headless back end: plays nothing and only remembers what each source asked for.
class NullAudioBackend final : public AudioBackend {
public:
    struct SourceState {
        std::string clip;  // the source's own clip, empty when none was played
        bool loop = false;
        bool paused = false;
        bool playing = false;  // Play or PlayOneShot since the last Stop; ends only by Stop
        float volume = 1.f;
        int oneShots = 0;  // one-shots started since the last Stop
    };

    void Play(ObjectId source, const AudioClip& clip, bool loop, float volume) override;
    void PlayOneShot(ObjectId source, const AudioClip& clip, float volume, float volumeScale) override;
    void SetPaused(ObjectId source, bool paused) override;
    void Stop(ObjectId source) override;
    void SetVolume(ObjectId source, float volume) override;
    void Release(ObjectId source) override;

    // What the source last asked for, or null for a source it never heard of or released.
    const SourceState* Find(ObjectId source) const;

private:
    static std::uint64_t Key(ObjectId id) { return (std::uint64_t(id.slot) << 32) | id.generation; }
    std::map<std::uint64_t, SourceState> sources_;
};

namespace Audio {
// The back end every audio source talks to; the null back end until one is set.
AudioBackend& Backend();
// Installs a back end (null puts the null back end back) and returns the previous one, if it
// was not the built-in null back end.
std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend);
}  // namespace Audio

}  // namespace platform
