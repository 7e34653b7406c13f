#pragma once
// The tablet kinds of the board: the picture and the unrotated size in cells of each kind, indexed
// by kind. A scene component; the level record picks a kind by number.
#include <vector>

#include "board/StageMapData.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"

class TabletContainer : public platform::Component {
public:
    std::vector<platform::Sprite> sprites;
    std::vector<CellSize> size;  // columns, rows

    // Whether both tables hold the kind.
    bool HasKind(int num) const {
        return num >= 0 && static_cast<std::size_t>(num) < sprites.size() &&
               static_cast<std::size_t>(num) < size.size();
    }
    // Callers ask HasKind first.
    const platform::Sprite& GetSprite(int num) const { return sprites.at(static_cast<std::size_t>(num)); }
    CellSize GetSize(int num) const { return size.at(static_cast<std::size_t>(num)); }
};
