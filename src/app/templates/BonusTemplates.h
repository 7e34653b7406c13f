#pragma once
// The world map's bonus popups (the weekly bonus, the roulette, the daily gift) and the bar of
// bonus buttons over the map.
#include "platform/loop/Engine.h"

class PopupList;
class PopupManager;

namespace templates {

inline constexpr const char* kWeeklyBonusTemplate = "Popup_WeeklyBonus";
inline constexpr const char* kRouletteTemplate = "Popup_Roulette";
inline constexpr const char* kDailyBonusTemplate = "Popup_DailyBonus";
inline constexpr const char* kWeeklyCoinTemplate = "WeeklyCoin";

void RegisterBonusTemplates(platform::Engine& engine);
// Names the bonus popups in the scene's table.
void FillBonusPopupList(PopupList& list);
// The bar of bonus buttons along the top of the map: the daily gift, the roulette, the coins for
// an advertisement, the developer page and the video channel.
void BuildBonusBar(platform::GameObject* parent, PopupManager* hub);

}  // namespace templates
