#pragma once
// A clip is data: a name and a length. The game ships no sound files; the headless build only
// needs to know how long a clip lasts, and a back end that makes sound works from the same data.
#include <string>

namespace platform {

struct AudioClip {
    std::string name;
    float length = 0.f;  // seconds
};

// The process-wide table of clips by name. Clips are never removed, so a pointer handed out
// stays valid for the whole run.
namespace AudioClips {
// Adds a clip, or changes the length of the one already registered under that name (the pointer
// stays the same). A negative length is logged and taken as 0.
const AudioClip* Register(const std::string& name, float length);
// The clip of that name, or null (and an error in the log) when none is registered.
const AudioClip* Get(const std::string& name);
// The clip of that name, or null; quiet, for callers that treat a missing clip as normal.
const AudioClip* Find(const std::string& name);
}  // namespace AudioClips

}  // namespace platform
