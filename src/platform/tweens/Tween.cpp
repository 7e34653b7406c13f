/*
 * Runs timed changes of vectors, colours and floats, alone or grouped in sequences, and lets
 * callers steer them through small handles. Each tween lives in a slot of TweenManager; tweens_
 * lists the slots in use in creation order, and a handle keeps an id that Find checks on each use.
 * Tick moves top-level tweens on through Advance, while a sequence drives its children itself
 * through ApplySequence. Removal first marks a tween dead, and Compact frees the slot once no walk
 * is under way, so callbacks may create and kill tweens in the middle of a frame.
 */
#include "platform/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/SlotIds.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

// The input is clamped to 0..1, the result is not: InBack dips below 0 and OutBack passes 1.
// OutBack at t = 0.5 has u = -0.5 and gives 1 - 0.338 + 0.425 = 1.088. The two halves of the InOut
// power curves meet at t = 0.5 with the value 0.5.
float Evaluate(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float kPi = Mathf::PI;
    constexpr float kBack = 1.70158f;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return t * t;
        case Ease::Default:
        case Ease::OutQuad: return 1.f - (1.f - t) * (1.f - t);
        case Ease::InOutQuad: return t < 0.5f ? 2.f * t * t : 1.f - std::pow(-2.f * t + 2.f, 2.f) / 2.f;
        case Ease::InCubic: return t * t * t;
        case Ease::OutCubic: return 1.f - std::pow(1.f - t, 3.f);
        case Ease::InOutCubic: return t < 0.5f ? 4.f * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 3.f) / 2.f;
        case Ease::InQuart: return t * t * t * t;
        case Ease::OutQuart: return 1.f - std::pow(1.f - t, 4.f);
        case Ease::InOutQuart: return t < 0.5f ? 8.f * t * t * t * t : 1.f - std::pow(-2.f * t + 2.f, 4.f) / 2.f;
        case Ease::InSine: return 1.f - std::cos(t * kPi / 2.f);
        case Ease::OutSine: return std::sin(t * kPi / 2.f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.f) / 2.f;
        case Ease::InBack: return (kBack + 1.f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            float u = t - 1.f;
            return 1.f + (kBack + 1.f) * u * u * u + kBack * u * u;
        }
    }
    return t;
}

// Durations and frame times are floats (1/60 s is not exact in one); an end that is due by the
// written number must not slip into the next frame for their rounding.
static constexpr double kTimeTolerance = 1e-6;

// State of one slot, used by many tweens in turn. A single tween uses value, access and the
// matching from/to pair; a sequence leaves value at None and uses items, itemsInOrder and
// lastStart instead.
struct TweenManager::Data {
    // One entry of a sequence: either a child tween by id, or a callback, which leaves tween at 0
    // and has no length. The two flags make an entry begin once and end once.
    struct Item {
        float at = 0.f;  // start within the sequence, child delay included
        std::uint64_t tween = 0;
        std::function<void()> callback;
        float duration = 0.f;
        bool started = false;
        bool finished = false;
    };
    // What a value tween eases, and how it reads and writes it.
    enum class Value : std::uint8_t { None, Vector3, Color, Float };
    enum class Access : std::uint8_t { Functions, Field, WorldPosition };

    std::uint64_t id = 0;
    std::uint32_t generation = 1;  // of its slot; the id carries it
    ObjectId target;
    bool isSequence = false;
    std::uint64_t parent = 0;  // owning sequence, 0 at top level
    bool started = false, paused = false, dead = false;
    float duration = 0.f, delay = 0.f;
    double delayElapsed = 0.0, elapsed = 0.0;  // summed in double: a float sum of frame times drifts
    bool speedBased = false;
    Ease ease = Ease::Default;
    Value value = Value::None;
    Access access = Access::Functions;
    // Not owned. Tick, Complete and ApplySequence test the target before this is read or written,
    // so the target must be the object whose life the pointer depends on.
    void* field = nullptr;  // a Vector3, Color or Transform, as value and access say
    platform::Vector3 fromVector, toVector;
    platform::Color fromColor, toColor;
    float fromFloat = 0.f, toFloat = 0.f;
    std::function<platform::Vector3()> getVector;
    std::function<void(platform::Vector3)> setVector;
    std::function<platform::Color()> getColor;
    std::function<void(platform::Color)> setColor;
    std::function<float()> getFloat;
    std::function<void(float)> setFloat;
    std::function<void()> onComplete;
    std::uint32_t completionSets = 0;  // times onComplete was set, so a callback that sets its own is seen
    std::vector<Item> items;
    bool itemsInOrder = true;  // items stand in start order (ties in the order added)
    float lastStart = 0.f;

