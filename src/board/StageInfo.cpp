/*
 * Keeps a stage's spawn table and missions and draws colours and blocks from them. The colour
 * queries read the NORMAL entries anew on each call, so they follow the table with no cache to
 * refresh. A block draw takes two steps: the weights choose an entry, then colour-carrying kinds
 * get one of the stage's colours. Time bombs also read moveCount, so it has to be set before
 * blocks are drawn.
 */
#include "board/StageInfo.h"

#include <algorithm>
#include <array>

#include "platform/random/Random.h"

namespace {

bool TakesStageColour(EID id) {
    switch (id) {
        case EID::NORMAL:
        case EID::HORIZONTAL:
        case EID::VERTICAL:
        case EID::RHOMBUS:
        case EID::X:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

// The stage's plain colours in table order. A table names only a handful, so they are kept
// inline: every refill draw asks for them.
struct Colours {
    std::array<EColor, 16> at{};
    std::size_t count = 0;
    bool empty() const { return count == 0; }
    std::size_t size() const { return count; }
    EColor* begin() { return at.data(); }
    EColor* end() { return at.data() + count; }
    EColor operator[](std::size_t i) const { return at[i]; }
};

// Skips colours already found, and ignores new ones once the 16 inline places are full.
Colours NormalColours(const std::vector<StageInfo::WeightedBlock>& entries) {
    Colours colours;
    for (const auto& [info, weight] : entries)
        if (info->ID == EID::NORMAL && colours.count < colours.at.size() &&
            std::find(colours.begin(), colours.end(), info->color) == colours.end())
            colours.at[colours.count++] = info->color;
    return colours;
}

// Moves before a spawned time bomb goes off, from the stage's move count.
int TimeBombCountdown(int moves) {
    // 7 moves give 9. Otherwise the countdown shrinks by one per full ten moves below 50: 30 moves
    // give 16 - 2 = 14, and 45 still give 16 because the division drops the remainder.
    if (moves >= 5 && moves <= 9) return moves + 2;
    return 16 - (50 - moves) / 10;
}

}  // namespace

void StageInfo::AddBasicBlock(std::shared_ptr<const BlockInfo> info, float weight) {
    if (!info) return;
    // A pointer already in the table keeps its first weight; the new one is dropped.
    for (const auto& entry : basicBlocks)
        if (entry.first == info) return;
    basicBlocks.emplace_back(std::move(info), weight);
}

void StageInfo::AddMissions(std::shared_ptr<MissionKind> mission) {
    if (!mission || std::find(missions.begin(), missions.end(), mission) != missions.end()) return;
    missions.push_back(std::move(mission));
}

int StageInfo::GetColorCount() const { return static_cast<int>(NormalColours(basicBlocks).size()); }

bool StageInfo::HasColor(EColor color) const {
    for (const auto& [info, weight] : basicBlocks)
        if (info->ID == EID::NORMAL && info->color == color) return true;
    return false;
}

EColor StageInfo::GetRandomColor() const {
    Colours colours = NormalColours(basicBlocks);
    if (colours.empty()) return EColor::NONE;
    // Sorting makes the drawn colour independent of the order of the table's entries.
    std::sort(colours.begin(), colours.end());
    return colours[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(colours.size())))];
}

std::optional<BlockInfo> StageInfo::GetRandomBlock() const {
    float sum = 0.f;
    for (const auto& entry : basicBlocks) sum += entry.second;
    const Colours colours = NormalColours(basicBlocks);

    const float r = platform::Random::Range(0.f, sum);
    float running = 0.f;
    for (const auto& [info, weight] : basicBlocks) {
        running += weight;
        // With weights 10, 30 and 60, r = 35 passes the first entry (10) and stops at the second
        // (40).
        if (running < r) continue;
        BlockInfo drawn = *info;
        if (TakesStageColour(drawn.ID)) {
            // A table without NORMAL entries has no stage colour to give; the entry keeps its own.
            if (!colours.empty())
                drawn.color =
                    colours[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(colours.size())))];
            if (drawn.ID == EID::TIMEBOMB_ICE || drawn.ID == EID::TIMEBOMB_LAVA)
                drawn.ETC = TimeBombCountdown(moveCount);
        }
        return drawn;
    }
    return std::nullopt;
}
