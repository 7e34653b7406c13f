/*
 * Turns the text of a cloud save into a SaveDataClass, or refuses it as a whole. ReadCloudRecord
 * parses the text, walks the kRanges table to find, check and store each integer field, then does
 * the same for the star list element by element. The first failure ends the read, so a caller gets
 * either a complete record or none. Nothing here touches the live player record.
 */
#include "services/SaveDataClass.h"

#include <climits>

#include "services/PlayerData.h"

namespace {

// One row of the check: the member to fill, its JSON key and the inclusive bounds. An integer
// field added to SaveDataClass needs a row here, otherwise it is never read and keeps its default
// of 0.
struct Range {
    int SaveDataClass::*field;
    const char* key;
    int min;
    int max;
};

// The refusal message for the star list spells this limit out as text, so the two change together.
constexpr int kMaxStars = 3;

// Every integer field with the values the game itself can store there.
const Range kRanges[] = {
    {&SaveDataClass::_presentLevel, "_presentLevel", 0, PlayerData::TotalStage},
    {&SaveDataClass::_gold, "_gold", 0, INT_MAX},
    {&SaveDataClass::_itemHammer, "_itemHammer", 0, INT_MAX},
    {&SaveDataClass::_itemCross, "_itemCross", 0, INT_MAX},
    {&SaveDataClass::_itemBomb, "_itemBomb", 0, INT_MAX},
    {&SaveDataClass::_itemColor, "_itemColor", 0, INT_MAX},
    {&SaveDataClass::_dailyYear, "_dailyYear", 0, 9999},
    {&SaveDataClass::_dailyMonth, "_dailyMonth", 0, 12},
    {&SaveDataClass::_dailyDay, "_dailyDay", 0, 31},
    {&SaveDataClass::_weeklyXDay, "_weeklyXDay", 0, 7},
    {&SaveDataClass::_rateUsYear, "_rateUsYear", 0, 9999},
    {&SaveDataClass::_rateUsMonth, "_rateUsMonth", 0, 12},
    {&SaveDataClass::_rateUsDay, "_rateUsDay", 0, 31},
    {&SaveDataClass::_faceBookYear, "_faceBookYear", 0, 9999},
    {&SaveDataClass::_faceBookMonth, "_faceBookMonth", 0, 12},
    {&SaveDataClass::_faceBookDay, "_faceBookDay", 0, 31},
    {&SaveDataClass::_moreGameYear, "_moreGameYear", 0, 9999},
    {&SaveDataClass::_moreGameMonth, "_moreGameMonth", 0, 12},
    {&SaveDataClass::_moreGameDay, "_moreGameDay", 0, 31},
    {&SaveDataClass::_notificationYear, "_notificationYear", 0, 9999},
    {&SaveDataClass::_notificationMonth, "_notificationMonth", 0, 12},
    {&SaveDataClass::_notificationDay, "_notificationDay", 0, 31},
    {&SaveDataClass::_notificationHour, "_notificationHour", 0, 23},
    {&SaveDataClass::_isPlayBGM, "_isPlayBGM", 0, 1},
    {&SaveDataClass::_isPlaySFX, "_isPlaySFX", 0, 1},
    {&SaveDataClass::_isAdsFree, "_isAdsFree", 0, 1},
    {&SaveDataClass::_language, "_language", 0, 16},
    {&SaveDataClass::_isTermsOfUse_KR, "_isTermsOfUse_KR", 0, 1},
    {&SaveDataClass::_isTermsOfUse_EU, "_isTermsOfUse_EU", 0, 1},
    {&SaveDataClass::_isRateUs, "_isRateUs", 0, 1},
    {&SaveDataClass::_RouletteYear, "_RouletteYear", 0, 9999},
    {&SaveDataClass::_RouletteMonth, "_RouletteMonth", 0, 12},
    {&SaveDataClass::_RouletteDay, "_RouletteDay", 0, 31},
    {&SaveDataClass::_isDailyRoulette, "_isDailyRoulette", 0, 1},
    {&SaveDataClass::_isAdsRoulette, "_isAdsRoulette", 0, 1},
    {&SaveDataClass::_isPush, "_isPush", 0, 1},
    {&SaveDataClass::_isGpgsLogin, "_isGpgsLogin", 0, 1},
};

// A whole number within [min, max]; a fraction, a boolean or text is refused.
bool ReadInt(const platform::Json& value, int min, int max, int& out) {
    // Compared as unsigned first, since a value beyond the signed range would turn negative in a
    // long long: 18446744073709551615 would become -1. The cast of max relies on max not being
    // negative.
    if (value.is_number_unsigned()) {
        const auto v = value.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(max)) return false;
        out = static_cast<int>(v);
        return out >= min;
    }
    // Numbers such as 5.0 are held as floating point by the parser and are refused here, even
    // though their value is whole.
    if (!value.is_number_integer()) return false;
    const auto v = value.get<long long>();
    // Checked in the wide type before narrowing, so that a large number cannot wrap into the
    // range.
    if (v < min || v > max) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::optional<SaveDataClass> ReadCloudRecord(const std::string& text, std::string* error) {
    // Shared exit for every refusal: error may be null, and it is written only on failure, so it
    // keeps its old content after a successful read.
    auto fail = [&](const std::string& why) -> std::optional<SaveDataClass> {
        if (error) *error = "saved game: " + why;
        return std::nullopt;
    };
    // The final false turns parser exceptions off. Malformed text then yields a discarded value,
    // which must be tested before anything else is asked of it.
    const platform::Json j = platform::Json::parse(text, nullptr, false);
    if (j.is_discarded()) return fail("not valid JSON");
    if (!j.is_object()) return fail("expected a JSON object");
    SaveDataClass record;
    // Keys without a row are ignored, but one missing key refuses the record, which includes a
    // save written before that field existed.
    for (const Range& r : kRanges) {
        auto it = j.find(r.key);
        if (it == j.end()) return fail(std::string("the field '") + r.key + "' is missing");
        if (!ReadInt(*it, r.min, r.max, record.*r.field))
            return fail(std::string("the field '") + r.key + "' is not a whole number from " + std::to_string(r.min) +
                        " to " + std::to_string(r.max));
    }
    auto stars = j.find("_levelStarCount");
    if (stars == j.end()) return fail("the field '_levelStarCount' is missing");
    // A shorter list is accepted, even an empty one, so readers of _levelStarCount cannot count on
    // TotalStage elements.
    if (!stars->is_array() || stars->size() > static_cast<std::size_t>(PlayerData::TotalStage))
        return fail("the field '_levelStarCount' is not a list of at most " + std::to_string(PlayerData::TotalStage) +
                    " stages");
    // Elements are appended in order, which keeps index i for stage i + 1. A 4 at index 2 is
    // reported as stage 3.
    for (std::size_t i = 0; i < stars->size(); ++i) {
        int value = 0;
        if (!ReadInt((*stars)[i], 0, kMaxStars, value))
            return fail("stage " + std::to_string(i + 1) + " of '_levelStarCount' is not 0 to 3 stars");
        record._levelStarCount.push_back(value);
    }
    return record;
}
