/*
 * Fills the screen's title and list texts and destroys its own object on closing.
 */
#include "ingame/popup/GameServicesScreen.h"

void GameServicesScreen::Show(const std::string& heading, const std::vector<std::string>& lines) {
    if (platform::Text* text = title.Get()) text->text = heading;
    std::string joined;
    // Putting the newline before each later line leaves no extra one after the last.
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    if (platform::Text* text = list.Get()) text->text = joined;
}

void GameServicesScreen::OnClickClose() { platform::Destroy(&gameObject()); }
