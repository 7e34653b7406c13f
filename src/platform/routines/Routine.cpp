/*
 * Runs coroutines in slices, driven by the frame loop. Start puts a coroutine in a reusable slot,
 * links it to its owner and runs its first slice; an awaited object then records in the
 * RoutineEntry what to wait for, and Tick or TickEndOfFrame resumes the entry once Due agrees.
 * Finish destroys the coroutine frame at once, but the entry stays in place until Compact runs
 * outside any pass. That delay matters because a resumed routine may start or stop others while a
 * pass is still walking the entries.
 */
#include "platform/routines/Routine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/core/KeptBlocks.h"
#include "platform/core/SlotIds.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

void Routine::promise_type::unhandled_exception() {
    // Rethrown to get at its type. Returning normally takes the coroutine to its final suspend
    // point, so the exception ends this routine and not the whole pass.
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& ex) {
        Log::Error(std::string("routine ended by an exception: ") + ex.what());
    } catch (...) {
        Log::Error("routine ended by an unknown exception");
    }
}

// Frames are kept blocks: a routine started after another ended takes no heap allocation.
void* Routine::promise_type::operator new(std::size_t size) { return TakeBlock(size); }

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept { GiveBlock(frame, size); }

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        // A Routine owns its frame until Release, so the frame being replaced must be destroyed
        // here or it would leak.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Callable on rvalues only: awaiting a routine consumes it, and its frame moves into the awaiter.
Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this), {}}; }

bool Routine::Awaiter::await_suspend(Routine::Handle h) {
    RoutineEntry* parent = h.promise().entry;
    RoutineScheduler& s = RoutineScheduler::Current();
    // The inner routine gets the parent's owner, so both end with the same object.
    started = s.Start(parent ? parent->owner : ObjectId{}, std::move(inner));
    if (!started.IsRunning()) return false;  // ended in its first slice: go on at once
    // The true ties the inner routine's life to the parent: Finish stops it when the parent ends
    // early.
    s.AwaitRoutine(*parent, started.id(), true);
    return true;
}

bool RoutineHandle::IsRunning() const { return id_ != 0 && RoutineScheduler::Current().IsRunning(id_); }

void RoutineHandle::await_suspend(Routine::Handle h) const {
    // Waiting on a handle does not tie the two together: if the waiter is stopped, the awaited
    // routine runs on.
    RoutineScheduler::Current().AwaitRoutine(*h.promise().entry, id_, false);
}

// Valid only in a routine the scheduler started, since Start is what sets the promise's entry.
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
    // TickEndOfFrame skips its whole walk unless such a wait has been noted.
    RoutineScheduler::Current().NoteEndOfFrameWait();
}
void WaitForSeconds::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    e.wait = WaitKind::Seconds;
    e.waitFrame = Time::frameCount();
    // Kept as a deadline on the unscaled clock: a wait of 1.5 begun at 2.0 is due at 3.5.
    e.until = Engine::Current().clock().unscaledTime() + seconds;
}
void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    auto& e = entryOf(h);
    Clock& clock = Engine::Current().clock();
    e.wait = WaitKind::RealSeconds;
    e.waitFrame = Time::frameCount();
    // Due must choose its clock by the same test, or the deadline would be compared with a
    // different time base.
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
    // Stored as the negated condition, so Due needs just one kind of conditional wait.
    e.condition = [c = std::move(condition)] { return !c(); };
}

RoutineScheduler::~RoutineScheduler() {
    // Finished entries may still be listed here, with their handle already cleared.
    for (RoutineEntry* e : entries_)
        if (e->handle) e->handle.destroy();
}

// The low 32 bits of an id pick the slot. Comparing the whole id then rejects a handle left from
// an earlier routine in a reused slot, and a finished routine counts as not found, so stopping it
// again does nothing.
RoutineEntry* RoutineScheduler::Find(std::uint64_t id) const {
    const std::uint64_t slot = id & 0xffffffffu;
    if (id == 0 || slot >= slots_.size()) return nullptr;
    RoutineEntry* e = slots_[slot].get();
    return e->id == id && !e->done ? e : nullptr;
}

RoutineScheduler::Owned* RoutineScheduler::OwnerList(ObjectId owner, bool make) {
    if (owner.IsNone()) return &unowned_;
    if (owner.slot >= perOwner_.size()) {
        if (!make) return nullptr;
        // Growing the table can move its lists, so a returned pointer must not be used after code
        // that may start another routine.
        perOwner_.resize(static_cast<std::size_t>(owner.slot) + 1);
    }
    Owned& o = perOwner_[owner.slot];
    if (!(o.owner == owner)) {
        // The slot's earlier object is gone: whatever it still lists has ended with it (those
        // entries stay linked among themselves until they finish, but no longer to the list).
        if (!make) return nullptr;
        o.owner = owner;
        o.first = o.last = nullptr;
    }
    return &o;
}

