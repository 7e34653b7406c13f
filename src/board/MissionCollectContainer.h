#pragma once
// The pictures that collected mission items show while they fly to their HUD slot, by block kind;
// an entry's pictures are chosen by the item's colour or, for a colourless item, by its value.
// A scene component of the game scene.
#include <string>
#include <vector>

#include "common/Enums.h"
#include "common/Singleton.h"
#include "platform/render/Sprite.h"

struct MissionSprite {
    std::string name;
    EID ID = EID::NONE;
    std::vector<platform::Sprite> values;
};

class MissionCollectContainer : public Singleton<MissionCollectContainer> {
public:
    std::vector<MissionSprite> missionSprites;

    // Picture number value of the first entry of that kind that has enough pictures; entries with
    // too few are passed over. No sprite when no entry answers.
    platform::Sprite GetSpriteOrNull(EID id, int value) const {
        if (value < 0) return {};
        for (const MissionSprite& entry : missionSprites)
            if (entry.ID == id && entry.values.size() > static_cast<std::size_t>(value))
                return entry.values[static_cast<std::size_t>(value)];
        return {};
    }
};
