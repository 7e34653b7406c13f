#pragma once
// The player's record: progress, coins, the four booster counts, the dates of the daily features,
// the toggles, the language, the ad-free flag and the stars of each stage. Every field is one
// integer stored under its own key behind the integrity check; setting a field through its
// property writes it to the device at once. The start-up loader loads the record once; from then
// on the fields in memory are the truth.
//
// It sits on an object of the start-up scene that survives scene loads; callers reach it through
// PlayerData::GetInstance() at each use.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "common/Singleton.h"
#include "services/EncryptedPlayerPrefs.h"

// One stored integer field as a property: Name() reads it, Name(value) sets it and writes it through.
#define FB_PLAYER_INT(Name, field, key) \
    int Name() const { return field; }  \
    void Name(int value) {              \
        field = value;                  \
        SaveGameInt(key, field);        \
    }

// A stored flag: true only when the integer is exactly 1; written as 1 or 0.
#define FB_PLAYER_FLAG(Name, field, key)     \
    bool Name() const { return field == 1; } \
    void Name(bool value) {                  \
        field = value ? 1 : 0;               \
        SaveGameInt(key, field);             \
    }

struct SaveDataClass;

class PlayerData : public Singleton<PlayerData> {
public:
    // The game's stage count, the same number the stage progress keeps; the load reads one star
    // entry per stage.
    static constexpr int TotalStage = 2900;
    // Star entries are stored under this prefix and the stage number ("Star_Level7").
    static inline const std::string StarKeyPrefix = "Star_Level";

    // Scene value: the five key strings of the integrity check, installed when the record wakes.
    std::array<std::string, EncryptedPlayerPrefs::KeyCount> integrityKeys = PrefsIntegrityKeys{}.keys;

    // Installs the key strings and writes what the store still holds at every scene change.
    void Awake() override;
    void OnDestroy() override;
    // Exit is the last chance for values the store could not write yet.
    void OnApplicationQuit() override;

    FB_PLAYER_INT(PresentLevel, _presentLevel, "PresentLevel")
    FB_PLAYER_INT(Gold, _gold, "Gold")
    FB_PLAYER_INT(ItemHammer, _itemHammer, "ItemHammer")
    FB_PLAYER_INT(ItemCross, _itemCross, "ItemCross")
    FB_PLAYER_INT(ItemBomb, _itemBomb, "ItemBomb")
    FB_PLAYER_INT(ItemColor, _itemColor, "ItemColor")
    // The stock of one booster, read and stored through its field above (NONE: 0, and setting
    // it changes nothing).
    int BoosterStock(EUseItem item) const;
    void BoosterStock(EUseItem item, int value);
    FB_PLAYER_INT(DailyYear, _dailyYear, "DailyYear")
    FB_PLAYER_INT(DailyMonth, _dailyMonth, "DailyMonth")
    FB_PLAYER_INT(DailyDay, _dailyDay, "DailyDay")
    FB_PLAYER_INT(RouletteYear, _rouletteYear, "RouletteYear")
    FB_PLAYER_INT(RouletteMonth, _rouletteMonth, "RouletteMonth")
    FB_PLAYER_INT(RouletteDay, _rouletteDay, "RouletteDay")
    FB_PLAYER_INT(RouletteHour, _rouletteHour, "RouletteHour")
    FB_PLAYER_INT(RouletteMinute, _rouletteMinute, "RouletteMinute")
    FB_PLAYER_INT(RouletteSecond, _rouletteSecond, "RouletteSecond")
    FB_PLAYER_INT(WorldMapYear, _worldMapYear, "WorldMapYear")
    FB_PLAYER_INT(WorldMapMonth, _worldMapMonth, "WorldMapMonth")
    FB_PLAYER_INT(WorldMapDay, _worldMapDay, "WorldMapDay")
    FB_PLAYER_INT(WorldMapHour, _worldMapHour, "WorldMapHour")
    FB_PLAYER_INT(WorldMapMinute, _worldMapMinute, "WorldMapMinute")
    FB_PLAYER_INT(WorldMapSecond, _worldMapSecond, "WorldMapSecond")
    FB_PLAYER_INT(WeeklyXDay, _weeklyXDay, "WeeklyXDay")
    FB_PLAYER_INT(RateUsYear, _rateUsYear, "RateUsYear")
    FB_PLAYER_INT(RateUsMonth, _rateUsMonth, "RateUsMonth")
    FB_PLAYER_INT(RateUsDay, _rateUsDay, "RateUsDay")
    FB_PLAYER_INT(NotificationYear, _notificationYear, "NotificationYear")
    FB_PLAYER_INT(NotificationMonth, _notificationMonth, "NotificationMonth")
    FB_PLAYER_INT(NotificationDay, _notificationDay, "NotificationDay")
    FB_PLAYER_INT(NotificationHour, _notificationHour, "NotificationHour")
    FB_PLAYER_INT(FaceBookYear, _faceBookYear, "FaceBookYear")
    FB_PLAYER_INT(FaceBookMonth, _faceBookMonth, "FaceBookMonth")
    FB_PLAYER_INT(FaceBookDay, _faceBookDay, "FaceBookDay")
    FB_PLAYER_INT(MoreGameYear, _moreGameYear, "MoreGameYear")
    FB_PLAYER_INT(MoreGameMonth, _moreGameMonth, "MoreGameMonth")
    FB_PLAYER_INT(MoreGameDay, _moreGameDay, "MoreGameDay")
    // The day the world map's daily coin gift was last taken (all 0: never); kept on this device
    // only, not in the cloud record.
    FB_PLAYER_INT(DailyBonusYear, _dailyBonusYear, "DailyBonusYear")
    FB_PLAYER_INT(DailyBonusMonth, _dailyBonusMonth, "DailyBonusMonth")
    FB_PLAYER_INT(DailyBonusDay, _dailyBonusDay, "DailyBonusDay")
    FB_PLAYER_FLAG(IsPlayBGM, _isPlayBGM, "IsPlayBGM")
    FB_PLAYER_FLAG(IsPlaySFX, _isPlaySFX, "IsPlaySFX")
    FB_PLAYER_FLAG(IsPush, _isPush, "IsPush")
    FB_PLAYER_FLAG(IsAdsFree, _isAdsFree, "IsAdsFree")
    // Language number: 0 not chosen yet, else 1 to 16.
    FB_PLAYER_INT(NumLanguage, _language, "Language")
    FB_PLAYER_FLAG(IsTermsOfUse_KR, _isTermsOfUse_KR, "IsTermsOfUse_KR")
    FB_PLAYER_FLAG(IsTermsOfUse_EU, _isTermsOfUse_EU, "IsTermsOfUse_EU")
    FB_PLAYER_FLAG(IsRateUs, _isRateUs, "IsRateUs")
    FB_PLAYER_FLAG(IsDailyRoulette, _isDailyRoulette, "IsDailyRoulette")
    FB_PLAYER_FLAG(IsAdsRoulette, _isAdsRoulette, "IsAdsRoulette")
    FB_PLAYER_FLAG(IsGpgsLogin, _isGpgsLogin, "IsGpgsLogin")

