#pragma once
// Animation clips as data: a length, keyed properties of the animated object or of a child
// (reached by a path of child names, "Panel/Glow"), and timed events that call handlers by name.
// Clips are written with a small builder:
//
//   Clip("Open", 0.5f)
//       .Key(0.f, KeyScale(0.f)).Key(0.3f, KeyScale(1.1f)).Key(0.5f, KeyScale(1.f))
//       .Key("Glow", 0.2f, KeyActive(true))
//       .Event(0.3f, "SceneChange");
//
// Keys of one property are joined by straight lines; the active flag switches at its keys.
#include <string>
#include <vector>

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Math.h"

namespace platform {

class GameObject;

struct AnimationEvent {
    float time = 0.f;
    std::string functionName;
    int intParameter = 0;
    float floatParameter = 0.f;
    std::string stringParameter;
};

// The animatable values; a vector value is keyed as one channel per component. Positions and
// scales are local, the rotation is the local z-rotation in degrees, the colour is the tint of
// the object's SpriteRenderer, and Active is the object's active flag (1 or 0).
// clang-format off
enum class ClipChannel {
    PositionX, PositionY, PositionZ,
    ScaleX, ScaleY, ScaleZ,
    RotationZ,
    ColorR, ColorG, ColorB, ColorA,
    Active,
};
// clang-format on

struct ClipTrack {
    std::string path;  // empty: the animated object itself
    ClipChannel channel = ClipChannel::PositionX;
    AnimationCurve curve;
};

// Key values for the builder.
struct KeyPosition {
    Vector3 value;
    KeyPosition(float x, float y, float z = 0.f) : value(x, y, z) {}
    explicit KeyPosition(Vector3 v) : value(v) {}
};
struct KeyScale {
    Vector3 value;
    KeyScale(float x, float y, float z) : value(x, y, z) {}
    explicit KeyScale(float uniform) : value(uniform, uniform, uniform) {}
    explicit KeyScale(Vector3 v) : value(v) {}
};
struct KeyRotation {
    float degrees;
    explicit KeyRotation(float d) : degrees(d) {}
};
struct KeyColor {
    Color value;
    KeyColor(float r, float g, float b, float a = 1.f) : value(r, g, b, a) {}
    explicit KeyColor(Color c) : value(c) {}
};
struct KeyActive {
    bool value;
    explicit KeyActive(bool v) : value(v) {}
};

class AnimationClip {
public:
    // A negative length is logged and taken as 0.
    AnimationClip(std::string name, float length);

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool isLooping() const { return loop_; }

    AnimationClip& Loop(bool value = true) {
        loop_ = value;
        return *this;
    }

    AnimationClip& Key(const std::string& path, float time, const KeyPosition& v);
    AnimationClip& Key(const std::string& path, float time, const KeyScale& v);
    AnimationClip& Key(const std::string& path, float time, const KeyRotation& v);
    AnimationClip& Key(const std::string& path, float time, const KeyColor& v);
    AnimationClip& Key(const std::string& path, float time, const KeyActive& v);
    template <class K>
    AnimationClip& Key(float time, const K& v) {
        return Key(std::string(), time, v);
    }

    // Events outside 0..length are logged and moved to the nearest end, so they still fire.
    AnimationClip& Event(float time, std::string handler);
    AnimationClip& Event(float time, std::string handler, int value);
    AnimationClip& Event(float time, std::string handler, float value);
    AnimationClip& Event(float time, std::string handler, std::string value);

    const std::vector<AnimationEvent>& events() const { return events_; }  // in time order
    const std::vector<ClipTrack>& tracks() const { return tracks_; }

    // Writes every keyed value at the given clip time onto root and its children. A path that
    // leads nowhere, or a colour without a SpriteRenderer or UI graphic, is skipped.
    void Sample(GameObject& root, float time) const;

private:
    void AddKey(const std::string& path, ClipChannel channel, float time, float value);
    AnimationClip& AddEvent(AnimationEvent e);

    std::string name_;
    float length_ = 0.f;
    bool loop_ = false;
    std::vector<ClipTrack> tracks_;
    std::vector<AnimationEvent> events_;
};

inline AnimationClip Clip(std::string name, float length) { return AnimationClip(std::move(name), length); }

// Follows a path of child names ("A/B") from root; empty is root itself. Null when a name is
// missing.
GameObject* FindByPath(GameObject& root, const std::string& path);

}  // namespace platform