void RoutineScheduler::Unlist(RoutineEntry& e) {
    if (!e.listed) return;
    e.listed = false;
    Owned* o = OwnerList(e.owner, false);
    // The list's ends change only if this entry really is one of them; the slot may by now belong
    // to a newer object with a list of its own.
    if (e.ownerPrev) e.ownerPrev->ownerNext = e.ownerNext;
    else if (o && o->first == &e) o->first = e.ownerNext;
    if (e.ownerNext) e.ownerNext->ownerPrev = e.ownerPrev;
    else if (o && o->last == &e) o->last = e.ownerPrev;
    e.ownerPrev = e.ownerNext = nullptr;
}

RoutineScheduler& RoutineScheduler::Current() { return Engine::Current().routines(); }

RoutineHandle RoutineScheduler::Start(ObjectId owner, Routine routine) {
    // From here the scheduler owns the frame. An empty routine gives an empty handle.
    Routine::Handle h = routine.Release();
    if (!h) return {};
    RoutineEntry* raw = &TakeSlot(slots_, freeSlots_);
    raw->owner = owner;
    raw->handle = h;
    // Needed before the first slice, because awaiters reach their entry through the promise.
    h.promise().entry = raw;
    ++running_;
    Owned* o = OwnerList(owner, true);
    raw->ownerPrev = o->last;
    raw->ownerNext = nullptr;
    if (o->last) o->last->ownerNext = raw;
    else o->first = raw;
    o->last = raw;
    raw->listed = true;
    entries_.push_back(raw);
    Resume(*raw);  // the first slice runs at once
    // The id is readable even if the routine ended in its first slice, since Finish leaves the
    // slot alone; the handle then reports that it is not running.
    return RoutineHandle(raw->id);
}

void RoutineScheduler::AwaitRoutine(RoutineEntry& waiter, std::uint64_t id, bool inner) {
    waiter.wait = WaitKind::Routine;
    waiter.waitFrame = Time::frameCount();
    waiter.awaited = id;
    if (inner) waiter.inner = id;
    // The mark spares Resume a search when nobody waits. If the routine has already ended, nothing
    // is marked and Due lets the waiter go on in a later frame.
    if (RoutineEntry* e = Find(id)) e->hasWaiter = true;
}

void RoutineScheduler::Resume(RoutineEntry& e) {
    // While this is set, Stop only marks the entry, because destroying a coroutine that is
    // executing is undefined behaviour.
    e.running = true;
    e.handle.resume();
    e.running = false;
    if (e.handle.done() || e.stopped) {
        Finish(e);
        // Whoever waited for it goes on in this same pass, not a frame later.
        if (e.hasWaiter && ticking_ > 0) ResumeWaitersOf(e.id);
    }
}

void RoutineScheduler::ResumeWaitersOf(std::uint64_t id) {
    // Resumed waiters may append entries, so the count is fixed first and the list is read by
    // index, which survives reallocation.
    const std::size_t n = entries_.size();
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& w = *entries_[i];
        if (w.done || w.running || w.wait != WaitKind::Routine || w.awaited != id) continue;
        if (!w.owner.IsNone() && !Object::Resolve(w.owner)) Stop(w.id);
        else Resume(w);
    }
}

void RoutineScheduler::Finish(RoutineEntry& e) {
    if (e.done) return;
    // Set before the frame is destroyed: destructors in it may call Stop for this same routine,
    // which must then find nothing left to do.
    e.done = true;
    ++finished_;
    if (e.handle) e.handle.destroy();
    e.handle = {};
    e.condition = nullptr;
    --running_;
    Unlist(e);
    // Ends a chain of awaited routines from the outside in. An inner one that finished by itself
    // is no longer found, so the leftover id is harmless.
    if (e.inner) Stop(std::exchange(e.inner, 0));
}

void RoutineScheduler::Stop(std::uint64_t id) {
    RoutineEntry* found = Find(id);
    if (!found) return;
    RoutineEntry& e = *found;
    e.stopped = true;
    if (!e.running) Finish(e);  // a running routine is finished by Resume after its slice
}