    // Back to a fresh tween for its slot's next use; the item store keeps its room.
    void Reset() {
        // On wrap-around 0xffffffff goes to 1, so 0 is skipped. With the id cleared below, handles
        // to the old tween stop matching in Find. completionSets keeps its count, which does no
        // harm because it is compared together with the id.
        generation = generation + 1 == 0 ? 1 : generation + 1;
        id = 0;
        target = {};
        isSequence = false;
        parent = 0;
        started = paused = dead = false;
        duration = delay = 0.f;
        delayElapsed = elapsed = 0.0;
        speedBased = false;
        ease = Ease::Default;
        value = Value::None;
        access = Access::Functions;
        field = nullptr;
        fromVector = toVector = platform::Vector3{};
        fromColor = toColor = platform::Color{};
        fromFloat = toFloat = 0.f;
        if (getVector) getVector = nullptr;
        if (setVector) setVector = nullptr;
        if (getColor) getColor = nullptr;
        if (setColor) setColor = nullptr;
        if (getFloat) getFloat = nullptr;
        if (setFloat) setFloat = nullptr;
        if (onComplete) onComplete = nullptr;
        items.clear();
        itemsInOrder = true;
        lastStart = 0.f;
    }
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The low 32 bits of an id are the slot index; comparing the whole id then turns down a handle
// whose slot has since been reused. A dead tween is not found either, even while its slot still
// waits for Compact.
TweenManager::Data* TweenManager::Find(std::uint64_t id) const {
    const std::uint64_t slot = id & 0xffffffffu;
    if (id == 0 || slot >= slots_.size()) return nullptr;
    Data* d = slots_[slot].get();
    return d->id == id && !d->dead ? d : nullptr;
}

// Takes a slot and enters it in tweens_ and the counters; Remove takes it off the counters and
// Compact off the list. A new tween is top level, so it counts for its target until Place moves it
// into a sequence.
TweenManager::Data& TweenManager::Add(ObjectId target, bool isSequence) {
    Data& ref = TakeSlot(slots_, freeSlots_);
    ref.target = target;
    ref.isSequence = isSequence;
    // A new sequence slot starts with room for a few items; reused slots keep theirs.
    if (isSequence && ref.items.capacity() == 0) ref.items.reserve(4);
    tweens_.push_back(&ref);
    ++live_;
    CountTarget(target, true);
    int& live = isSequence ? liveSequences_ : liveTweens_;
    ++live;
    // Capacity is a hint and not a limit: going over it logs once, until SetCapacity arms the
    // warning again, and the tween is made all the same.
    if (!warnedCapacity_ && (liveTweens_ > tweenCapacity_ || liveSequences_ > sequenceCapacity_)) {
        warnedCapacity_ = true;
        Log::Warning("tween capacity exceeded (" + std::to_string(tweenCapacity_) + "/" +
                     std::to_string(sequenceCapacity_) + "); growing");
    }
    return ref;
}

Tween TweenManager::ToVector3(ObjectId target, std::function<Vector3()> get, std::function<void(Vector3)> set,
                              Vector3 to, float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Vector3;
    // The getter is stored, not called: Setup reads the start value when the tween begins.
    d.getVector = std::move(get);
    d.setVector = std::move(set);
    d.toVector = to;
    return Tween(d.id);
}

Tween TweenManager::ToColor(ObjectId target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                            float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Color;
    d.getColor = std::move(get);
    d.setColor = std::move(set);
    d.toColor = to;
    return Tween(d.id);
}

Tween TweenManager::ToFloat(ObjectId target, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Float;
    d.getFloat = std::move(get);
    d.setFloat = std::move(set);
    d.toFloat = to;
    return Tween(d.id);
}

Tween TweenManager::ToVector3(ObjectId target, Vector3* field, Vector3 to, float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Vector3;
    d.access = Data::Access::Field;
    d.field = field;
    d.toVector = to;
    return Tween(d.id);
}

Tween TweenManager::ToColor(ObjectId target, Color* field, Color to, float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Color;
    d.access = Data::Access::Field;
    d.field = field;
    d.toColor = to;
    return Tween(d.id);
}

Tween TweenManager::ToPosition(ObjectId target, Transform& transform, Vector3 to, float duration) {
    Data& d = Add(target, false);
    d.duration = duration;
    d.value = Data::Value::Vector3;
    d.access = Data::Access::WorldPosition;
    // The transform itself is kept, since a world position is read through position() and written
    // through SetPosition() and not through a single field.
    d.field = &transform;
    d.toVector = to;
    return Tween(d.id);
}

// Writes the value for eased progress k. At exactly 1 the stored end value is used, free of lerp
// rounding. A float follows k outside 0..1: from 10 to 20 with k = 1.088 it becomes 20.88. The
// write may run a caller's setter that kills this very tween, so callers look at dead afterwards.
void TweenManager::ApplyValue(Data& d, float k) {
    switch (d.value) {
        case Data::Value::None: return;
        case Data::Value::Vector3: {
            const Vector3 v = k == 1.f ? d.toVector : Vector3::Lerp(d.fromVector, d.toVector, k);
            if (d.access == Data::Access::Field) *static_cast<Vector3*>(d.field) = v;
            else if (d.access == Data::Access::WorldPosition) static_cast<Transform*>(d.field)->SetPosition(v);
            else if (d.setVector) d.setVector(v);
            return;
        }
        case Data::Value::Color: {
            const Color c = k == 1.f ? d.toColor : Color::Lerp(d.fromColor, d.toColor, k);
            if (d.access == Data::Access::Field) *static_cast<Color*>(d.field) = c;
            else if (d.setColor) d.setColor(c);
            return;
        }
        case Data::Value::Float: {
            const float f = k == 1.f ? d.toFloat : d.fromFloat + (d.toFloat - d.fromFloat) * k;
            if (d.setFloat) d.setFloat(f);
            return;
        }
    }
}

// How far the value has to travel, for Setup to divide by the speed. Colours are measured over
// four channels, alpha included.
float TweenManager::Distance(const Data& d) const {
    switch (d.value) {
        case Data::Value::None: return 0.f;
        case Data::Value::Vector3: return Vector3::Distance(d.fromVector, d.toVector);
        case Data::Value::Color: {
            const Color& from = d.fromColor;
            const Color& to = d.toColor;
            return std::sqrt((to.r - from.r) * (to.r - from.r) + (to.g - from.g) * (to.g - from.g) +
                             (to.b - from.b) * (to.b - from.b) + (to.a - from.a) * (to.a - from.a));
        }
        case Data::Value::Float: return std::fabs(d.toFloat - d.fromFloat);
    }
    return 0.f;
}

Sequence TweenManager::NewSequence(ObjectId target) { return Sequence(Add(target, true).id); }

// Runs once per tween, and under Tick only after the delay. A tween that waits behind another one
// on the same field therefore starts from what that one left there.
void TweenManager::Setup(Data& d) {
    d.started = true;
    // The start value is read now (a value whose getter is missing stays as it was).
    switch (d.value) {
        case Data::Value::None: break;
        case Data::Value::Vector3:
            if (d.access == Data::Access::Field) d.fromVector = *static_cast<const Vector3*>(d.field);
            else if (d.access == Data::Access::WorldPosition) d.fromVector = static_cast<Transform*>(d.field)->position();
            else if (d.getVector) d.fromVector = d.getVector();
            break;
        case Data::Value::Color:
            if (d.access == Data::Access::Field) d.fromColor = *static_cast<const Color*>(d.field);
            else if (d.getColor) d.fromColor = d.getColor();
            break;
        case Data::Value::Float:
            if (d.getFloat) d.fromFloat = d.getFloat();
            break;
    }
    if (d.speedBased && d.value != Data::Value::None) {
        // Until now duration held the speed; with both ends known it becomes a time: 0 to 10 at
        // speed 5 gives 2. A speed of 0 or less gives 0, which ends the tween on its first step.
        float speed = d.duration;
        d.duration = speed > 0.f ? Distance(d) / speed : 0.f;
    }
}

// A tween made for no object never counts as gone.
static bool targetGone(ObjectId target) { return !target.IsNone() && !Object::Resolve(target); }

// Stored callbacks are called without being copied (a copy of a big capture allocates each time).
// A callback may kill tweens, make new ones (which may move its sequence's items) or get its tween
// reused, so it runs moved out of its place and goes back there once it is done, unless that place
// is no longer its own: then it ends right after the call, as a copy would have.
static void RunItemCallback(TweenManager::Data& seq, std::size_t idx) {
    const std::uint64_t id = seq.id;
    std::function<void()> fn = std::move(seq.items[idx].callback);
    seq.items[idx].callback = nullptr;
    fn();
    if (seq.id == id && idx < seq.items.size() && !seq.items[idx].callback) seq.items[idx].callback = std::move(fn);
}

// Callers run Remove first, so the callback finds its own tween inactive and handle calls on it do
// nothing. If the callback leads to a Compact, Reset has cleared the id and fn is dropped when
// this call ends.
void TweenManager::RunCompletion(Data& d) {
    if (!d.onComplete) return;
    const std::uint64_t id = d.id;
    std::function<void()> fn = std::move(d.onComplete);
    d.onComplete = nullptr;
    fn();
    // Removed tweens get no new callback, so only a reuse of the slot keeps it out.
    if (d.id == id && !d.onComplete) d.onComplete = std::move(fn);
}

// Brings a sequence to the time now, counted from its start: due items run, later ones wait,
// finished ones are passed over. The largest double as now stands for the end, since it makes the
// remaining items due and ended in one call; Advance and Complete finish a sequence that way.
void TweenManager::ApplySequence(Data& seq, double, double now) {
    // Items in start order; a callback may kill the sequence, so check after each step. Items are
    // nearly always appended in start order already: then they are walked as they stand, and
    // only a sequence with an item inserted earlier is sorted (stably, so ties keep their order).
    const std::size_t count = seq.items.size();
    // Order and count are taken once, so an item that a callback adds is not visited in this pass.
    const bool inOrder = seq.itemsInOrder;
    std::vector<std::size_t> order;
    if (!inOrder) {
        order.resize(count);
        for (std::size_t i = 0; i < count; ++i) order[i] = i;
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return seq.items[a].at < seq.items[b].at; });
    }
    for (std::size_t step = 0; step < count; ++step) {
        const std::size_t idx = inOrder ? step : order[step];
        if (seq.dead) return;
        Data::Item& item = seq.items[idx];
        if (item.finished || now + kTimeTolerance < item.at) continue;
        if (item.callback) {
            // Marked before the call, because the callback may add items and so move this one in
            // memory; item must not be used after it.
            item.finished = true;
            RunItemCallback(seq, idx);
            continue;
        }
        if (item.tween == 0) {
            item.finished = true;
            continue;
        }
        Data* child = Find(item.tween);
        // A child that was killed on its own, or whose object is gone, is passed over without
        // callbacks, and the rest of the sequence goes on.
        if (!child || child->dead || targetGone(child->target)) {
            item.finished = true;
            continue;
        }
        if (!item.started) {
            item.started = true;
            // A child sequence has no start value to read, so marking it is enough. A single tween
            // reads its start value now, after the earlier items have had their effect.
            if (child->isSequence) child->started = true;
            else Setup(*child);
        }
        // Time since the child's own start. For an item at 0.5 that lasts 2, now = 1.5 gives local
        // = 1, so t is 0.5 and OutQuad yields 0.75.
        const double local = now - item.at;
        const bool ends = local + kTimeTolerance >= item.duration;
        if (child->isSequence) {
            ApplySequence(*child, child->elapsed, ends ? std::numeric_limits<double>::max() : local);
            child->elapsed = local;
        } else if (child->value != Data::Value::None) {
            ApplyValue(*child, Evaluate(child->ease, ends ? 1.f : static_cast<float>(local / item.duration)));
        }
        if (ends) {
            item.finished = true;
            if (child->onComplete && !child->dead) {
                // It runs moved out of its place and goes back unless the tween was reused or
                // given another callback meanwhile.
                const std::uint64_t childId = child->id;
                // Unlike in RunCompletion the child is still alive, so its callback can call
                // OnComplete on it, even with an empty function. The count going from 1 to 2 shows
                // that; a test for an empty onComplete would miss it and bring the old callback
                // back.
                const std::uint32_t sets = child->completionSets;
                std::function<void()> fn = std::move(child->onComplete);
                child->onComplete = nullptr;
                fn();
                if (child->id == childId && child->completionSets == sets) child->onComplete = std::move(fn);
            }
        }
    }
}

