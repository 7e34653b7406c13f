/*
 * Turns the program's arguments into one CommandLine record, or into a message in its error field;
 * nothing is printed or exited here. The arguments are read once from left to right, with numbers
 * going through one strict parser, and the first bad option ends the reading. Rules about which
 * options go together are checked only afterwards, so the order in which they are given does not
 * matter. The seed is taken from the finished record, so parsing comes first.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <limits>
#include <random>

namespace {

// A side of the window in pixels; larger ones would only exhaust memory.
constexpr int kLargestWindow = 8192;
// Worker processes of the automatic play test side by side, and its tries per stage.
constexpr int kMostJobs = 256;
constexpr int kMostTries = 100000;

// Accepts text only if the whole of it is a decimal number within min and max, both included.
// "12x", " 12", "+12" and an empty text give nothing. The number is read as long long, so an int
// that is too large or a "-1" meant for an unsigned type is refused by the range check and does
// not wrap.
template <class Int>
std::optional<Int> ParseWhole(const std::string& text, Int min, Int max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A failed conversion, including one too large even for long long, shows in ec; leftover
    // characters show as ptr stopping before end.
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    if (value < static_cast<long long>(min) || value > static_cast<long long>(max)) return std::nullopt;
    return static_cast<Int>(value);
}

// Compares the last four characters without regard to case, so "shot.PNG" passes. A bare ".png" is
// refused because it has no name before the ending.
bool EndsWithPng(const std::string& name) {
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    // tolower is undefined for negative values, which a plain char can hold for non-ASCII bytes,
    // hence the step through unsigned char.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace

// The list must start with the first option, not the program's name, since element 0 is already
// read as an option. A repeated option replaces its earlier value, except --press and --tap, which
// add to their lists. On an error the record keeps what was read so far, so the caller has to look
// at error before using the rest. --help does not stop the reading; a bad option after it is still
// reported.
CommandLine ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine cl;
    std::string autotestOnly;  // the first option given that only the automatic play test takes
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first such option is kept, to name it in the message if --autotest turns out to
        // be missing. That can't be decided here, because --autotest may come later.
        if (autotestOnly.empty() && (arg == "--stages" || arg == "--tries" || arg == "--jobs" || arg == "--out"))
            autotestOnly = arg;
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option; call it once per option. It gives null at the end of the list. The
        // next argument is taken whatever it looks like: "--frames --headless" fails with "not
        // '--headless'".
        auto value = [&]() -> const std::string* { return i + 1 < args.size() ? &args[++i] : nullptr; };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--editor") {
            cl.editor = true;
        } else if (arg == "--until-settled") {
            cl.untilSettled = true;
        } else if (arg == "--autoplay") {
            cl.autoplay = true;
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
            // Tests whether a number was read, not its value, so seed 0 is valid.
            if (!seed) {
                cl.error = "--seed needs a whole number from 0 to 4294967295" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.seed = *seed;
        } else if (arg == "--stage") {
            const std::string* text = value();
            auto stage = text ? ParseWhole<int>(*text, 1, kLastStage) : std::nullopt;
            if (!stage) {
                cl.error = "--stage needs a stage number from 1 to " + std::to_string(kLastStage) +
                           (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.stage = *stage;
        } else if (arg == "--window") {
            const std::string* text = value();
            // Without a value or a separator this is npos, and both sizes stay empty. The split is
            // at the first x: "1080x1920" gives 1080 and 1920, while "1x2x3" fails because "2x3"
            // is not a number.
            const std::size_t cross = text ? text->find_first_of("xX") : std::string::npos;
            auto w =
                cross != std::string::npos ? ParseWhole<int>(text->substr(0, cross), 1, kLargestWindow) : std::nullopt;
            auto h =
                cross != std::string::npos ? ParseWhole<int>(text->substr(cross + 1), 1, kLargestWindow) : std::nullopt;
            if (!w || !h) {
                cl.error = "--window needs a size of two whole numbers from 1 to " + std::to_string(kLargestWindow) +
                           " as WIDTHxHEIGHT, such as 1080x1920" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.windowWidth = *w;
            cl.windowHeight = *h;
        } else if (arg == "--press") {
            const std::string* text = value();
            // Splits at the last @, so the name itself may contain one. "Play@60" gives at = 4,
            // the name "Play" and frame 60; "@60" is refused for its empty name.
            const std::size_t at = text ? text->rfind('@') : std::string::npos;
            auto frame = at != std::string::npos && at > 0
                             ? ParseWhole<int>(text->substr(at + 1), 1, std::numeric_limits<int>::max())
                             : std::nullopt;
            if (!frame) {
                cl.error = "--press needs an object's name and a frame from 1 as NAME@FRAME, such as Play@60" +
                           (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.presses.push_back({text->substr(0, at), *frame});
        } else if (arg == "--tap") {
            const std::string* text = value();
            const std::size_t at = text ? text->rfind('@') : std::string::npos;
            // Looks for the comma backward from the @, so one after it is not taken. For "4,4@90"
            // at is 3 and comma is 1, which leaves one character for the row.
            const std::size_t comma = at != std::string::npos ? text->rfind(',', at) : std::string::npos;
            // Cells count from 0, so 3 * 9 = 27 cells a side end at 26. The error text below
            // spells the number out and has to change with it.
            constexpr int kLargestCell = 26;  // a board has at most three screens of nine cells a side
            auto x =
                comma != std::string::npos ? ParseWhole<int>(text->substr(0, comma), 0, kLargestCell) : std::nullopt;
            // Each part is parsed only if the one before it succeeded. This keeps the substr
            // positions valid when a separator is absent, and lets the check of frame alone stand
            // for all three.
            auto y = x ? ParseWhole<int>(text->substr(comma + 1, at - comma - 1), 0, kLargestCell) : std::nullopt;
            auto frame = y ? ParseWhole<int>(text->substr(at + 1), 1, std::numeric_limits<int>::max()) : std::nullopt;
            if (!frame) {
                cl.error =
                    "--tap needs a board cell (column and row from 0 to 26) and a frame from 1 as X,Y@FRAME, "
                    "such as 4,4@90" +
                    (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.taps.push_back({*x, *y, *frame});
        } else if (arg == "--autotest") {
            cl.autotest = true;
        } else if (arg == "--autotest-worker") {
            const std::string* text = value();
            // Only a missing value is an error here; the text is stored as it is, without a check
            // of its form.
            if (!text) {
                cl.error = "--autotest-worker needs the try to play";
                return cl;
            }
            cl.autotestWorker = *text;
        } else if (arg == "--stages") {
            const std::string* text = value();
            // The search starts at position 1, so a leading minus is not taken for the separator.
            // "1-10" splits at 1, while "-5-10" splits at 2 and fails because -5 is below the
            // first stage.
            const std::size_t dash = text ? text->find('-', 1) : std::string::npos;
            auto first = dash != std::string::npos ? ParseWhole<int>(text->substr(0, dash), 1, kLastStage) : std::nullopt;
            auto last = dash != std::string::npos ? ParseWhole<int>(text->substr(dash + 1), 1, kLastStage) : std::nullopt;
            if (!first || !last) {
                cl.error = "--stages needs a range of stage numbers from 1 to " + std::to_string(kLastStage) +
                           " as FIRST-LAST, such as 1-10" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            // Both ends are valid numbers here, so the message can offer them swapped: "10-1"
            // suggests 1-10. Equal ends pass and select a single stage.
            if (*first > *last) {
                cl.error = "--stages needs the first stage before the last, not '" + *text + "' (try " +
                           std::to_string(*last) + "-" + std::to_string(*first) + ")";
                return cl;
            }
            cl.firstStage = first;
            cl.lastStage = last;
        } else if (arg == "--tries") {
            const std::string* text = value();
            auto tries = text ? ParseWhole<int>(*text, 1, kMostTries) : std::nullopt;
            if (!tries) {
                cl.error = "--tries needs a whole number from 1 to " + std::to_string(kMostTries) +
                           (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.tries = *tries;
        } else if (arg == "--jobs") {
            const std::string* text = value();
            auto jobs = text ? ParseWhole<int>(*text, 1, kMostJobs) : std::nullopt;
            if (!jobs) {
                cl.error = "--jobs needs a whole number from 1 to " + std::to_string(kMostJobs) +
                           (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.jobs = *jobs;
        } else if (arg == "--out") {
            const std::string* text = value();
            // Unlike the worker's value, an empty text is refused too.
            if (!text || text->empty()) {
                cl.error = "--out needs a folder for the reports";
                return cl;
            }
            cl.autotestOut = *text;
        } else if (arg == "--screenshot") {
            const std::string* text = value();
            if (!text || !EndsWithPng(*text)) {
                cl.error = "--screenshot needs a file name ending in .png" + (text ? ", not '" + *text + "'" : "");
                return cl;
            }
            cl.screenshot = *text;
        } else {
            cl.error = "unknown option '" + arg + "'";
            return cl;
        }
    }
    // Reports at most one conflict, the first that matches. Later branches lean on earlier ones:
    // --press with --headless always fails, since --headless refuses --screenshot and --press
    // requires it. --tap with --autotest is caught the same way. --window refuses 0, so a width
    // above zero marks it as given.
    if (cl.autotest && (cl.headless || cl.editor || !cl.screenshot.empty() || cl.windowWidth > 0 || cl.stage ||
                        cl.untilSettled || !cl.presses.empty()))
        cl.error = "--autotest plays its stages by itself without a window; it takes only --stages, --tries, "
                   "--seed, --jobs and --out";
    else if (!autotestOnly.empty() && !cl.autotest)
        cl.error = autotestOnly + " works only with --autotest";
    else if (cl.headless && !cl.screenshot.empty())
        cl.error = "--screenshot draws the window's picture; it cannot be used with --headless";
    else if (cl.headless && cl.windowWidth > 0)
        cl.error = "--window sets the window's size; it cannot be used with --headless";
    else if (cl.headless && cl.editor)
        cl.error = "--editor opens the level editor in the window; it cannot be used with --headless";
    else if (cl.untilSettled && !cl.headless)
        cl.error = "--until-settled works only with --headless";
    else if (!cl.presses.empty() && cl.screenshot.empty())
        cl.error = "--press works only with --screenshot";
    else if (!cl.taps.empty() && cl.screenshot.empty())
        cl.error = "--tap works only with --screenshot";
    return cl;
}

// Without --seed each call draws a new number. A caller that prints the seed for a replay must
// call this once and use that same result for the game.
std::uint32_t GameSeed(const CommandLine& cl) {
    if (cl.seed) return *cl.seed;
    std::random_device entropy;
    return static_cast<std::uint32_t>(entropy());
}

// The limits and defaults in this text are typed by hand, while the parser's messages take the
// last stage from kLastStage. A change to that constant, or to a default, has to be repeated here.
// --autotest-worker is accepted by the parser but not listed.
std::string UsageText() {
    return "usage: fizzlebramble [--editor] [--stage N] [--seed S] [--window WxH] [--autoplay]\n"
           "       fizzlebramble --screenshot FILE.png [--frames N] [--stage N] [--seed S] [--window WxH]\n"
           "                     [--press NAME@FRAME ...] [--tap X,Y@FRAME ...] [--autoplay]\n"
           "       fizzlebramble --headless [--frames N] [--seed S] [--stage N] [--until-settled] [--autoplay]\n"
           "       fizzlebramble --autotest [--stages A-B] [--tries N] [--seed S] [--jobs J] [--out DIR]\n"
           "       fizzlebramble --help\n"
           "\n"
           "Without --headless or --screenshot the game opens a window (Escape is the back key).\n"
           "  --editor     open the level editor on the stage (the first without --stage); drag\n"
           "               the mouse over the cells to paint them\n"
           "  --stage N    open this stage (1 to 2900) at once; without it a window starts with the\n"
           "               loader and the world map, a headless run plays the base level record\n"
           "  --screenshot FILE.png\n"
           "               run N frames on the simulated clock, save the window's picture and quit;\n"
           "               needs no display\n"
           "  --press NAME@FRAME\n"
           "               in a screenshot run, press the shown object of that name with the pointer\n"
           "               just before that frame (repeatable), e.g. --press Play@60 opens the map\n"
           "  --tap X,Y@FRAME\n"
           "               in a screenshot run of a stage, tap the board cell at column X, row Y with\n"
           "               the pointer just before that frame (repeatable), e.g. to use a booster\n"
           "  --window WxH the window's size in pixels, such as 1080x1920 (also the screenshot's size)\n"
           "  --headless   run the game scene without a window, on the simulated clock\n"
           "  --frames N   number of frames to run headless or before the screenshot (default 600)\n"
           "  --seed S     seed of the random source (0 to 4294967295); without it the game draws one\n"
           "               and prints it, so that the game can be replayed\n"
           "  --until-settled\n"
           "               stop once the board has settled (at most N frames); exit 3 if it has not\n"
           "  --autoplay   the game plays the hinted moves itself until the stage ends\n"
           "  --autotest   play each stage by itself N times (seeds S, S+1, ...) without a window,\n"
           "               write its report \"TestStage <stage>.json\" into DIR and print a summary\n"
           "  --stages A-B the stages to test (default: every stage with a level file)\n"
           "  --tries N    tries per stage (default 9)\n"
           "  --jobs J     tries played side by side in J processes (default 1); the results are the same\n"
           "  --out DIR    the folder for the reports (default: the current folder)\n"
           "\n"
           "A headless run ends with its result: \"result: cleared|failed|playing, score N, stars N,\n"
           "moves left N\".\n"
           "A headless run that stalls (no progress for 10 s of simulated time, or no settled board\n"
           "within 120 s) stops with a report of the turn state and the busy counters, exit 3.\n"
           "An automatic try that stalls counts as a lost try, and the test goes on with the next.\n"
           "With no display and neither --headless nor --screenshot the game says so and exits 2;\n"
           "so does a bad option, with a message that names it.\n"
           "  --help, -h   show this text\n";
}
