#include "platform/routines/Routine.h"

#include <algorithm>
#include <exception>

#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine ended by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), {}}; }

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    RoutineEntry* parent = h.promise().entry;
    RoutineScheduler& s = RoutineScheduler::Current();
    started = s.Start(parent ? parent->owner : ObjectId{}, std::move(inner));
    if (!started.IsRunning()) return false;  // ended in its first slice: go on at once
    parent->wait = WaitKind::Routine;
    parent->awaited = started.id();
    return true;
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::Current().IsRunning(id_); }

void RoutineHandle::await_suspend(Routine::Handle h) const {
    RoutineEntry* e = h.promise().entry;
    e->wait = WaitKind::Routine;
    e->awaited = id_;
}

static RoutineEntry& entryOf(Routine::Handle h) { return *h.promise().entry; }

void NextFrame::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    e.wait = WaitKind::NextFrame;
    e.waitFrame = Time::frameCount();
}
void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    e.wait = WaitKind::EndOfFrame;
    e.waitFrame = Time::frameCount();
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    e.wait = WaitKind::Seconds;
    e.waitFrame = Time::frameCount();
    e.until = Engine::Current().clock().unscaledTime() + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    Clock& clock = Engine::Current().clock();
    e.wait = WaitKind::RealSeconds;
    e.waitFrame = Time::frameCount();
    e.until = (clock.mode() == ClockMode::Real ? clock.realtimeSinceStartup() : clock.unscaledTime()) + seconds;
}
void WaitUntil::await_suspend(Routine::Handle h) {
    auto& e = entryOf(h);
    e.wait = WaitKind::Until;
    e.waitFrame = Time::frameCount();
    e.condition = std::move(condition);
}
void WaitWhile::await_suspend(Routine::Handle h) {
    auto& e = entryOf(h);
    e.wait = WaitKind::Until;
    e.waitFrame = Time::frameCount();
    e.condition = [c = std::move(condition)] { return !c(); };
}

RoutineScheduler::~RoutineScheduler() {
    for (auto& e : entries_)
        if (e->handle) e->handle.destroy();
}

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().routines(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    Routine::Handle h = routine.Release();
    if (!h) return {};
    auto entry = std::make_unique<RoutineEntry>();
    entry->id = nextId_++;
    entry->owner = owner;
    entry->handle = h;
    h.promise().entry = entry.get();
    RoutineEntry* raw = entry.get();
    byId_[raw->id] = raw;
    ++perOwner_[OwnerKey(owner)];
    entries_.push_back(std::move(entry));
    Resume(*raw);  // the first slice runs at once
    return RoutineHandle(raw->id);
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopped) Finish(e);
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.done) return;
    e.done = true;
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.condition = nullptr;
    byId_.erase(e.id);
    auto it = perOwner_.find(OwnerKey(e.owner));
    if (it != perOwner_.end() && --it->second <= 0) perOwner_.erase(it);
}

void RoutineScheduler::Stop(std::uint64_t id) {
    auto it = byId_.find(id);
    if (it == byId_.end()) return;
    RoutineEntry& e = *it->second;
    e.stopped = true;
    if (!e.running) Finish(e);  // a running routine is finished by Resume after its slice
}

void RoutineScheduler::StopAllFor(ObjectId owner) {
    if (!perOwner_.count(OwnerKey(owner))) return;
    for (auto& e : entries_)
        if (e->owner == owner && !e->done) Stop(e->id);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const { return byId_.count(id) != 0; }

std::size_t RoutineScheduler::RunningCount() const {
    return byId_.size();
}

bool RoutineScheduler::Due(const RoutineEntry& e, bool endOfFrame) const {
    Clock& clock = Engine::Current().clock();
    if (endOfFrame) return e.wait == WaitKind::EndOfFrame;
    if (e.wait == WaitKind::EndOfFrame) return false;
    if (clock.frameCount() <= e.waitFrame) return false;  // a wait always lasts into a later frame
    switch (e.wait) {
        case WaitKind::Start:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock.unscaledTime() + 1e-9 >= e.until;
        case WaitKind::RealSeconds:
            return (clock.mode() == ClockMode::Real ? clock.realtimeSinceStartup() : clock.unscaledTime()) + 1e-9 >=
                   e.until;
        case WaitKind::Until: return !e.condition || e.condition();
        case WaitKind::Routine: return !IsRunning(e.awaited);
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass first run their later slices next frame.
    const std::size_t n = entries_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.done) continue;
        if (!e.owner.IsNone() && !Object::Resolve(e.owner)) {
            Stop(e.id);
            continue;
        }
        if (Due(e, false)) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    const std::size_t n = entries_.size();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (!e.done && Due(e, true)) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    if (ticking_ > 0) return;
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return e->done; }), entries_.end());
}

}  // namespace platform

// ---------------------------------------------------------------- Component's routine calls
#include "platform/objects/GameObject.h"

namespace platform {

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy() || IsMarkedForDestroy()) {
        Log::Error("StartRoutine: '" + name() + "' is inactive or being destroyed; the routine does not run");
        return {};
    }
    return RoutineScheduler::Current().Start(Id(), std::move(routine));
}

void Component::StopRoutine(const RoutineHandle& handle) {
    if (handle) RoutineScheduler::Current().Stop(handle.id());
}

void Component::StopAllRoutines() { RoutineScheduler::Current().StopAllFor(Id()); }

static Routine InvokeAfter(std::function<void()> fn, float delay) {
    co_await WaitForSeconds(delay);
    fn();
}

RoutineHandle Component::Invoke(std::function<void()> fn, float delay) { return StartRoutine(InvokeAfter(std::move(fn), delay)); }

}  // namespace platform
