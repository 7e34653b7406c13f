#include "app/scenes/SpriteTables.h"

#include <string>
#include <string_view>

namespace scenes {

namespace {

constexpr const char* kColorNames[] = {"RED", "YELLOW", "GREEN", "BLUE", "PURPLE", "ORANGE", "NONE"};

// How the game scene draws each kind: which colours it comes in and how many hit-point stages it
// shows. Kinds missing here have no block image (markers, big-object pieces drawn by their object).
struct KindRow {
    EID id;
    bool colored;  // one row per playing colour, else a single NONE row
    int hpStages;
};

constexpr KindRow kRows[] = {
    {EID::NORMAL, true, 1},
    {EID::HORIZONTAL, true, 1},
    {EID::VERTICAL, true, 1},
    {EID::RHOMBUS, true, 1},
    {EID::X, true, 1},
    {EID::COLOR_BOMB, false, 1},
    {EID::FISH, true, 1},
    {EID::BOX, false, 3},
    {EID::OAK, false, 5},
    {EID::GOLD, false, 2},
    {EID::JAM, false, 1},
    {EID::ICE, false, 3},
    {EID::BOX_COLOR, true, 3},
    {EID::GLASS_COLOR, true, 2},
    {EID::SPECIAL_TILE, false, 1},
    {EID::BIG_SIDE, false, 1},
    {EID::BIG_SIDE_COLOR, false, 1},
    {EID::BIG_SIDE_DIRECTION, false, 1},
    {EID::LAVA, false, 3},
    {EID::JAIL, false, 2},
    {EID::TIMEBOMB_ICE, true, 1},
    {EID::TIMEBOMB_LAVA, true, 1},
    {EID::BANDAGE, false, 3},
    {EID::GIFTBOX, true, 1},
    {EID::DROP_RELIC1, false, 1},
    {EID::DROP_RELIC2, false, 1},
    {EID::TARGET_RELIC, false, 1},
    {EID::TABLET_FLOOR, false, 2},
    {EID::BARRICADE, false, 1},
    {EID::TUNNEL_ENTRANCE, false, 1},
    {EID::TUNNEL_EXIT, false, 1},
    {EID::CHAMELEON, true, 1},
    {EID::RAIL, false, 12},  // one picture per rail kind
    {EID::SHIELD, false, 3},
    {EID::RELIC_IN_INVISIBLE_BOX, false, 2},
    {EID::INVISIBLE_BOX, false, 1},
    {EID::GEAR, false, 1},
    {EID::GEAR_CORE, false, 1},
    {EID::TABLET, false, 1},
    {EID::DROP_RELIC3, false, 1},
    {EID::ACTINIARIA, false, 1},
    {EID::CLAM, false, 2},
    {EID::RAIL_COVER, false, 1},
    {EID::METAL_BOX, false, 3},
    {EID::TURN_BOX, false, 2},  // closed (NONE); the open face (RED) is added below
    {EID::FIZZ, false, 3},
    {EID::DOUBLE, false, 2},
    {EID::CONNECTION, false, 4},
    {EID::CREATOR_LAVA, false, 1},
    {EID::CREATOR_BOMB, false, 4},
    {EID::METAL_OAK, false, 5},
    {EID::FACTION, false, 3},
};

constexpr EColor kPlayingColors[] = {EColor::RED,  EColor::YELLOW, EColor::GREEN,
                                     EColor::BLUE, EColor::PURPLE, EColor::ORANGE};

HpColorMatrix Row(std::string_view prefix, EColor color, int stages) {
    HpColorMatrix row;
    row.color = color;
    for (int hp = 1; hp <= stages; ++hp)
        row.hp.emplace_back(std::string(prefix) + "_" + kColorNames[static_cast<int>(color)] + "_" +
                            std::to_string(hp));
    return row;
}

}  // namespace

std::string BlockSpriteName(EID id, EColor color, int hp) {
    return std::string(ToString(id)) + "_" + kColorNames[static_cast<int>(color)] + "_" + std::to_string(hp);
}

void FillSpriteContainer(SpriteContainer& container) {
    container.list.clear();
    for (const KindRow& kind : kRows) {
        BlockSpriteInfo info;
        info.id = kind.id;
        const std::string_view name = ToString(kind.id);
        if (kind.colored)
            for (EColor c : kPlayingColors) info.colors.push_back(Row(name, c, kind.hpStages));
        else
            info.colors.push_back(Row(name, EColor::NONE, kind.hpStages));
        if (kind.id == EID::TURN_BOX) info.colors.push_back(Row(name, EColor::RED, kind.hpStages));
        container.list.push_back(std::move(info));
    }

    container.exceptions.clear();
    ExceptionSpriteInfo tiles;
    tiles.Examples = ExceptionList::IDTILE;
    tiles.colors.push_back(Row("TILE", EColor::NONE, 5));  // one image per tile kind
    container.exceptions.push_back(std::move(tiles));
    ExceptionSpriteInfo gravity;
    gravity.Examples = ExceptionList::IDGRAVITY;
    gravity.colors.push_back(Row("GRAVITY", EColor::NONE, 4));  // one arrow per straight direction
    container.exceptions.push_back(std::move(gravity));

    // Mission icons: the kinds whose icon differs from their first block image.
    container.MissionImages = {
        {EID::DROP_RELIC1, platform::Sprite("MISSION_DROP_RELIC1")},
        {EID::DROP_RELIC2, platform::Sprite("MISSION_DROP_RELIC2")},
        {EID::DROP_RELIC3, platform::Sprite("MISSION_DROP_RELIC3")},
        {EID::BIG_SIDE, platform::Sprite("MISSION_BIG_SIDE")},
        {EID::TABLET, platform::Sprite("MISSION_TABLET")},
    };
}

}  // namespace scenes
