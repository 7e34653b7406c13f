#include "platform/tweens/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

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

struct TweenManager::Data {
    struct Item {
        float at = 0.f;  // start within the sequence, child delay included
        std::uint64_t tween = 0;
        std::function<void()> callback;
        float duration = 0.f;
        bool started = false;
        bool finished = false;
    };
    std::uint64_t id = 0;
    ObjectId target;
    bool isSequence = false;
    std::uint64_t parent = 0;  // owning sequence, 0 at top level
    bool started = false, paused = false, dead = false;
    float duration = 0.f, delay = 0.f;
    double delayElapsed = 0.0, elapsed = 0.0;  // summed in double: a float sum of frame times drifts
    bool speedBased = false;
    Ease ease = Ease::Default;
    std::function<void()> setup;
    std::function<void(float)> apply;
    std::function<float()> distance;
    std::function<void()> onComplete;
    std::vector<Item> items;
    float lastStart = 0.f;
};

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

TweenManager::Data* TweenManager::Find(std::uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

TweenManager::Data& TweenManager::Add(ObjectId target, bool isSequence) {
    auto d = std::make_unique<Data>();
    d->id = nextId_++;
    d->target = target;
    d->isSequence = isSequence;
    Data& ref = *d;
    byId_[ref.id] = &ref;
    tweens_.push_back(std::move(d));
    int& live = isSequence ? liveSequences_ : liveTweens_;
    ++live;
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
    auto from = std::make_shared<Vector3>();
    d.duration = duration;
    d.setup = [get = std::move(get), from] { *from = get(); };
    d.apply = [set = std::move(set), from, to](float k) { set(k == 1.f ? to : Vector3::Lerp(*from, to, k)); };
    d.distance = [from, to] { return Vector3::Distance(*from, to); };
    return Tween(d.id);
}

Tween TweenManager::ToColor(ObjectId target, std::function<Color()> get, std::function<void(Color)> set, Color to,
                            float duration) {
    Data& d = Add(target, false);
    auto from = std::make_shared<Color>();
    d.duration = duration;
    d.setup = [get = std::move(get), from] { *from = get(); };
    d.apply = [set = std::move(set), from, to](float k) { set(k == 1.f ? to : Color::Lerp(*from, to, k)); };
    d.distance = [from, to] {
        return std::sqrt((to.r - from->r) * (to.r - from->r) + (to.g - from->g) * (to.g - from->g) +
                         (to.b - from->b) * (to.b - from->b) + (to.a - from->a) * (to.a - from->a));
    };
    return Tween(d.id);
}

Tween TweenManager::ToFloat(ObjectId target, std::function<float()> get, std::function<void(float)> set, float to,
                            float duration) {
    Data& d = Add(target, false);
    auto from = std::make_shared<float>();
    d.duration = duration;
    d.setup = [get = std::move(get), from] { *from = get(); };
    d.apply = [set = std::move(set), from, to](float k) { set(k == 1.f ? to : *from + (to - *from) * k); };
    d.distance = [from, to] { return std::fabs(to - *from); };
    return Tween(d.id);
}

Sequence TweenManager::NewSequence(ObjectId target) { return Sequence(Add(target, true).id); }

void TweenManager::Setup(Data& d) {
    d.started = true;
    if (d.setup) d.setup();
    if (d.speedBased && d.distance) {
        float speed = d.duration;
        d.duration = speed > 0.f ? d.distance() / speed : 0.f;
    }
}

static bool targetGone(ObjectId target) { return !target.IsNone() && !Object::Resolve(target); }

void TweenManager::ApplySequence(Data& seq, double, double now) {
    // Items in start order; a callback may kill the sequence, so check after each step. Items are
    // nearly always appended in start order already: then they are walked as they stand, and
    // only a sequence with an item inserted earlier is sorted (stably, so ties keep their order).
    const std::size_t count = seq.items.size();
    const bool inOrder = std::is_sorted(seq.items.begin(), seq.items.end(),
                                        [](const Data::Item& a, const Data::Item& b) { return a.at < b.at; });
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
            item.finished = true;
            auto fn = item.callback;
            fn();
            continue;
        }
        if (item.tween == 0) {
            item.finished = true;
            continue;
        }
        Data* child = Find(item.tween);
        if (!child || child->dead || targetGone(child->target)) {
            item.finished = true;
            continue;
        }
        if (!item.started) {
            item.started = true;
            if (child->isSequence) child->started = true;
            else Setup(*child);
        }
        const double local = now - item.at;
        const bool ends = local + kTimeTolerance >= item.duration;
        if (child->isSequence) {
            ApplySequence(*child, child->elapsed, ends ? std::numeric_limits<double>::max() : local);
            child->elapsed = local;
        } else if (child->apply) {
            child->apply(Evaluate(child->ease, ends ? 1.f : static_cast<float>(local / item.duration)));
        }
        if (ends) {
            item.finished = true;
            if (child->onComplete && !child->dead) {
                auto fn = child->onComplete;
                fn();
            }
        }
    }
}

bool TweenManager::Advance(Data& d, float dt) {
    if (d.paused) return false;
    double step = dt;
    if (d.delayElapsed < d.delay) {
        d.delayElapsed += step;
        if (d.delayElapsed + kTimeTolerance < d.delay) return false;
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
    } else if (d.apply) {
        d.apply(Evaluate(d.ease, ends ? 1.f : static_cast<float>(d.elapsed / d.duration)));
    }
    return !d.dead && ends;
}

void TweenManager::Complete(Data& d) {
    if (d.dead) return;
    if (targetGone(d.target)) {
        Remove(d);  // its object went away: no callbacks, and nothing left to set
        return;
    }
    if (!d.started) Setup(d);
    if (d.isSequence) ApplySequence(d, d.elapsed, std::numeric_limits<double>::max());
    else if (d.apply) d.apply(1.f);
    if (d.dead) return;
    auto fn = d.onComplete;
    Remove(d);
    if (fn) fn();
}