void RoutineScheduler::StopAllFor(ObjectId owner) {
    Owned* listed = OwnerList(owner, false);
    if (!listed || !listed->first) return;
    // Taken aside first: ending a routine runs its frame's destructors, which may start or stop
    // others. The ids go on top of a shared stack, so a nested call takes the stretch above.
    const std::size_t base = stopping_.size();
    for (RoutineEntry* e = listed->first; e; e = e->ownerNext) stopping_.push_back(e->id);
    const std::size_t end = stopping_.size();
    // Read by index, since a nested call can grow the stack and move its storage.
    for (std::size_t i = base; i < end; ++i) Stop(stopping_[i]);
    stopping_.resize(base);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const { return Find(id) != nullptr; }

std::size_t RoutineScheduler::RunningCount() const { return running_; }

// Float seconds such as 0.1f sit a hair above their decimal value; a wait that is due by the
// written number must not slip into the next frame for that.
static constexpr double kTimeTolerance = 1e-6;

bool RoutineScheduler::Due(const RoutineEntry& e, bool endOfFrame, const Clock& clock) const {
    // No frame check here: a wait begun in this frame's Tick ends at the close of the same frame.
    if (endOfFrame) return e.wait == WaitKind::EndOfFrame;
    if (e.wait == WaitKind::EndOfFrame) return false;
    // Even a wait of zero seconds begun in frame 7 ends in frame 8 at the earliest.
    if (clock.frameCount() <= e.waitFrame) return false;  // a wait always lasts into a later frame
    switch (e.wait) {
        case WaitKind::Start:
        case WaitKind::NextFrame: return true;
        case WaitKind::Seconds: return clock.unscaledTime() + kTimeTolerance >= e.until;
        case WaitKind::RealSeconds: {
            const double now = clock.mode() == ClockMode::Real ? clock.realtimeSinceStartup() : clock.unscaledTime();
            return now + kTimeTolerance >= e.until;
        }
        // Calls the routine's own condition, once for each pass that gets this far; an empty one
        // counts as met.
        case WaitKind::Until: return !e.condition || e.condition();
        case WaitKind::Routine: return !IsRunning(e.awaited);
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

void RoutineScheduler::Tick() {
    // Routines started during this pass first run their later slices next frame.
    const std::size_t n = entries_.size();
    const Clock& clock = Engine::Current().clock();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.done) continue;
        // Checked before Due, so a condition that refers to a vanished owner is not called.
        if (!e.owner.IsNone() && !Object::Resolve(e.owner)) {
            Stop(e.id);
            continue;
        }
        if (Due(e, false, clock)) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::TickEndOfFrame() {
    // Most frames nobody waits for the end of the frame; then there is nothing to walk.
    if (!endOfFrameWaits_) return;
    // Cleared before the walk, so a routine that waits for the end of the frame again during it
    // sets the flag for the next frame.
    endOfFrameWaits_ = false;
    const std::size_t n = entries_.size();
    const Clock& clock = Engine::Current().clock();
    ++ticking_;
    for (std::size_t i = 0; i < n; ++i) {
        RoutineEntry& e = *entries_[i];
        if (e.done) continue;
        if (!e.owner.IsNone() && !Object::Resolve(e.owner)) {
            Stop(e.id);
            continue;
        }
        if (Due(e, true, clock)) Resume(e);
    }
    --ticking_;
    Compact();
}

void RoutineScheduler::Compact() {
    // Inside a pass, removing entries would shift those the loops have yet to reach; the outermost
    // pass compacts when it is done.
    if (ticking_ > 0 || finished_ == 0) return;
    // The finished give their slots back, in the order they started.
    std::size_t kept = 0;
    for (RoutineEntry* e : entries_) {
        if (!e->done) {
            // The write position never overtakes the read position, so survivors move down in
            // place and keep their order.
            entries_[kept++] = e;
            continue;
        }
        const std::uint32_t slot = static_cast<std::uint32_t>(e->id & 0xffffffffu);
        // A new generation makes old handles to this slot miss. On overflow 0 is skipped, which
        // keeps a reused slot's generation nonzero.
        const std::uint32_t next = e->generation + 1 == 0 ? 1 : e->generation + 1;
        *e = RoutineEntry{};
        e->generation = next;
        freeSlots_.push_back(slot);
    }
    entries_.resize(kept);
    finished_ = 0;
}

}  // namespace platform

// ---------------------------------------------------------------- Component's routine calls
#include "platform/objects/GameObject.h"

namespace platform {

RoutineHandle Component::StartRoutine(Routine routine) {
    // On refusal the routine is destroyed with the parameter, without having run a slice.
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

// Parameters are taken by value because they must live in the coroutine's frame; references could
// dangle once Invoke returns.
static Routine InvokeAfter(std::function<void()> fn, float delay) {
    co_await WaitForSeconds(delay);
    fn();
}

// The component owns the wait, so if it is gone before the delay is over, fn is not called.
RoutineHandle Component::Invoke(std::function<void()> fn, float delay) { return StartRoutine(InvokeAfter(std::move(fn), delay)); }

}  // namespace platform
