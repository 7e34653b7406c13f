#pragma once
// A picture hidden under a rectangle of tablet-floor blocks: it takes no hits itself, and as soon
// as none of its cells holds a floor block it is collected for the tablet mission and leaves the
// board. Checked once a frame, whatever the turn is doing.
#include "engine/objects/BigObject.h"

class Tablet : public BigObject {
public:
    platform::Ref<platform::SpriteRenderer> bigObjSprite;

    void SetSprite(const platform::Sprite& sprite);
    // Collects the tablet when no floor block is left on it.
    void Check();
    void Clear() override;
    void Update() override { Check(); }

    // The mission flight's picture by covered area: 0 to 4 for 1, 2, 4, 6 and 9 cells, the area
    // itself for any other.
    static int FlightPicture(int area);

private:
    bool collected_ = false;
};
