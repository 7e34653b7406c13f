#pragma once
// What the world map's bonuses hand out: coins or one of the four boosters, added to the player
// record (each write goes through the integrity check at once).
#include <string>

#include "common/Enums.h"
#include "platform/device/Calendar.h"

#include "services/RewardItem.h"

namespace bonus {

// A countdown as whole minutes, ":", and the whole seconds within the minute in two digits
// (299.5 s reads "4:59"); nothing below 0:00.
std::string CountdownText(double seconds);

// The two time stamps of the record, as local dates and times, and writing them (all six fields
// together or none).
platform::LocalDateTime RouletteStamp(const PlayerData& player);
void SetRouletteStamp(PlayerData& player, const platform::LocalDateTime& stamp);
platform::LocalDateTime WorldMapStamp(const PlayerData& player);
void SetWorldMapStamp(PlayerData& player, const platform::LocalDateTime& stamp);
// Now, or a number of seconds before now.
platform::LocalDateTime SecondsAgo(double seconds);
// Whether a stored day lies before today (true for a day never stored or damaged).
bool IsBeforeToday(int year, int month, int day);
}  // namespace bonus