// Moves one top-level tween on by dt. True means that it reached its end and is still alive; Tick
// then removes it and runs its completion.
bool TweenManager::Advance(Data& d, float dt) {
    if (d.paused) return false;
    double step = dt;
    if (d.delayElapsed < d.delay) {
        d.delayElapsed += step;
        if (d.delayElapsed + kTimeTolerance < d.delay) return false;
        // The rest of the frame goes to the tween itself: a delay of 0.5 that stands at 0.49 and
        // gets a step of 0.02 leaves 0.01. When the tolerance ends the delay a hair early the
        // difference is negative, hence the max.
        step = std::max(0.0, d.delayElapsed - d.delay);
        d.delayElapsed = d.delay;
    }
    if (!d.started) Setup(d);
    const double prev = d.elapsed;
    d.elapsed += step;
    // The last step lands exactly on the end value, whatever the frame times added up to.
    const bool ends = d.elapsed + kTimeTolerance >= d.duration;
    if (d.isSequence) {
        ApplySequence(d, prev, ends ? std::numeric_limits<double>::max() : d.elapsed);
    } else if (d.value != Data::Value::None) {
        // With a zero duration ends is true on the first step, so the division is not reached.
        ApplyValue(d, Evaluate(d.ease, ends ? 1.f : static_cast<float>(d.elapsed / d.duration)));
    }
    return !d.dead && ends;
}

