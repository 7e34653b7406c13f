#pragma once
// Resumable routines as C++20 coroutines. A routine is started on a component and advanced by the
// frame loop after Update:
//
//   Routine Blink(Sprite* s) {
//       co_await WaitForSeconds(0.5f);
//       co_await NextFrame{};
//       co_await WaitUntil([] { return ready; });
//   }
//   StartRoutine(Blink(sprite));
//
// It runs at once up to its first wait. Stopping a routine from inside lets it finish the
// current slice (up to its next wait); it never resumes after that.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/Object.h"

namespace platform {

class RoutineScheduler;
class Clock;
struct RoutineEntry;

class Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        // Frames come from a store of freed frames of the same size: starting a routine
        // allocates nothing once the game has run a few of each kind.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    ~Routine();

    // Awaiting an unstarted routine starts it on the same owner and waits until it ends.
    struct Awaiter;
    Awaiter operator co_await() &&;

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    Handle handle_{};
};

// Identifies a started routine; stays valid (and reports not running) after it ends.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::uint64_t id) : id_(id) {}
    std::uint64_t id() const { return id_; }
    bool IsRunning() const;
    explicit operator bool() const { return id_ != 0; }
    bool await_ready() const { return !IsRunning(); }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const {}

private:
    std::uint64_t id_ = 0;
};

enum class WaitKind { Start, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, Routine };

struct RoutineEntry {
    std::uint64_t id = 0;
    std::uint32_t generation = 1;  // of its slot; the id carries it
    ObjectId owner;
    Routine::Handle handle{};
    WaitKind wait = WaitKind::Start;
    std::int64_t waitFrame = 0;
    double until = 0.0;
    std::function<bool()> condition;
    std::uint64_t awaited = 0;
    std::uint64_t inner = 0;  // started by `co_await Inner()`: part of this routine, stops with it
    bool hasWaiter = false;   // another routine waits for this one to end
    // The owner's live routines in start order, linked through their entries.
    RoutineEntry* ownerPrev = nullptr;
    RoutineEntry* ownerNext = nullptr;
    bool listed = false;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
// Counts wall-clock time (the real clock); on the simulated clock it counts simulated time.
struct WaitForSecondsRealtime {
    explicit WaitForSecondsRealtime(float s) : seconds(s) {}
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};
struct WaitUntil {
    explicit WaitUntil(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};
struct WaitWhile {
    explicit WaitWhile(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
    bool await_ready() const { return !condition(); }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine inner;
    RoutineHandle started;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    RoutineHandle Start(ObjectId owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAllFor(ObjectId owner);
    bool IsRunning(std::uint64_t id) const;
    // Suspends waiter until routine id ends; it resumes in the same pass in which that routine ends.
    void AwaitRoutine(RoutineEntry& waiter, std::uint64_t id, bool inner);
    // Resumes every routine whose wait is over (frame phase after Update).
    void Tick();
    // Resumes the routines waiting for the end of the frame.
    void TickEndOfFrame();
    std::size_t RunningCount() const;
    void NoteEndOfFrameWait() { endOfFrameWaits_ = true; }

    static RoutineScheduler& Current();
    RoutineEntry* EntryOf(Routine::Handle h) const { return h.promise().entry; }

private:
    void Resume(RoutineEntry& e);
    void Finish(RoutineEntry& e);
    void ResumeWaitersOf(std::uint64_t id);
    void Compact();
    bool Due(const RoutineEntry& e, bool endOfFrame, const Clock& clock) const;

    // The live entry of a routine id, or null.
    RoutineEntry* Find(std::uint64_t id) const;
    struct Owned;
    // The live routines of an owner (null when it has none listed).
    Owned* OwnerList(ObjectId owner, bool make);
    void Unlist(RoutineEntry& e);

    // Entries live in slots that are reused; an id is the slot with the slot's generation, so a
    // handle finds its routine without a search and reads as ended once the slot is reused.
    std::vector<std::unique_ptr<RoutineEntry>> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<RoutineEntry*> entries_;  // started and not yet compacted away, in start order
    std::size_t running_ = 0;
    // Live routines per owner, by the owner's object slot (the list remembers whose it is): a
    // list through the entries themselves, so starting and ending routines allocates nothing.
    struct Owned {
        ObjectId owner;
        RoutineEntry* first = nullptr;
        RoutineEntry* last = nullptr;
    };
    std::vector<Owned> perOwner_;
    Owned unowned_;
    // Ids being stopped by StopAllFor; a nested call uses the stretch above its caller's.
    std::vector<std::uint64_t> stopping_;
    int ticking_ = 0;
    std::size_t finished_ = 0;      // done entries not yet compacted away
    bool endOfFrameWaits_ = false;  // someone began waiting for the end of the frame
};

}  // namespace platform
