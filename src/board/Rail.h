#pragma once
// Rails: tracks laid over cells. After every move each track carries the blocks standing on its
// cells one rail along, as many times as its power says: on a closed loop every block moves on
// to the next rail, on an open line the last block passes through a tunnel back to the first
// rail. A Rail is a component on its own object under its cell (not a block); the rails of one
// track form a RailUnion. The tile manager builds the tracks at board set-up and runs their step.
#include <string>
#include <vector>

#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"

class GameTile;

struct RailOnMatrix {
    MapCell matrix;         // the rail's cell
    RailProperty property;  // the record's values
    bool operator==(const RailOnMatrix&) const = default;
};

class Rail : public platform::Component {
public:
    // Sorting orders of the rail picture: with the board, and lifted above the tutorial overlay.
    static constexpr int kOrder = static_cast<int>(EDepth::OVER_RAIL);
    static constexpr int kHighlightOrder = 1300;

    platform::Ref<platform::SpriteRenderer> railRenderer;  // scene value of the "Rail" template

    // Binds the rail to its cell and record; a kind from 1 to 12 gives its sides and picture, any
    // other kind leaves both as they were.
    void Setting(GameTile* cell, const RailOnMatrix& value);
    void SetPreRail(Rail* rail) { preRail = rail; }
    void SetNextRail(Rail* rail) { nextRail = rail; }
    // The tutorial spotlight: on, above the overlay and outside the board's mask; off, back.
    void SetHighlight(bool value);

    GameTile* Tile() const { return tile.Get(); }
    const RailOnMatrix& RailProperty() const { return railOnMatrix; }
    Rail* NextRail() const { return nextRail.Get(); }
    Rail* PreRail() const { return preRail.Get(); }
    EDirection NextDirection() const { return nextDirection; }
    EDirection PreDirection() const { return preDirection; }

private:
    platform::Ref<GameTile> tile;
    RailOnMatrix railOnMatrix;
    platform::Ref<Rail> nextRail;
    platform::Ref<Rail> preRail;
    EDirection nextDirection = EDirection::NONE;
    EDirection preDirection = EDirection::NONE;
};

// One track: its rails in track order (an open line from its head, a loop by column, highest
// first, then by row), its power and its order value.
class RailUnion {
public:
    void Setting(int orderValue) { order = orderValue; }
    void AddRail(Rail* rail) { rails.emplace_back(rail); }
    // Links the rails by their cells, puts them in track order and takes the first rail's power.
    // Returns why the track is neither one open line nor one closed loop (empty when it is one);
    // such a track must not move.
    std::string ConnectRail();
    // One step: every block on the track moves one rail on, the blocks of an open line's last
    // rail re-enter at its first rail, and empty rails travel along as gaps.
    void Moving();

    const std::vector<platform::Ref<Rail>>& Rails() const { return rails; }
    int Power() const { return power; }
    int Order() const { return order; }
    bool IsCircle() const { return isCircle; }

private:
    std::vector<platform::Ref<Rail>> rails;
    int power = 1;
    int order = -1;
    bool isCircle = true;
};