// Jumps to the end at once, whatever is left of the delay. A sequence runs its remaining items on
// the way, their callbacks included.
void TweenManager::Complete(Data& d) {
    if (d.dead) return;
    if (targetGone(d.target)) {
        Remove(d);  // its object went away: no callbacks, and nothing left to set
        return;
    }
    if (!d.started) Setup(d);
    if (d.isSequence) ApplySequence(d, d.elapsed, std::numeric_limits<double>::max());
    else if (d.value != Data::Value::None) ApplyValue(d, 1.f);
    if (d.dead) return;
    // Removed before the callback runs, so a callback that kills this tween or all tweens of its
    // target cannot complete it a second time.
    Remove(d);
    RunCompletion(d);
}

// Ends a tween without callbacks. The dead entry stays in tweens_ until Compact, so walks in
// progress and references to it remain valid.
void TweenManager::Remove(Data& d) {
    if (d.dead) return;
    d.dead = true;
    ++deadCount_;
    --live_;
    // A child came off the target count when Place put it into its sequence; taking it off again
    // would make the count too low.
    if (d.parent == 0) CountTarget(d.target, false);
    --(d.isSequence ? liveSequences_ : liveTweens_);
    // Children go with their sequence: Tick passes over anything with a parent, so nothing would
    // drive them any more.
    for (auto& item : d.items)
        if (item.tween)
            if (Data* child = Find(item.tween)) Remove(*child);
}

