#include "app/CommandLine.h"

#include <charconv>
#include <limits>

namespace {

template <class Int>
std::optional<Int> ParseWhole(const std::string& text, Int min, Int max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < static_cast<long long>(min) || value > static_cast<long long>(max)) return std::nullopt;
    return static_cast<Int>(value);
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--until-settled") {
            cl.untilSettled = true;
        } else if (arg == "--frames") {
            const std::string* text = value();
            auto frames = text ? ParseWhole<int>(*text, 1, std::numeric_limits<int>::max()) : std::nullopt;
            if (!frames) {
                cl.error = "--frames needs a whole number of at least 1" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.frames = *frames;
        } else if (arg == "--seed") {
            const std::string* text = value();
            auto seed =
                text ? ParseWhole<std::uint32_t>(*text, 0, std::numeric_limits<std::uint32_t>::max()) : std::nullopt;
            if (!seed) {
                cl.error = "--seed needs a whole number from 0 to 4294967295" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.seed = *seed;
        } else {
            cl.error = "unknown option '" + arg + "'";
            return cl;
        }
    }
    return cl;
}

std::string UsageText() {
    return "usage: fizzlebramble --headless [--frames N] [--seed S] [--until-settled]\n"
           "       fizzlebramble --help\n"
           "\n"
           "  --headless   run the game scene without a window, on the simulated clock\n"
           "  --frames N   number of frames to run headless (default 600)\n"
           "  --seed S     seed of the random source (0 to 4294967295)\n"
           "  --until-settled\n"
           "               stop once the board has settled (at most N frames); exit 3 if it has not\n"
           "\n"
           "A headless run that stalls (no progress for 10 s of simulated time, or no settled board\n"
           "within 120 s) stops with a report of the turn state and the busy counters, exit 3.\n"
           "  --help, -h   show this text\n";
}
