#pragma once
// The block images of a scene: per block kind one row of images per colour, indexed by hit
// points; two rows of images that are not blocks (editor tiles, gravity arrows); one mission icon
// per kind. Found by its object name "SpriteContainer"; nobody changes it after the scene is built.
#include <vector>

#include "common/Enums.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"

enum class ExceptionList : int { NONE = -1, IDTILE = 0, IDGRAVITY = 1 };

// One colour row: the image for 1 hit point first, then 2, and so on.
struct HpColorMatrix {
    EColor color = EColor::NONE;
    std::vector<platform::Sprite> hp;
};

struct BlockSpriteInfo {
    EID id = EID::NONE;
    std::vector<HpColorMatrix> colors;  // at least one row, whose first image exists
};

struct ExceptionSpriteInfo {
    ExceptionList Examples = ExceptionList::NONE;
    std::vector<HpColorMatrix> colors;  // at least one row, whose first image exists
};

struct MissionImage {
    EID eID = EID::NONE;
    platform::Sprite MissionSprite;
};

class SpriteContainer : public platform::Component {
public:
    static constexpr const char* kObjectName = "SpriteContainer";

    std::vector<BlockSpriteInfo> list;
    std::vector<ExceptionSpriteInfo> exceptions;
    std::vector<MissionImage> MissionImages;

    // The first row of the id; in it the first colour row of that colour with enough images
    // (for hit points of at least 1); else the row's first image. None when the id has no row.
    // The container's own sprite (or an empty one), valid while the container lives unchanged.
    const platform::Sprite& GetSpriteOrNull(EID id, EColor color, int hp) const;
    const platform::Sprite& GetSpriteOrNull(ExceptionList value, EColor color, int hp) const;
    // The colour rows of every row with that id, in table order (the editor's palette).
    std::vector<HpColorMatrix> GetCountOfContainer(EID id) const;
    std::vector<HpColorMatrix> GetCountOfContainer(ExceptionList value) const;
    // The last icon of the id; without one, its red image for 1 hit point.
    platform::Sprite GetMissionImage(EID id) const;

    // The scene's container, found by object name; null when the scene has none.
    static SpriteContainer* Find();
};