// Keeps the number of live top-level tweens per target, indexed by object slot. The generation
// separates objects that used a slot in turn: if slot 7 holds 3 for generation 1, an add for
// generation 2 starts over and gives 1, and later removals for generation 1 change nothing.
void TweenManager::CountTarget(ObjectId target, bool add) {
    if (target.IsNone()) return;
    if (target.slot >= targetCounts_.size()) {
        if (!add) return;
        targetCounts_.resize(static_cast<std::size_t>(target.slot) + 1);
    }
    TargetCount& c = targetCounts_[target.slot];
    if (c.generation != target.generation) {
        if (!add) return;  // counted for an earlier object of that slot
        c = {target.generation, 0};
    }
    if (add) ++c.count;
    else if (c.count > 0) --c.count;
}

void TweenManager::Tick(float dt) {
    // The length is taken once, so top-level tweens made by callbacks wait for the next Tick.
    // While ticking_ is above 0, Compact does nothing, even when a callback calls KillAll, and the
    // first n entries stay where they are.
    const std::size_t n = tweens_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        Data& d = *tweens_[i];
        // Children move through their sequence; advancing them here too would apply them twice.
        if (d.dead || d.parent != 0) continue;
        if (targetGone(d.target)) {
            Remove(d);  // its object went away: no callbacks
            continue;
        }
        if (Advance(d, dt)) {
            Remove(d);
            RunCompletion(d);
        }
    }
    --ticking_;
    Compact();
}

