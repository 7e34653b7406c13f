#include "platform/sdk/SdkTimeline.h"

#include <algorithm>
#include <filesystem>

#include "platform/loop/Runner.h"
#include "platform/storage/PreferenceStore.h"

namespace platform::sdk {

namespace {
// Frame times add up in binary fractions; a call due at 1 s must not slip a frame for that.
constexpr double kDueSlack = 1e-9;
}  // namespace

void SdkTimeline::Schedule(double delay, std::function<void()> fire) {
    pending_.push_back({now_ + std::max(0.0, delay), nextSeq_++, std::move(fire)});
}

void SdkTimeline::Advance(double seconds) {
    if (seconds > 0.0) now_ += seconds;  // also keeps a NaN out
    const std::uint64_t limit = nextSeq_;
    // Most frames have nothing due: leave without the partition's scratch, so a frame allocates nothing.
    if (std::none_of(pending_.begin(), pending_.end(),
                     [&](const Pending& p) { return p.seq < limit && p.due <= now_ + kDueSlack; }))
        return;
    auto keep = std::stable_partition(pending_.begin(), pending_.end(),
                                      [&](const Pending& p) { return !(p.seq < limit && p.due <= now_ + kDueSlack); });
    std::vector<Pending> due(std::make_move_iterator(keep), std::make_move_iterator(pending_.end()));
    pending_.erase(keep, pending_.end());
    std::sort(due.begin(), due.end(),
              [](const Pending& a, const Pending& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    for (Pending& p : due) p.fire();
}

void SdkTimeline::Hook(Runner& runner, std::function<void(double)> advance) {
    const double start = Engine::HasCurrent() ? Engine::Current().clock().unscaledTime() : 0.0;
    runner.AddHook(FramePhase::Input, [advance = std::move(advance), last = start]() mutable {
        const double t = Engine::Current().clock().unscaledTime();
        const double step = t - last;
        last = t;
        advance(step);
    });
}

std::string LocalDataFolder() {
    const std::string prefs = PreferencePath::Get();
    if (prefs.empty() || prefs == ":memory:") return {};
    return std::filesystem::path(prefs).parent_path().string();
}

}  // namespace platform::sdk
