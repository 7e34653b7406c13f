#pragma once
// The explosion effects of special blocks and combinations on their cells: rockets flying out of
// the cell on the still layer, the rhombus burst, and the two big combination effects whose clips
// hold the blast's rings until they have played.
#include <string>

#include "board/BombEffects.h"
#include "platform/objects/GameObject.h"

class BombEffects : public platform::Component, public IBombEffects {
public:
    // Line rockets are turned 0 or 90 degrees and take the "NotX" trigger; diagonal rockets
    // 45 or 135 degrees and "X".
    static constexpr const char* kStraightTrigger = "NotX";
    static constexpr const char* kDiagonalTrigger = "X";
    static constexpr const char* kBombBomb = "Bomb_Bomb";
    static constexpr const char* kRainbowRainbow = "Rainbow_Rainbow";

    // The pooled rocket template of a colour: "RocketH" and the colour's number.
    static std::string RocketTemplate(EColor color);

    void ShowBomb(EID id, EColor color, GameTile& cell) override;
    // Colour NONE shows the ORANGE effects.
    void ShowBomb(ECombine combine, EColor color, GameTile& cell) override;

private:
    // A new rocket of the colour under the still layer, offset by whole cells from the cell and
    // turned by angle (none: as made). Null when the template is missing.
    platform::GameObject* Rocket(EColor color, const GameTile& cell, float angle, int cellsRight = 0, int cellsUp = 0,
                                 bool turn = true);
    // A new pooled effect object at the cell under the still layer, or null.
    platform::GameObject* StillEffect(const std::string& name, const GameTile& cell);
};
