#pragma once
// Tweens: values eased from their current value to a target over a duration (or at a speed),
// and sequences of tweens, intervals and callbacks. A tween bound to an object dies silently
// with it. Handles are weak: using one after its tween ended does nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class Transform;

enum class Ease {
    Default,  // OutQuad, as the tween library the game was tuned with
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InBack, OutBack,
};
float Evaluate(Ease ease, float t);

class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // The duration given becomes a speed in units per second; the duration is worked out from
    // the distance when the tween starts.
    Tween& SetSpeedBased(bool value = true);
    Tween& OnComplete(std::function<void()> fn);
    Tween& Pause();
    Tween& Play();
    void Kill(bool complete = false);
    bool IsActive() const;
    bool IsPlaying() const;
    float Duration() const;

protected:
    std::uint64_t id_ = 0;
};

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::uint64_t id) : Tween(id) {}
    Sequence& Append(Tween t);
    Sequence& Join(Tween t);  // starts with the previously appended item
    Sequence& Insert(float at, Tween t);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
};

class TweenManager {
public:
    TweenManager();
    ~TweenManager();

    // Value tweens. The start value is read when the tween starts (after its delay), or when
    // its sequence starts.
    Tween ToVector3(ObjectId target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
                    float duration);
    Tween ToColor(ObjectId target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                  float duration);
    Tween ToFloat(ObjectId target, std::function<float()> get, std::function<void(float)> set, float to,
                  float duration);
    // The same for a field that lives as long as the target: it is read and written directly.
    Tween ToVector3(ObjectId target, Vector3* field, Vector3 to, float duration);
    Tween ToColor(ObjectId target, Color* field, Color to, float duration);
    // The world position of a transform on the target.
    Tween ToPosition(ObjectId target, Transform& transform, Vector3 to, float duration);
    Sequence NewSequence(ObjectId target = {});

    void Tick(float dt);
    void KillAll(bool complete = false);
    void KillTarget(ObjectId target, bool complete = false);
    // Pauses every top-level tween bound to the target; they stay alive until played or killed.
    void PauseTarget(ObjectId target);
    // Sizes the tween and sequence stores; going beyond grows them and logs a warning once.
    void SetCapacity(int tweens, int sequences);
    int tweenCapacity() const { return tweenCapacity_; }
    int sequenceCapacity() const { return sequenceCapacity_; }
    std::size_t ActiveCount() const;

    struct Data;
    Data* Find(std::uint64_t id) const;

private:
    friend class Tween;
    friend class Sequence;
    Data& Add(ObjectId target, bool isSequence);
    void Setup(Data& d);
    void ApplyValue(Data& d, float k);
    float Distance(const Data& d) const;
    bool Advance(Data& d, float dt);  // returns true when it completed
    void ApplySequence(Data& seq, double from, double to);
    void Complete(Data& d);
    // Calls the completion callback of a tween that has just been removed.
    static void RunCompletion(Data& d);
    void Remove(Data& d);
    void Compact();
    static void Place(Data& seq, float at, Tween t, bool advance);
    // Top-level live tweens per target object slot, so that pausing or killing the tweens of an
    // object that has none is no walk over every tween.
    struct TargetCount {
        std::uint32_t generation = 0;
        std::uint32_t count = 0;
    };
    std::vector<TargetCount> targetCounts_;
    void CountTarget(ObjectId target, bool add);
    bool HasTopLevel(ObjectId target) const {
        return !target.IsNone() && target.slot < targetCounts_.size() &&
               targetCounts_[target.slot].generation == target.generation && targetCounts_[target.slot].count > 0;
    }

    // Every tween and sequence lives in a slot; its id is the slot with the slot's generation, so
    // a handle finds it without a search and reads as ended once the slot is reused. Slots and
    // their data are reused, so making tweens allocates nothing once the store has grown.
    std::vector<std::unique_ptr<Data>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<Data*> tweens_;  // live and not yet compacted, in creation order
    std::size_t live_ = 0;
    int tweenCapacity_ = 200;
    int sequenceCapacity_ = 50;
    int liveTweens_ = 0;
    int liveSequences_ = 0;
    bool warnedCapacity_ = false;
    int ticking_ = 0;
    std::size_t deadCount_ = 0;  // dead entries not yet compacted away
};

// Conveniences bound to a transform's object.
namespace Tweens {
Tween Move(Transform& t, Vector3 to, float duration);
Tween LocalMove(Transform& t, Vector3 to, float duration);
Tween Scale(Transform& t, Vector3 to, float duration);
Tween Scale(Transform& t, float to, float duration);
Sequence NewSequence(Object* target = nullptr);
void KillAll(bool complete = false);
void Kill(Object* target, bool complete = false);
void Pause(Object* target);
void SetCapacity(int tweens, int sequences);
}  // namespace Tweens

}  // namespace platform
