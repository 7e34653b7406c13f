/*
 * Builds clips from float channels and writes their values onto an object tree. The Key overloads
 * split a vector or colour into single channels for AddKey, which keeps one curve per pair of path
 * and channel; the Event overloads fill an AnimationEvent for AddEvent, which keeps the list in
 * time order. Sample evaluates the tracks at one time, finds each object with FindByPath and sets
 * the value there. It calls no handlers: the Animator walks events() for that.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Graphic.h"

namespace platform {

AnimationClip::AnimationClip(std::string name, float length) : name_(std::move(name)), length_(length) {
    if (length_ < 0.f) {
        Log::Error("clip '" + name_ + "': negative length " + std::to_string(length) + " taken as 0");
        length_ = 0.f;
    }
}

void AnimationClip::AddKey(const std::string& path, ClipChannel channel, float time, float value) {
    auto it = std::find_if(tracks_.begin(), tracks_.end(),
                           [&](const ClipTrack& t) { return t.channel == channel && t.path == path; });
    if (it == tracks_.end()) {
        // The first key of a path and channel creates the track. push_back may move the whole
        // vector, so the iterator is taken again afterwards.
        tracks_.push_back({path, channel, {}});
        it = tracks_.end() - 1;
    }
    it->curve.AddKey({time, value});
    // A new key changes the slopes on both sides of it, so the tangents are worked out again after
    // each insertion.
    it->curve.SetLinearTangents();
}

AnimationClip& AnimationClip::Key(const std::string& path, float time, const KeyPosition& v) {
    AddKey(path, ClipChannel::PositionX, time, v.value.x);
    AddKey(path, ClipChannel::PositionY, time, v.value.y);
    AddKey(path, ClipChannel::PositionZ, time, v.value.z);
    return *this;
}

AnimationClip& AnimationClip::Key(const std::string& path, float time, const KeyScale& v) {
    AddKey(path, ClipChannel::ScaleX, time, v.value.x);
    AddKey(path, ClipChannel::ScaleY, time, v.value.y);
    AddKey(path, ClipChannel::ScaleZ, time, v.value.z);
    return *this;
}

AnimationClip& AnimationClip::Key(const std::string& path, float time, const KeyRotation& v) {
    AddKey(path, ClipChannel::RotationZ, time, v.degrees);
    return *this;
}

AnimationClip& AnimationClip::Key(const std::string& path, float time, const KeyColor& v) {
    AddKey(path, ClipChannel::ColorR, time, v.value.r);
    AddKey(path, ClipChannel::ColorG, time, v.value.g);
    AddKey(path, ClipChannel::ColorB, time, v.value.b);
    AddKey(path, ClipChannel::ColorA, time, v.value.a);
    return *this;
}

AnimationClip& AnimationClip::Key(const std::string& path, float time, const KeyActive& v) {
    // Kept as 1 or 0 so that the flag shares the float curves; SteppedOn turns it back into a
    // bool.
    AddKey(path, ClipChannel::Active, time, v.value ? 1.f : 0.f);
    return *this;
}

AnimationClip& AnimationClip::AddEvent(AnimationEvent e) {
    if (e.time < 0.f || e.time > length_) {
        Log::Error("clip '" + name_ + "': event '" + e.functionName + "' at " + std::to_string(e.time) +
                   " lies outside 0.." + std::to_string(length_) + "; moved to the nearest end");
        e.time = std::clamp(e.time, 0.f, length_);
    }
    // upper_bound puts an event after those of equal time, so two events at 0.3 fire in the order
    // they were added. The Animator's event cursor relies on this sorting.
    auto it = std::upper_bound(events_.begin(), events_.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events_.insert(it, std::move(e));
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string handler) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(handler);
    return AddEvent(std::move(e));
}

// The type of the argument picks the overload and with it the field that is filled: 1 goes to
// intParameter, 1.f to floatParameter. The handler has to read the matching field; the others keep
// their defaults.
AnimationClip& AnimationClip::Event(float time, std::string handler, int value) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(handler);
    e.intParameter = value;
    return AddEvent(std::move(e));
}

AnimationClip& AnimationClip::Event(float time, std::string handler, float value) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(handler);
    e.floatParameter = value;
    return AddEvent(std::move(e));
}

AnimationClip& AnimationClip::Event(float time, std::string handler, std::string value) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(handler);
    e.stringParameter = std::move(value);
    return AddEvent(std::move(e));
}

GameObject* FindByPath(GameObject& root, const std::string& path) {
    // Compared in place: clips look their paths up every frame.
    GameObject* at = &root;
    std::string_view rest(path);
    while (at && !rest.empty()) {
        // For "Panel/Glow" the first round takes "Panel" and leaves "Glow"; the second finds no
        // slash, takes all of "Glow" and leaves nothing, which ends the loop. Among children of
        // the same name the first one wins.
        const std::size_t slash = rest.find('/');
        const std::string_view name = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        GameObject* next = nullptr;
        for (const auto& child : at->children())
            if (child->name == name) {
                next = child.get();
                break;
            }
        at = next;
    }
    return at;
}

namespace {
// The active flag switches at its keys: the last key at or before the time holds.
bool SteppedOn(const AnimationCurve& curve, float time) {
    // The curve must have at least one key, which Sample checks before calling. Before the first
    // key that key's value holds; with keys 0 at 0.0 and 1 at 0.5, the flag is off at 0.4 and on
    // from 0.5.
    const auto& keys = curve.keys();
    float v = keys.front().value;
    for (const Keyframe& k : keys) {
        if (k.time > time) break;
        v = k.value;
    }
    return v >= 0.5f;
}
}  // namespace

void AnimationClip::Sample(GameObject& root, float time) const {
    for (const ClipTrack& track : tracks_) {
        if (track.curve.keys().empty()) continue;
        GameObject* target = FindByPath(root, track.path);
        // Inactive objects are not skipped, so a clip can prepare a hidden child and switch it on.
        if (!target || target->IsMarkedForDestroy()) continue;
        Transform& t = target->transform();
        const float v = track.curve.Evaluate(time);
        switch (track.channel) {
            case ClipChannel::PositionX:
                t.localPosition.x = v;
                break;
            case ClipChannel::PositionY:
                t.localPosition.y = v;
                break;
            case ClipChannel::PositionZ:
                t.localPosition.z = v;
                break;
            case ClipChannel::ScaleX:
                t.localScale.x = v;
                break;
            case ClipChannel::ScaleY:
                t.localScale.y = v;
                break;
            case ClipChannel::ScaleZ:
                t.localScale.z = v;
                break;
            case ClipChannel::RotationZ:
                t.localRotationZ = v;
                break;
            case ClipChannel::ColorR:
            case ClipChannel::ColorG:
            case ClipChannel::ColorB:
            case ClipChannel::ColorA:
                // An object that has both components gets only its sprite tinted.
                if (auto* sr = target->GetComponent<SpriteRenderer>()) {
                    // The pointers stand in the order of the enum, ColorR to ColorA, so the
                    // distance from ColorR is the index: ColorB gives 2. Reordering either one
                    // would mix up the components.
                    float* c[] = {&sr->color.r, &sr->color.g, &sr->color.b, &sr->color.a};
                    *c[static_cast<int>(track.channel) - static_cast<int>(ClipChannel::ColorR)] = v;
                } else if (auto* g = target->GetComponent<Graphic>()) {
                    // UI images and texts fade with the same keys.
                    float* c[] = {&g->color.r, &g->color.g, &g->color.b, &g->color.a};
                    *c[static_cast<int>(track.channel) - static_cast<int>(ClipChannel::ColorR)] = v;
                }
                break;
            case ClipChannel::Active:
                // With an empty path this can switch off the animator's own object. Advance
                // returns early on an inactive object, so the clip cannot switch it on again by
                // itself.
                target->SetActive(SteppedOn(track.curve, time));
                break;
        }
    }
}

}  // namespace platform
