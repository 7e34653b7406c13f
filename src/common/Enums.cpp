/*
 * Turns names into enumeration values and back for EID and EDepth by scanning two constant tables.
 * Parsing and printing read the same rows, so the two directions cannot disagree. The number
 * checks go through printing as well: a number counts as known when its value has a name in the
 * table.
 */
#include "common/Enums.h"

#include <utility>

namespace {
// A value added to EID needs a row here too; without one its name does not parse and IsKnownEID
// refuses its number.
constexpr std::pair<std::string_view, EID> kEIDNames[] = {
    {"NONE", EID::NONE},
    {"NORMAL", EID::NORMAL},
    {"HORIZONTAL", EID::HORIZONTAL},
    {"VERTICAL", EID::VERTICAL},
    {"RHOMBUS", EID::RHOMBUS},
    {"X", EID::X},
    {"COLOR_BOMB", EID::COLOR_BOMB},
    {"FISH", EID::FISH},
    {"BLANK", EID::BLANK},
    {"BOX", EID::BOX},
    {"OAK", EID::OAK},
    {"GOLD", EID::GOLD},
    {"JAM", EID::JAM},
    {"ICE", EID::ICE},
    {"BOX_COLOR", EID::BOX_COLOR},
    {"GLASS_COLOR", EID::GLASS_COLOR},
    {"SPECIAL_TILE", EID::SPECIAL_TILE},
    {"BIG_SIDE", EID::BIG_SIDE},
    {"BIG_SIDE_COLOR", EID::BIG_SIDE_COLOR},
    {"BIG_SIDE_DIRECTION", EID::BIG_SIDE_DIRECTION},
    {"LAVA", EID::LAVA},
    {"JAIL", EID::JAIL},
    {"TIMEBOMB_ICE", EID::TIMEBOMB_ICE},
    {"TIMEBOMB_LAVA", EID::TIMEBOMB_LAVA},
    {"BANDAGE", EID::BANDAGE},
    {"GIFTBOX", EID::GIFTBOX},
    {"DROP_RELIC1", EID::DROP_RELIC1},
    {"DROP_RELIC2", EID::DROP_RELIC2},
    {"TARGET_RELIC", EID::TARGET_RELIC},
    {"TABLET_FLOOR", EID::TABLET_FLOOR},
    {"BARRICADE", EID::BARRICADE},
    {"TUNNEL_ENTRANCE", EID::TUNNEL_ENTRANCE},
    {"TUNNEL_EXIT", EID::TUNNEL_EXIT},
    {"CHAMELEON", EID::CHAMELEON},
    {"RAIL", EID::RAIL},
    {"SHIELD", EID::SHIELD},
    {"RELIC_IN_INVISIBLE_BOX", EID::RELIC_IN_INVISIBLE_BOX},
    {"INVISIBLE_BOX", EID::INVISIBLE_BOX},
    {"GEAR", EID::GEAR},
    {"GEAR_CORE", EID::GEAR_CORE},
    {"TABLET", EID::TABLET},
    {"DROP_RELIC3", EID::DROP_RELIC3},
    {"ACTINIARIA", EID::ACTINIARIA},
    {"CLAM", EID::CLAM},
    {"RAIL_COVER", EID::RAIL_COVER},
    {"METAL_BOX", EID::METAL_BOX},
    {"TURN_BOX", EID::TURN_BOX},
    {"FIZZ", EID::FIZZ},
    {"DOUBLE", EID::DOUBLE},
    {"CONNECTION", EID::CONNECTION},
    {"CREATOR_LAVA", EID::CREATOR_LAVA},
    {"CREATOR_BOMB", EID::CREATOR_BOMB},
    {"METAL_OAK", EID::METAL_OAK},
    {"FACTION", EID::FACTION},
};

constexpr std::pair<std::string_view, EDepth> kEDepthNames[] = {
    {"TABLET", EDepth::TABLET},       {"FLOOR", EDepth::FLOOR},     {"OVER_RAIL", EDepth::OVER_RAIL},
    {"NORMAL", EDepth::NORMAL},       {"TOP", EDepth::TOP},         {"RELIC", EDepth::RELIC},
    {"BARRICADE", EDepth::BARRICADE}, {"SPECIAL", EDepth::SPECIAL},
};

// The comparison is exact, so "box" does not match "BOX". The name "NONE" gives an optional that
// holds EID::NONE, which differs from the empty optional of an unknown name.
template <class E, std::size_t N>
std::optional<E> ByName(const std::pair<std::string_view, E> (&table)[N], std::string_view name) {
    for (const auto& [n, v] : table)
        if (n == name) return v;
    return std::nullopt;
}

// The view returned points at a string literal, so it stays valid for the whole run.
template <class E, std::size_t N>
std::string_view ByValue(const std::pair<std::string_view, E> (&table)[N], E value) {
    for (const auto& [n, v] : table)
        if (v == value) return n;
    return {};
}
}  // namespace

std::optional<EID> ParseEID(std::string_view name) { return ByName(kEIDNames, name); }
std::optional<EDepth> ParseEDepth(std::string_view name) { return ByName(kEDepthNames, name); }
std::string_view ToString(EID id) { return ByValue(kEIDNames, id); }
std::string_view ToString(EDepth depth) { return ByValue(kEDepthNames, depth); }
// The cast is defined for any int because the enumeration's underlying type is int. For example,
// 28 matches no row, gives an empty view and so false, while -1 finds "NONE" and gives true.
bool IsKnownEID(int value) { return !ToString(static_cast<EID>(value)).empty(); }
bool IsKnownEDepth(int value) { return !ToString(static_cast<EDepth>(value)).empty(); }