// Closes the gaps left by dead tweens and keeps the live ones in order. Inside a walk it does
// nothing; the outermost walk calls it again at its end.
void TweenManager::Compact() {
    if (ticking_ > 0 || deadCount_ == 0) return;
    // The dead give their slots back, in the order they were made.
    std::size_t kept = 0;
    for (Data* d : tweens_) {
        if (!d->dead) {
            tweens_[kept++] = d;
            continue;
        }
        // Read before Reset, which clears the id.
        const std::uint32_t slot = static_cast<std::uint32_t>(d->id & 0xffffffffu);
        d->Reset();
        freeSlots_.push_back(slot);
    }
    tweens_.resize(kept);
    deadCount_ = 0;
}

void TweenManager::KillAll(bool complete) {
    // Completion callbacks may kill again; the store shrinks only once the outermost walk is over.
    const std::size_t n = tweens_.size();
    ++ticking_;
    // Tweens that completion callbacks create lie beyond n and survive.
    for (std::size_t i = 0; i < n; ++i) {
        Data& d = *tweens_[i];
        if (d.dead || d.parent != 0) continue;
        if (complete) Complete(d);
        else Remove(d);
    }
    --ticking_;
    Compact();
}

// Goes by the target of top-level tweens. A child that changes this object inside a sequence made
// for another target keeps running.
void TweenManager::KillTarget(ObjectId target, bool complete) {
    if (!HasTopLevel(target)) {
        Compact();
        return;
    }
    const std::size_t n = tweens_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        Data& d = *tweens_[i];
        if (d.dead || d.parent != 0 || !(d.target == target)) continue;
        if (complete) Complete(d);
        else Remove(d);
    }
    --ticking_;
    Compact();
}

// Marks the tweens that exist now; one made later for the same target starts unpaused. No callback
// runs here, so the walk needs no ticking_ guard.
void TweenManager::PauseTarget(ObjectId target) {
    if (!HasTopLevel(target)) return;
    for (const auto& d : tweens_)
        if (!d->dead && d->parent == 0 && d->target == target) d->paused = true;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = tweens;
    sequenceCapacity_ = sequences;
    warnedCapacity_ = false;
    // Both kinds share tweens_, hence the sum. A negative sum would turn into a huge size_t, so it
    // is raised to 0.
    tweens_.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

// Includes the children of sequences as well as the top-level tweens.
std::size_t TweenManager::ActiveCount() const { return live_; }

// ---------------------------------------------------------------- handles

static TweenManager::Data* lookup(std::uint64_t id) {
    return Engine::HasCurrent() ? Engine::Current().tweens().Find(id) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = lookup(id_)) d->ease = ease;
    return *this;
}
// Place adds a child's delay to its start time, so a delay set on a tween that is already in a
// sequence changes nothing.
Tween& Tween::SetDelay(float seconds) {
    if (auto* d = lookup(id_)) d->delay = seconds;
    return *this;
}
// Takes effect when Setup runs; changing it after the start leaves the duration worked out there
// as it is.
Tween& Tween::SetSpeedBased(bool value) {
    if (auto* d = lookup(id_)) d->speedBased = value;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = lookup(id_)) {
        d->onComplete = std::move(fn);
        ++d->completionSets;
    }
    return *this;
}
Tween& Tween::Pause() {
    if (auto* d = lookup(id_)) d->paused = true;
    return *this;
}
Tween& Tween::Play() {
    if (auto* d = lookup(id_)) d->paused = false;
    return *this;
}
void Tween::Kill(bool complete) {
    if (auto* d = lookup(id_)) {
        TweenManager& m = Engine::Current().tweens();
        if (complete) m.Complete(*d);
        else m.Remove(*d);
    }
}
bool Tween::IsActive() const { return lookup(id_) != nullptr; }
// Also true while the delay is still running.
bool Tween::IsPlaying() const {
    auto* d = lookup(id_);
    return d && !d->paused;
}
// Leaves out the delay. For a speed-based tween that has not started yet this is still the speed.
float Tween::Duration() const {
    auto* d = lookup(id_);
    return d ? d->duration : 0.f;
}

