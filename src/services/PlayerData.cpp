#include "services/PlayerData.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

#include "platform/storage/PreferenceStore.h"

namespace {
std::string StarKey(int stage) { return PlayerData::StarKeyPrefix + std::to_string(stage); }
}  // namespace

const std::vector<PlayerData::StoredField>& PlayerData::FieldsBeforeStars() {
    static const std::vector<StoredField> fields = {
        {"PresentLevel", &PlayerData::_presentLevel, 0}, {"Gold", &PlayerData::_gold, 0},
        {"ItemHammer", &PlayerData::_itemHammer, 3},     {"ItemCross", &PlayerData::_itemCross, 3},
        {"ItemBomb", &PlayerData::_itemBomb, 3},         {"ItemColor", &PlayerData::_itemColor, 3},
        {"Language", &PlayerData::_language, 0},
    };
    return fields;
}

// The roulette time of day and the world-map stamp are missing on purpose: they live for one run.
const std::vector<PlayerData::StoredField>& PlayerData::FieldsAfterStars() {
    static const std::vector<StoredField> fields = {
        {"DailyYear", &PlayerData::_dailyYear, 0},
        {"DailyMonth", &PlayerData::_dailyMonth, 0},
        {"DailyDay", &PlayerData::_dailyDay, 0},
        {"RouletteYear", &PlayerData::_rouletteYear, 0},
        {"RouletteMonth", &PlayerData::_rouletteMonth, 0},
        {"RouletteDay", &PlayerData::_rouletteDay, 0},
        {"IsDailyRoulette", &PlayerData::_isDailyRoulette, 0},
        {"IsAdsRoulette", &PlayerData::_isAdsRoulette, 0},
        {"WeeklyXDay", &PlayerData::_weeklyXDay, 0},
        {"RateUsYear", &PlayerData::_rateUsYear, 0},
        {"RateUsMonth", &PlayerData::_rateUsMonth, 0},
        {"RateUsDay", &PlayerData::_rateUsDay, 0},
        {"FaceBookYear", &PlayerData::_faceBookYear, 0},
        {"FaceBookMonth", &PlayerData::_faceBookMonth, 0},
        {"FaceBookDay", &PlayerData::_faceBookDay, 0},
        {"MoreGameYear", &PlayerData::_moreGameYear, 0},
        {"MoreGameMonth", &PlayerData::_moreGameMonth, 0},
        {"MoreGameDay", &PlayerData::_moreGameDay, 0},
        {"NotificationYear", &PlayerData::_notificationYear, 0},
        {"NotificationMonth", &PlayerData::_notificationMonth, 0},
        {"NotificationDay", &PlayerData::_notificationDay, 0},
        {"NotificationHour", &PlayerData::_notificationHour, 0},
        {"IsPlayBGM", &PlayerData::_isPlayBGM, 1},
        {"IsPlaySFX", &PlayerData::_isPlaySFX, 1},
        {"IsPush", &PlayerData::_isPush, 1},
        {"IsAdsFree", &PlayerData::_isAdsFree, 0},
        {"IsTermsOfUse_KR", &PlayerData::_isTermsOfUse_KR, 0},
        {"IsTermsOfUse_EU", &PlayerData::_isTermsOfUse_EU, 0},
        {"IsRateUs", &PlayerData::_isRateUs, 0},
        {"IsGpgsLogin", &PlayerData::_isGpgsLogin, 0},
        {"DailyBonusYear", &PlayerData::_dailyBonusYear, 0},
        {"DailyBonusMonth", &PlayerData::_dailyBonusMonth, 0},
        {"DailyBonusDay", &PlayerData::_dailyBonusDay, 0},
    };
    return fields;
}

void PlayerData::Awake() {
    EncryptedPlayerPrefs::SetKeys(integrityKeys);
    sceneListener_ = platform::Engine::Current().AddActiveSceneChangedListener(
        [](const std::string&, const std::string&) { platform::Prefs().Save(); });
}

