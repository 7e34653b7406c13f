// The player record's cloud copy: building it and applying a checked one.
#include "platform/storage/PreferenceStore.h"
#include "services/PlayerData.h"
#include "services/SaveDataClass.h"

// ToJsonData and SetCloudData both walk these pairs, one in each direction, so a field added here
// is both sent and restored. A field missing here needs its own line in those methods, as push has
// below.
const std::vector<PlayerData::CloudField>& PlayerData::CloudFields() {
    using S = SaveDataClass;
    using P = PlayerData;
    static const std::vector<CloudField> fields = {
        {&S::_presentLevel, &P::_presentLevel},
        {&S::_gold, &P::_gold},
        {&S::_itemHammer, &P::_itemHammer},
        {&S::_itemCross, &P::_itemCross},
        {&S::_itemBomb, &P::_itemBomb},
        {&S::_itemColor, &P::_itemColor},
        {&S::_dailyYear, &P::_dailyYear},
        {&S::_dailyMonth, &P::_dailyMonth},
        {&S::_dailyDay, &P::_dailyDay},
        {&S::_weeklyXDay, &P::_weeklyXDay},
        {&S::_rateUsYear, &P::_rateUsYear},
        {&S::_rateUsMonth, &P::_rateUsMonth},
        {&S::_rateUsDay, &P::_rateUsDay},
        {&S::_faceBookYear, &P::_faceBookYear},
        {&S::_faceBookMonth, &P::_faceBookMonth},
        {&S::_faceBookDay, &P::_faceBookDay},
        {&S::_moreGameYear, &P::_moreGameYear},
        {&S::_moreGameMonth, &P::_moreGameMonth},
        {&S::_moreGameDay, &P::_moreGameDay},
        {&S::_notificationYear, &P::_notificationYear},
        {&S::_notificationMonth, &P::_notificationMonth},
        {&S::_notificationDay, &P::_notificationDay},
        {&S::_notificationHour, &P::_notificationHour},
        {&S::_isPlayBGM, &P::_isPlayBGM},
        {&S::_isPlaySFX, &P::_isPlaySFX},
        {&S::_isAdsFree, &P::_isAdsFree},
        {&S::_language, &P::_language},
        {&S::_isTermsOfUse_KR, &P::_isTermsOfUse_KR},
        {&S::_isTermsOfUse_EU, &P::_isTermsOfUse_EU},
        {&S::_isRateUs, &P::_isRateUs},
        {&S::_RouletteYear, &P::_rouletteYear},
        {&S::_RouletteMonth, &P::_rouletteMonth},
        {&S::_RouletteDay, &P::_rouletteDay},
        {&S::_isDailyRoulette, &P::_isDailyRoulette},
        {&S::_isAdsRoulette, &P::_isAdsRoulette},
    };
    return fields;
}

// A stage missing from the table between cleared ones is written as 0 stars, so every element
// stays the stars of its own stage.
std::string PlayerData::ToJsonData() const {
    SaveDataClass data;
    for (const CloudField& f : CloudFields()) data.*f.cloud = this->*f.field;
    // Push is sent with the record, but SetCloudData does not read it back.
    data._isPush = _isPush;
    data._isGpgsLogin = 0;
    // The map is ordered by stage, so its last key is the highest stage with an entry. An empty
    // map gives 0 and the loop adds nothing.
    const int last = _levelStarCount.empty() ? 0 : _levelStarCount.rbegin()->first;
    // Element 0 belongs to stage 1: with 3 stars on stage 1 and 2 on stage 3, the array becomes 3,
    // 0, 2.
    for (int stage = 1; stage <= last; ++stage) data._levelStarCount.push_back(GetLevelStartCount(stage));
    return platform::WriteJsonRecord(data);
}

// Sets the members directly and writes them all once at the end, instead of one write per setter.
// An array of 3, 0, 2 sets stages 1 to 3, stage 2 to 0 stars, and leaves a local stage 4 alone.
// The values are not checked here, so the caller must have done that.
void PlayerData::SetCloudData(const SaveDataClass& data) {
    for (const CloudField& f : CloudFields()) this->*f.field = data.*f.cloud;
    // The cloud's stars replace the local ones, even lower ones; stages beyond the array stay.
    for (std::size_t i = 0; i < data._levelStarCount.size(); ++i)
        _levelStarCount[static_cast<int>(i) + 1] = data._levelStarCount[i];
    SaveAllData();
}
