#pragma once
// The desktop's stand-in for the game-services platform's own screens: a title and one line per
// entry (an achievement and whether it is unlocked, or the leaderboard's best), closed by its
// button or the back key (which removes it with the hub's other strays).
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"
#include "platform/ui/Graphic.h"

class GameServicesScreen : public platform::Component {
public:
    platform::Ref<platform::Text> title;
    platform::Ref<platform::Text> list;

    void Show(const std::string& heading, const std::vector<std::string>& lines);
    void OnClickClose();
};