// Makes a top-level tween a child of seq, starting at the given time. It stays in tweens_, but
// from here on the sequence's clock drives it, and its own paused flag and delay are no longer
// consulted.
void TweenManager::Place(Data& seq, float at, Tween t, bool advance) {
    TweenManager::Data* child = lookup(t.id());
    if (!child || child->parent != 0 || child == &seq) {
        Log::Error("sequence: a tween can join one sequence only once");
        return;
    }
    if (!child->dead) Engine::Current().tweens().CountTarget(child->target, false);  // no longer top level
    child->parent = seq.id;
    child->paused = false;
    if (child->speedBased) Log::Warning("sequence: a speed-based tween inside a sequence uses its value as a duration");
    child->speedBased = false;
    float span = child->delay + child->duration;
    TweenManager::Data::Item item;
    // Example: appending to a sequence of length 2 a child with delay 0.5 and duration 1 gives an
    // item at 2.5 and an end at 3.5.
    item.at = at + child->delay;
    item.tween = child->id;
    // A copy: a child sequence that grows after being placed is still ended at this length.
    item.duration = child->duration;
    // Comparing with the last item is enough as long as the list is in order; once the flag is
    // false it stays so until Reset.
    if (!seq.items.empty() && item.at < seq.items.back().at) seq.itemsInOrder = false;
    seq.items.push_back(item);
    // Without the child's delay, so a joined tween starts beside this one and adds just its own
    // delay.
    seq.lastStart = at;
    float end = at + span;
    // Joining a tween of 3 to one of 2 that starts at 0 lengthens the sequence to 3; joining one
    // of 1 leaves it at 2.
    seq.duration = advance ? end : std::max(seq.duration, end);
}

Sequence& Sequence::Append(Tween t) {
    if (auto* d = lookup(id_)) TweenManager::Place(*d, d->duration, t, true);
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (auto* d = lookup(id_)) TweenManager::Place(*d, d->lastStart, t, false);
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    if (auto* d = lookup(id_)) TweenManager::Place(*d, at, t, false);
    return *this;
}
// Adds no length and leaves lastStart alone. After Append of a tween of 2 and AppendCallback, a
// Join still starts at 0, which is before the callback at 2, so the items get sorted when they
// run.
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* d = lookup(id_)) {
        TweenManager::Data::Item item;
        item.at = d->duration;
        item.callback = std::move(fn);
        if (!d->items.empty() && item.at < d->items.back().at) d->itemsInOrder = false;
        d->items.push_back(std::move(item));
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* d = lookup(id_)) {
        TweenManager::Data::Item item;
        item.at = at;
        item.callback = std::move(fn);
        if (!d->items.empty() && item.at < d->items.back().at) d->itemsInOrder = false;
        d->items.push_back(std::move(item));
        // The end makes leftover items due, so without this a callback placed beyond the end would
        // run too early.
        d->duration = std::max(d->duration, at);
    }
    return *this;
}
// No item is stored; the next Append simply starts later, while Join still goes by the last tween
// placed.
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* d = lookup(id_)) d->duration += seconds;
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* d = lookup(id_)) {
        // All items shift by the same amount, so their order, and with it itemsInOrder, still
        // holds.
        for (auto& item : d->items) item.at += seconds;
        d->duration += seconds;
        d->lastStart += seconds;
    }
    return *this;
}

namespace Tweens {
// The owning game object is the target, so the tween is dropped once that object is gone and the
// transform is not touched again.
Tween Move(Transform& t, Vector3 to, float duration) {
    return Engine::Current().tweens().ToPosition(t.gameObject().Id(), t, to, duration);
}
// Writes the field directly, whereas Move goes through SetPosition().
Tween LocalMove(Transform& t, Vector3 to, float duration) {
    return Engine::Current().tweens().ToVector3(t.gameObject().Id(), &t.localPosition, to, duration);
}
Tween Scale(Transform& t, Vector3 to, float duration) {
    return Engine::Current().tweens().ToVector3(t.gameObject().Id(), &t.localScale, to, duration);
}
Tween Scale(Transform& t, float to, float duration) { return Scale(t, Vector3{to, to, to}, duration); }
Sequence NewSequence(Object* target) { return Engine::Current().tweens().NewSequence(target ? target->Id() : ObjectId{}); }
void KillAll(bool complete) { Engine::Current().tweens().KillAll(complete); }
void Kill(Object* target, bool complete) {
    if (target) Engine::Current().tweens().KillTarget(target->Id(), complete);
}
void Pause(Object* target) {
    if (target) Engine::Current().tweens().PauseTarget(target->Id());
}
void SetCapacity(int tweens, int sequences) { Engine::Current().tweens().SetCapacity(tweens, sequences); }
}  // namespace Tweens

}  // namespace platform