    // Writes and reads through the integrity check.
    static void SaveGameInt(const std::string& key, int value);
    static int LoadGameInt(const std::string& key, int defaultValue);
    static void SaveGameString(const std::string& key, const std::string& value);
    // The empty string when missing or failing its check.
    static std::string LoadGameString(const std::string& key);
    static void SaveGameFloat(const std::string& key, float value);
    static float LoadGameFloat(const std::string& key, float defaultValue = 0.f);
    static void SaveData(const std::string& key, int value);

    // Records the stars of a stage, keeping the highest ever, then rewrites every star entry.
    void SetLevelStartCount(int stage, int stars);
    // 0 for a stage without an entry.
    int GetLevelStartCount(int stage) const;
    int GetTotalStarCount() const;
    const std::map<int, int>& LevelStarCount() const { return _levelStarCount; }

    // The start-up load, once per run. The roulette time of day and the world-map stamp are not
    // read back: they stay 0 after every launch.
    void LoadData();
    // Whether the start-up load has run: until then the fields hold their defaults, and nothing
    // may be added to them (a write would overwrite the stored value).
    bool IsLoaded() const { return loaded_; }
    // The record once its start-up load has run, else null: before it a write would replace the
    // stored value.
    static PlayerData* Loaded() {
        PlayerData* player = GetInstance();
        return player && player->IsLoaded() ? player : nullptr;
    }
    // Writes every field the load reads, in the same order, and every star entry.
    void SaveAllData();
    // Writes every star entry.
    void SaveLevel();

    // The cloud record of this player, as its JSON text ("_isGpgsLogin" always 0).
    std::string ToJsonData() const;
    // Applies a checked cloud record and writes the whole record; push and the sign-in flag keep
    // their local values.
    void SetCloudData(const SaveDataClass& data);

private:
    struct StoredField {
        const char* key;
        int PlayerData::*field;
        int defaultValue;
    };
    // What the load reads and save-all writes, in that order; the star entries come between them.
    static const std::vector<StoredField>& FieldsBeforeStars();
    static const std::vector<StoredField>& FieldsAfterStars();
    struct CloudField {
        int SaveDataClass::*cloud;
        int PlayerData::*field;
    };
    // Every integer field of the cloud record but push and the sign-in flag.
    static const std::vector<CloudField>& CloudFields();

    int sceneListener_ = 0;
    bool loaded_ = false;

    int _presentLevel = 0;
    int _gold = 0;
    // The booster default of 3 comes from the load.
    int _itemHammer = 0;
    int _itemCross = 0;
    int _itemBomb = 0;
    int _itemColor = 0;
    // Stage number to stars earned there.
    std::map<int, int> _levelStarCount;
    int _dailyYear = 0;
    int _dailyMonth = 0;
    int _dailyDay = 0;
    int _rouletteYear = 0;
    int _rouletteMonth = 0;
    int _rouletteDay = 0;
    int _rouletteHour = 0;
    int _rouletteMinute = 0;
    int _rouletteSecond = 0;
    int _worldMapYear = 0;
    int _worldMapMonth = 0;
    int _worldMapDay = 0;
    int _worldMapHour = 0;
    int _worldMapMinute = 0;
    int _worldMapSecond = 0;
    int _weeklyXDay = 0;
    int _rateUsYear = 0;
    int _rateUsMonth = 0;
    int _rateUsDay = 0;
    int _notificationYear = 0;
    int _notificationMonth = 0;
    int _notificationDay = 0;
    int _notificationHour = 0;
    int _faceBookYear = 0;
    int _faceBookMonth = 0;
    int _faceBookDay = 0;
    int _moreGameYear = 0;
    int _moreGameMonth = 0;
    int _moreGameDay = 0;
    int _dailyBonusYear = 0;
    int _dailyBonusMonth = 0;
    int _dailyBonusDay = 0;
    int _isPlayBGM = 1;
    int _isPlaySFX = 1;
    int _isPush = 1;
    int _isAdsFree = 0;
    int _language = 0;
    int _isTermsOfUse_KR = 0;
    int _isTermsOfUse_EU = 0;
    int _isRateUs = 0;
    int _isDailyRoulette = 0;
    int _isAdsRoulette = 0;
    int _isGpgsLogin = 0;
};

#undef FB_PLAYER_INT
#undef FB_PLAYER_FLAG
