#pragma once
// The cloud copy of the player record: 38 integer fields (the star table as an array, element i
// the stars of stage i+1), written as one compact JSON object in field order. A record read
// back is checked like a local one before it replaces anything: it must be a JSON object that
// holds every field as a whole number in its range.
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Resources.h"

struct SaveDataClass {
    int _presentLevel = 0;
    int _gold = 0;
    int _itemHammer = 0;
    int _itemCross = 0;
    int _itemBomb = 0;
    int _itemColor = 0;
    std::vector<int> _levelStarCount;
    int _dailyYear = 0;
    int _dailyMonth = 0;
    int _dailyDay = 0;
    int _weeklyXDay = 0;
    int _rateUsYear = 0;
    int _rateUsMonth = 0;
    int _rateUsDay = 0;
    int _faceBookYear = 0;
    int _faceBookMonth = 0;
    int _faceBookDay = 0;
    int _moreGameYear = 0;
    int _moreGameMonth = 0;
    int _moreGameDay = 0;
    int _notificationYear = 0;
    int _notificationMonth = 0;
    int _notificationDay = 0;
    int _notificationHour = 0;
    int _isPlayBGM = 0;
    int _isPlaySFX = 0;
    int _isAdsFree = 0;
    int _language = 0;
    int _isTermsOfUse_KR = 0;
    int _isTermsOfUse_EU = 0;
    int _isRateUs = 0;
    int _RouletteYear = 0;
    int _RouletteMonth = 0;
    int _RouletteDay = 0;
    int _isDailyRoulette = 0;
    int _isAdsRoulette = 0;
    int _isPush = 0;
    int _isGpgsLogin = 0;
};

FB_JSON_RECORD(SaveDataClass, _presentLevel, _gold, _itemHammer, _itemCross, _itemBomb, _itemColor, _levelStarCount,
               _dailyYear, _dailyMonth, _dailyDay, _weeklyXDay, _rateUsYear, _rateUsMonth, _rateUsDay, _faceBookYear,
               _faceBookMonth, _faceBookDay, _moreGameYear, _moreGameMonth, _moreGameDay, _notificationYear,
               _notificationMonth, _notificationDay, _notificationHour, _isPlayBGM, _isPlaySFX, _isAdsFree, _language,
               _isTermsOfUse_KR, _isTermsOfUse_EU, _isRateUs, _RouletteYear, _RouletteMonth, _RouletteDay,
               _isDailyRoulette, _isAdsRoulette, _isPush, _isGpgsLogin)

// The record in the text, or nothing with the reason (naming the field) in *error.
std::optional<SaveDataClass> ReadCloudRecord(const std::string& text, std::string* error);
