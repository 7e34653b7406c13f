#pragma once
// The time line of a local SDK back end: calls scheduled after a delay and delivered, in time
// order, on the main thread from the frame (DriveFrom hooks Advance into a runner). What a call
// schedules while the line advances comes at the next Advance at the earliest, just as a phone
// SDK answers on a later frame.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {
class Runner;
}

namespace platform::sdk {

class SdkTimeline {
public:
    void Schedule(double delay, std::function<void()> fire);
    // Delivers every call due by now + seconds.
    void Advance(double seconds);
    double now() const { return now_; }
    bool HasPending() const { return !pending_.empty(); }

    // Advances the line by the frame time at the start of each of the runner's frames, while the
    // owner lives.
    template <class Owner>
    static void DriveFrom(Runner& runner, const std::shared_ptr<Owner>& owner) {
        std::weak_ptr<Owner> weak = owner;
        Hook(runner, [weak](double step) {
            if (auto live = weak.lock()) live->timeline().Advance(step);
        });
    }

private:
    static void Hook(Runner& runner, std::function<void(double)> advance);

    struct Pending {
        double due;
        std::uint64_t seq;
        std::function<void()> fire;
    };
    double now_ = 0.0;
    std::uint64_t nextSeq_ = 0;
    std::vector<Pending> pending_;
};

// The folder the local back ends keep their files in: the folder of the player's preference
// file. Empty when the preferences live in memory (":memory:"), so the back ends keep nothing.
std::string LocalDataFolder();

}  // namespace platform::sdk
