/*
 * Keeps clips in a process-wide table by name, with Get being Find plus an error log. Registering
 * a name again rewrites the same object, so a source already playing that clip sees the new length
 * at its next check.
 */
#include "platform/audio/AudioClip.h"

#include <map>
#include <memory>

#include "platform/log/Log.h"

namespace platform::AudioClips {

namespace {
std::map<std::string, std::unique_ptr<AudioClip>>& Table() {
    static std::map<std::string, std::unique_ptr<AudioClip>> table;
    return table;
}
}  // namespace

const AudioClip* Register(const std::string& name, float length) {
    // The negated comparison also catches NaN, which fails every ordering test.
    if (!(length >= 0.f)) {
        Log::Error("AudioClips: clip '" + name + "' has length " + std::to_string(length) + "; using 0");
        length = 0.f;
    }
    auto& slot = Table()[name];
    if (!slot) slot = std::make_unique<AudioClip>();
    slot->name = name;
    slot->length = length;
    return slot.get();
}

const AudioClip* Find(const std::string& name) {
    auto it = Table().find(name);
    return it == Table().end() ? nullptr : it->second.get();
}

const AudioClip* Get(const std::string& name) {
    const AudioClip* clip = Find(name);
    if (!clip) Log::Error("AudioClips: no clip named '" + name + "'");
    return clip;
}

}  // namespace platform::AudioClips
