#pragma once
// The game's shared enumerations, numbered exactly as the level files, the block table and the
// saves store them. Level files write EID as a number and the block table writes EID and EDepth by
// name, so those two also convert to and from their names.
#include <optional>
#include <string_view>

enum class EID : int {
    NONE = -1,
    NORMAL = 0,
    HORIZONTAL = 1,
    VERTICAL = 2,
    RHOMBUS = 3,
    X = 4,
    COLOR_BOMB = 5,
    FISH = 6,
    BLANK = 7,
    BOX = 8,
    OAK = 9,
    GOLD = 10,
    JAM = 11,
    ICE = 12,
    BOX_COLOR = 13,
    GLASS_COLOR = 14,
    SPECIAL_TILE = 15,
    BIG_SIDE = 16,
    BIG_SIDE_COLOR = 17,
    BIG_SIDE_DIRECTION = 18,
    LAVA = 19,
    JAIL = 20,
    TIMEBOMB_ICE = 21,
    TIMEBOMB_LAVA = 22,
    BANDAGE = 23,
    GIFTBOX = 24,
    DROP_RELIC1 = 25,
    DROP_RELIC2 = 26,
    TARGET_RELIC = 27,
    // 28 to 31 were never used; old level files must not decode to anything there.
    TABLET_FLOOR = 32,
    BARRICADE = 33,
    TUNNEL_ENTRANCE = 34,
    TUNNEL_EXIT = 35,
    CHAMELEON = 36,
    RAIL = 37,
    SHIELD = 38,
    RELIC_IN_INVISIBLE_BOX = 39,
    INVISIBLE_BOX = 40,
    GEAR = 41,
    GEAR_CORE = 42,
    TABLET = 43,
    DROP_RELIC3 = 44,
    ACTINIARIA = 45,
    CLAM = 46,
    RAIL_COVER = 47,
    METAL_BOX = 48,
    TURN_BOX = 49,
    FIZZ = 50,
    DOUBLE = 51,
    CONNECTION = 52,
    CREATOR_LAVA = 53,
    CREATOR_BOMB = 54,
    METAL_OAK = 55,
    FACTION = 56,
};

enum class EColor : int { RED = 0, YELLOW = 1, GREEN = 2, BLUE = 3, PURPLE = 4, ORANGE = 5, NONE = 6 };

enum class EDirection : int {
    UP = 0,
    LEFT = 1,
    RIGHT = 2,
    DOWN = 3,
    UP_LEFT = 4,
    UP_RIGHT = 5,
    DOWN_LEFT = 6,
    DOWN_RIGHT = 7,
    NONE = 8,
};

// Layers of a cell, lowest first; a hit through the cell reaches the block of the greatest depth.
enum class EDepth : int {
    TABLET = 100,
    FLOOR = 200,
    OVER_RAIL = 300,
    NORMAL = 400,
    TOP = 600,
    RELIC = 700,
    BARRICADE = 800,
    SPECIAL = 900,
};

enum class ETileKind : int { NORMAL = 0, VOID = 1, START = 2, END = 3, LADDER = 4 };

// Powers of four, so that the sum of two codes names exactly one combination.
enum class EItem : int {
    HORIZONTAL_BOMB = 1,
    VERTICAL_BOMB = 4,
    RHOMBUS_BOMB = 16,
    X_BOMB = 64,
    COLOR_BOMB = 256,
    FISH = 1024,
    NONE = 4096,
};

enum class ECombine : int {
    NONE = 0,
    CROSS = 1,
    ASTERISK = 2,
    BIG_CROSS = 3,
    BIG_X = 4,
    BIG_RHOMBUS = 5,
    X_X = 6,
    RAINBOW_NORMAL = 7,
    RAINBOW_DIRECTION = 8,
    RAINBOW_RHOMBUS = 9,
    RAINBOW_X = 10,
    RAINBOW_RAINBOW = 11,
};

// Named by the side a piece comes from and the side it goes to; rail kinds 1 to 12 use the same
// numbering.
enum class EOneWay : int {
    NONE = 0,
    RIGHT_TO_LEFT = 1,
    LEFT_TO_RIGHT = 2,
    DOWN_TO_UP = 3,
    UP_TO_DOWN = 4,
    RIGHT_TO_DOWN = 5,
    DOWN_TO_LEFT = 6,
    DOWN_TO_RIGHT = 7,
    LEFT_TO_DOWN = 8,
    UP_TO_RIGHT = 9,
    LEFT_TO_UP = 10,
    RIGHT_TO_UP = 11,
    UP_TO_LEFT = 12,
};

// NONE doubles as "coins" where a booster kind names a reward.
enum class EUseItem : int { NONE = 0, HAMMER = 1, CROSS = 2, BOMB = 3, COLOR = 4 };

// Name <-> value. The names are the enumeration names exactly ("TIMEBOMB_ICE", "NORMAL"); an
// unknown name or number gives nothing.
std::optional<EID> ParseEID(std::string_view name);
std::optional<EDepth> ParseEDepth(std::string_view name);
// The enumeration name, or an empty view for a number that is no value of the enumeration.
std::string_view ToString(EID id);
std::string_view ToString(EDepth depth);
// Whether a number read from a file is a value of the enumeration.
bool IsKnownEID(int value);
bool IsKnownEDepth(int value);
