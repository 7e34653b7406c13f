/*
 * Records what each source last asked for in a map keyed by its id, and holds the one process-wide
 * back end that audio sources call. While nothing is installed, Backend hands out the built-in
 * recorder, so callers need no null check.
 */
#include "platform/audio/AudioBackend.h"

namespace platform {

void NullAudioBackend::Play(ObjectId source, const AudioClip& clip, bool loop, float volume) {
    SourceState& s = sources_[Key(source)];
    s.clip = clip.name;
    s.loop = loop;
    s.paused = false;
    s.playing = true;
    s.volume = volume;
}

void NullAudioBackend::PlayOneShot(ObjectId source, const AudioClip& /*clip*/, float volume, float /*volumeScale*/) {
    // The recorded clip and loop flag stay as they are, because a one-shot plays over the source's
    // own clip.
    SourceState& s = sources_[Key(source)];
    s.playing = true;
    s.volume = volume;
    ++s.oneShots;
}

void NullAudioBackend::SetPaused(ObjectId source, bool paused) { sources_[Key(source)].paused = paused; }

void NullAudioBackend::Stop(ObjectId source) {
    // Indexing creates a default entry for a source not seen before; for a known one, clip, loop
    // and volume survive the stop.
    SourceState& s = sources_[Key(source)];
    s.playing = false;
    s.paused = false;
    s.oneShots = 0;
}

void NullAudioBackend::SetVolume(ObjectId source, float volume) { sources_[Key(source)].volume = volume; }

void NullAudioBackend::Release(ObjectId source) { sources_.erase(Key(source)); }

const NullAudioBackend::SourceState* NullAudioBackend::Find(ObjectId source) const {
    auto it = sources_.find(Key(source));
    return it == sources_.end() ? nullptr : &it->second;
}

namespace Audio {

namespace {
NullAudioBackend& BuiltInNull() {
    static NullAudioBackend backend;
    return backend;
}
std::unique_ptr<AudioBackend>& Installed() {
    static std::unique_ptr<AudioBackend> installed;
    return installed;
}
}  // namespace

AudioBackend& Backend() {
    if (auto& b = Installed()) return *b;
    return BuiltInNull();
}

std::unique_ptr<AudioBackend> SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Moving out leaves the slot null and passes ownership of the old back end to the caller.
    auto previous = std::move(Installed());
    Installed() = std::move(backend);
    return previous;
}

}  // namespace Audio

}  // namespace platform
