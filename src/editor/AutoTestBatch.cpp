/*
 * Carries the orders and results of automatic tries as single lines of text and sums the results
 * up. An order is encoded for the process that plays the try, and the result line it hands back is
 * decoded into an AutoTryResult. The results of one stage then go two ways: into a summary, which
 * becomes a row of the table, and through the editor's booking into a report. Each Encode must
 * keep the field order and count that its Decode expects.
 */
#include "editor/AutoTestBatch.h"

#include <charconv>
#include <cstdio>

#include "editor/EditorAutoLog.h"
#include "editor/EditorAutoModeControll.h"

namespace {

// Succeeds only when the whole text is one number that fits the type: "12x" stops before the end,
// and a minus sign is refused for an unsigned seed. The target may already be written when this
// returns false, so callers drop the record.
template <class Number>
bool ReadNumber(std::string_view text, Number& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
}

// Splits at the separator; the last field takes the rest when fields run out.
std::vector<std::string_view> Split(std::string_view text, char separator, std::size_t fields) {
    // The parts are views into the caller's text, which must outlive them. With five fields,
    // "1,2,3,4,5,6" ends in the part "5,6", which ReadNumber then refuses, so surplus fields do
    // not slip through.
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < fields) {
        const std::size_t at = text.find(separator);
        if (at == std::string_view::npos) break;
        parts.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

std::string AutoTryOrder::Encode() const {
    // Limits in whole milliseconds: exact in decimal, so the worker's watchdog is the parent's.
    return std::to_string(stage) + "," + std::to_string(seed) + "," + std::to_string(maxFrames) + "," +
           std::to_string(static_cast<long long>(limits.idleSeconds * 1000.0 + 0.5)) + "," +
           std::to_string(static_cast<long long>(limits.turnSeconds * 1000.0 + 0.5));
}

std::optional<AutoTryOrder> AutoTryOrder::Decode(const std::string& text) {
    const std::vector<std::string_view> parts = Split(text, ',', 5);
    AutoTryOrder order;
    long long idleMs = 0, turnMs = 0;
    if (parts.size() != 5 || !ReadNumber(parts[0], order.stage) || !ReadNumber(parts[1], order.seed) ||
        !ReadNumber(parts[2], order.maxFrames) || !ReadNumber(parts[3], idleMs) || !ReadNumber(parts[4], turnMs))
        return std::nullopt;
    // Well-formed numbers can still be out of range: stage and frame budget start at 1, while a
    // limit of 0 is accepted.
    if (order.stage < 1 || order.maxFrames < 1 || idleMs < 0 || turnMs < 0) return std::nullopt;
    order.limits.idleSeconds = static_cast<double>(idleMs) / 1000.0;
    order.limits.turnSeconds = static_cast<double>(turnMs) / 1000.0;
    return order;
}

std::string AutoTryResult::Encode() const {
    // A line break inside the reason would cut the one-line record in two, so each becomes a
    // space.
    std::string why = failure;
    for (char& c : why)
        if (c == '\n' || c == '\r') c = ' ';
    return "try " + std::to_string(stage) + " " + std::to_string(seed) + " " + (cleared ? "1" : "0") + " " +
           std::to_string(movesLeft) + " " + std::to_string(score) + " " + std::to_string(frames) + " " +
           (stalled ? "1" : "0") + " " + why;
}

std::optional<AutoTryResult> AutoTryResult::Decode(const std::string& line) {
    // The reason comes last because it may contain spaces: the ninth part takes the rest of the
    // line. For a clear it is empty, yet the space before it must survive, since a line with that
    // space trimmed has only eight parts and is refused.
    const std::vector<std::string_view> parts = Split(line, ' ', 9);
    AutoTryResult r;
    int cleared = 0, stalled = 0;
    if (parts.size() != 9 || parts[0] != "try" || !ReadNumber(parts[1], r.stage) || !ReadNumber(parts[2], r.seed) ||
        !ReadNumber(parts[3], cleared) || !ReadNumber(parts[4], r.movesLeft) || !ReadNumber(parts[5], r.score) ||
        !ReadNumber(parts[6], r.frames) || !ReadNumber(parts[7], stalled) || cleared < 0 || cleared > 1 ||
        stalled < 0 || stalled > 1)
        return std::nullopt;
    r.cleared = cleared == 1;
    r.stalled = stalled == 1;
    r.failure = std::string(parts[8]);
    return r;
}

AutoStageSummary AutoStageSummary::Of(int stage, const std::vector<AutoTryResult>& tries) {
    AutoStageSummary s;
    s.stage = stage;
    // Summed in 64 bits, so that many large scores do not overflow an int.
    long long movesLeft = 0, score = 0, frames = 0;
    for (const AutoTryResult& r : tries) {
        ++s.tries;
        if (r.cleared) {
            ++s.clears;
            movesLeft += r.movesLeft;
        }
        if (r.stalled) ++s.stalls;
        score += r.score;
        frames += r.frames;
    }
    // Moves left are averaged over clears alone. With no clears the average stays 0, and the
    // clears count tells that apart from a real 0.
    if (s.clears > 0) s.averageMovesLeft = static_cast<double>(movesLeft) / s.clears;
    if (s.tries > 0) {
        s.averageScore = static_cast<double>(score) / s.tries;
        s.averageFrames = static_cast<double>(frames) / s.tries;
    }
    return s;
}

std::string AutoSummaryTable(const std::vector<AutoStageSummary>& stages) {
    std::string table = "stage  tries  clears  clear rate  moves left  score      frames     stalls\n";
    char row[160];
    AutoStageSummary total;
    double scoreSum = 0.0, frameSum = 0.0, movesSum = 0.0;
    for (const AutoStageSummary& s : stages) {
        // A dash marks a figure with nothing to average, so it does not read as a measured zero.
        const std::string rate = s.tries ? Fixed(100.0 * s.clears / s.tries, 1) + " %" : "-";
        const std::string moves = s.clears ? Fixed(s.averageMovesLeft, 1) : "-";
        std::snprintf(row, sizeof row, "%5d  %5d  %6d  %10s  %10s  %9s  %9s  %6d\n", s.stage, s.tries, s.clears,
                      rate.c_str(), moves.c_str(), Fixed(s.averageScore, 1).c_str(), Fixed(s.averageFrames, 1).c_str(),
                      s.stalls);
        table += row;
        total.tries += s.tries;
        total.clears += s.clears;
        total.stalls += s.stalls;
        // Multiplying each average by its count restores the stage's sum, so the last row weighs
        // stages by their tries or clears. Five clears averaging 4 moves and one clear with 10
        // give 30 / 6 = 5.0, not the 7.0 of averaging the averages.
        movesSum += s.averageMovesLeft * s.clears;
        scoreSum += s.averageScore * s.tries;
        frameSum += s.averageFrames * s.tries;
    }
    // A single stage gets no total row, as it would only repeat the row above.
    if (stages.size() > 1) {
        const std::string rate = total.tries ? Fixed(100.0 * total.clears / total.tries, 1) + " %" : "-";
        const std::string moves = total.clears ? Fixed(movesSum / total.clears, 1) : "-";
        std::snprintf(row, sizeof row, "%5s  %5d  %6d  %10s  %10s  %9s  %9s  %6d\n", "all", total.tries, total.clears,
                      rate.c_str(), moves.c_str(), Fixed(total.tries ? scoreSum / total.tries : 0.0, 1).c_str(),
                      Fixed(total.tries ? frameSum / total.tries : 0.0, 1).c_str(), total.stalls);
        table += row;
    }
    return table;
}

bool BookAndReportStage(const std::vector<AutoTryResult>& tries, const std::string& folder, std::string* error) {
    // The batch books as the editor batch does, with both of its switches on.
    const bool wasAutoMode = EditorAutoModeControll::_isAutoMode, wasAutoFull = EditorAutoModeControll::_isAutoFull;
    EditorAutoModeControll::_isAutoMode = EditorAutoModeControll::_isAutoFull = true;
    for (const AutoTryResult& r : tries) EditorAutoModeControll::RecordResult(r.stage, r.cleared, r.movesLeft);
    // Both switches go back to the caller's values before the report is written, so a failed write
    // leaves them restored too.
    EditorAutoModeControll::_isAutoMode = wasAutoMode;
    EditorAutoModeControll::_isAutoFull = wasAutoFull;
    return EditorAutoLog::WriteReport(folder, error);
}