void PlayerData::OnDestroy() {
    if (sceneListener_ != 0 && platform::Engine::HasCurrent())
        platform::Engine::Current().RemoveActiveSceneChangedListener(sceneListener_);
    sceneListener_ = 0;
    platform::Prefs().Save();
}

void PlayerData::OnApplicationQuit() { platform::Prefs().Save(); }

void PlayerData::SaveGameInt(const std::string& key, int value) { EncryptedPlayerPrefs::SetInt(key, value); }

int PlayerData::LoadGameInt(const std::string& key, int defaultValue) {
    return EncryptedPlayerPrefs::GetInt(key, defaultValue);
}

void PlayerData::SaveGameString(const std::string& key, const std::string& value) {
    EncryptedPlayerPrefs::SetString(key, value);
}

std::string PlayerData::LoadGameString(const std::string& key) { return EncryptedPlayerPrefs::GetString(key); }

void PlayerData::SaveGameFloat(const std::string& key, float value) { EncryptedPlayerPrefs::SetFloat(key, value); }

float PlayerData::LoadGameFloat(const std::string& key, float defaultValue) {
    return EncryptedPlayerPrefs::GetFloat(key, defaultValue);
}

void PlayerData::SaveData(const std::string& key, int value) { SaveGameInt(key, value); }

void PlayerData::SetLevelStartCount(int stage, int stars) {
    auto [entry, added] = _levelStarCount.try_emplace(stage, stars);
    if (!added) entry->second = std::max(entry->second, stars);
    SaveLevel();
}

int PlayerData::GetLevelStartCount(int stage) const {
    auto it = _levelStarCount.find(stage);
    return it == _levelStarCount.end() ? 0 : it->second;
}

int PlayerData::GetTotalStarCount() const {
    int total = 0;
    for (const auto& [stage, stars] : _levelStarCount) total += stars;
    return total;
}

void PlayerData::LoadData() {
    for (const StoredField& f : FieldsBeforeStars()) this->*f.field = LoadGameInt(f.key, f.defaultValue);
    // Only stages with a stored star count are read: one listing instead of a probe per stage.
    const std::optional<std::vector<std::string>> listed = platform::Prefs().KeysStartingWith(StarKeyPrefix);
    const std::unordered_set<std::string> stored = listed ? std::unordered_set<std::string>(listed->begin(), listed->end())
                                                          : std::unordered_set<std::string>{};
    for (int stage = 1; stage <= TotalStage; ++stage) {
        const std::string key = StarKey(stage);
        if (listed && !stored.contains(key)) continue;
        if (int stars = LoadGameInt(key, 0); stars != 0) _levelStarCount[stage] = stars;
    }
    for (const StoredField& f : FieldsAfterStars()) this->*f.field = LoadGameInt(f.key, f.defaultValue);
    loaded_ = true;
}

void PlayerData::SaveAllData() {
    platform::PreferenceBatch batch(platform::Prefs());  // one commit for the whole record
    for (const StoredField& f : FieldsBeforeStars()) SaveGameInt(f.key, this->*f.field);
    SaveLevel();
    for (const StoredField& f : FieldsAfterStars()) SaveGameInt(f.key, this->*f.field);
}

void PlayerData::SaveLevel() {
    platform::PreferenceBatch batch(platform::Prefs());
    for (const auto& [stage, stars] : _levelStarCount) SaveGameInt(StarKey(stage), stars);
}

int PlayerData::BoosterStock(EUseItem item) const {
    switch (item) {
        case EUseItem::HAMMER:
            return ItemHammer();
        case EUseItem::CROSS:
            return ItemCross();
        case EUseItem::BOMB:
            return ItemBomb();
        case EUseItem::COLOR:
            return ItemColor();
        case EUseItem::NONE:
            break;
    }
    return 0;
}

void PlayerData::BoosterStock(EUseItem item, int value) {
    switch (item) {
        case EUseItem::HAMMER:
            ItemHammer(value);
            break;
        case EUseItem::CROSS:
            ItemCross(value);
            break;
        case EUseItem::BOMB:
            ItemBomb(value);
            break;
        case EUseItem::COLOR:
            ItemColor(value);
            break;
        case EUseItem::NONE:
            break;
    }
}