void TweenManager::Remove(Data& d) {
    if (d.dead) return;
    d.dead = true;
    ++deadCount_;
    byId_.erase(d.id);
    --(d.isSequence ? liveSequences_ : liveTweens_);
    for (auto& item : d.items)
        if (item.tween)
            if (Data* child = Find(item.tween)) Remove(*child);
}

void TweenManager::Tick(float dt) {
    const std::size_t n = tweens_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        Data& d = *tweens_[i];
        if (d.dead || d.parent != 0) continue;
        if (targetGone(d.target)) {
            Remove(d);  // its object went away: no callbacks
            continue;
        }
        if (Advance(d, dt)) {
            auto fn = d.onComplete;
            Remove(d);
            if (fn) fn();
        }
    }
    --ticking_;
    Compact();
}

void TweenManager::Compact() {
    if (ticking_ > 0 || deadCount_ == 0) return;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& d) { return d->dead; }), tweens_.end());
    deadCount_ = 0;
}

void TweenManager::KillAll(bool complete) {
    // Completion callbacks may kill again; the store shrinks only once the outermost walk is over.
    const std::size_t n = tweens_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        Data& d = *tweens_[i];
        if (d.dead || d.parent != 0) continue;
        if (complete) Complete(d);
        else Remove(d);
    }
    --ticking_;
    Compact();
}

void TweenManager::KillTarget(ObjectId target, bool complete) {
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

void TweenManager::PauseTarget(ObjectId target) {
    for (const auto& d : tweens_)
        if (!d->dead && d->parent == 0 && d->target == target) d->paused = true;
}

void TweenManager::SetCapacity(int tweens, int sequences) {
    tweenCapacity_ = tweens;
    sequenceCapacity_ = sequences;
    warnedCapacity_ = false;
    tweens_.reserve(static_cast<std::size_t>(std::max(0, tweens + sequences)));
}

std::size_t TweenManager::ActiveCount() const { return byId_.size(); }

// ---------------------------------------------------------------- handles

static TweenManager::Data* lookup(std::uint64_t id) {
    return Engine::HasCurrent() ? Engine::Current().tweens().Find(id) : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto* d = lookup(id_)) d->ease = ease;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (auto* d = lookup(id_)) d->delay = seconds;
    return *this;
}
Tween& Tween::SetSpeedBased(bool value) {
    if (auto* d = lookup(id_)) d->speedBased = value;
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> fn) {
    if (auto* d = lookup(id_)) d->onComplete = std::move(fn);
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
bool Tween::IsPlaying() const {
    auto* d = lookup(id_);
    return d && !d->paused;
}
float Tween::Duration() const {
    auto* d = lookup(id_);
    return d ? d->duration : 0.f;
}

static void place(TweenManager::Data& seq, float at, Tween t, bool advance) {
    TweenManager::Data* child = lookup(t.id());
    if (!child || child->parent != 0 || child == &seq) {
        Log::Error("sequence: a tween can join one sequence only once");
        return;
    }
    child->parent = seq.id;
    child->paused = false;
    if (child->speedBased) Log::Warning("sequence: a speed-based tween inside a sequence uses its value as a duration");
    child->speedBased = false;
    float span = child->delay + child->duration;
    TweenManager::Data::Item item;
    item.at = at + child->delay;
    item.tween = child->id;
    item.duration = child->duration;
    seq.items.push_back(item);
    seq.lastStart = at;
    float end = at + span;
    seq.duration = advance ? end : std::max(seq.duration, end);
}

Sequence& Sequence::Append(Tween t) {
    if (auto* d = lookup(id_)) place(*d, d->duration, t, true);
    return *this;
}
Sequence& Sequence::Join(Tween t) {
    if (auto* d = lookup(id_)) place(*d, d->lastStart, t, false);
    return *this;
}
Sequence& Sequence::Insert(float at, Tween t) {
    if (auto* d = lookup(id_)) place(*d, at, t, false);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (auto* d = lookup(id_)) {
        TweenManager::Data::Item item;
        item.at = d->duration;
        item.callback = std::move(fn);
        d->items.push_back(std::move(item));
    }
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    if (auto* d = lookup(id_)) {
        TweenManager::Data::Item item;
        item.at = at;
        item.callback = std::move(fn);
        d->items.push_back(std::move(item));
        d->duration = std::max(d->duration, at);
    }
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    if (auto* d = lookup(id_)) d->duration += seconds;
    return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
    if (auto* d = lookup(id_)) {
        for (auto& item : d->items) item.at += seconds;
        d->duration += seconds;
        d->lastStart += seconds;
    }
    return *this;
}

namespace Tweens {
Tween Move(Transform& t, Vector3 to, float duration) {
    Transform* tp = &t;
    return Engine::Current().tweens().ToVector3(
        t.gameObject().Id(), [tp] { return tp->position(); }, [tp](Vector3 v) { tp->SetPosition(v); }, to, duration);
}
Tween LocalMove(Transform& t, Vector3 to, float duration) {
    Transform* tp = &t;
    return Engine::Current().tweens().ToVector3(
        t.gameObject().Id(), [tp] { return tp->localPosition; }, [tp](Vector3 v) { tp->localPosition = v; }, to,
        duration);
}
Tween Scale(Transform& t, Vector3 to, float duration) {
    Transform* tp = &t;
    return Engine::Current().tweens().ToVector3(
        t.gameObject().Id(), [tp] { return tp->localScale; }, [tp](Vector3 v) { tp->localScale = v; }, to, duration);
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
