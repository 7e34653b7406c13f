/*
 * Moves the player's integers between memory and the encrypted preferences. Two field tables drive
 * both LoadData and SaveAllData, so what is read and what is written stay in step, with the star
 * entries handled between them. Single setters write their own key, while scene changes,
 * destruction and exit ask the store to save what it holds. LoadData must come before any save, or
 * the in-memory defaults would replace the stored record.
 */
#include "services/PlayerData.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <optional>
#include <unordered_set>

#include "platform/storage/PreferenceStore.h"
#include "services/EncryptedPlayerPrefs.h"

namespace {
std::string StarKey(int stage) { return PlayerData::StarKeyPrefix + std::to_string(stage); }
}  // namespace

// Each key must equal the one given to the field's property in the header, or the setter would
// write an entry the load does not read. The last number is what a player with no stored value
// gets, such as 3 of each booster.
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
    // A default of 1 leaves music, sound effects and push switched on for a player with nothing
    // stored.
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
    // The keys come first, so that they are in place before LoadData or a setter uses the
    // encrypted store.
    EncryptedPlayerPrefs::SetKeys(integrityKeys);
    sceneListener_ = platform::Engine::Current().AddActiveSceneChangedListener(
        [](const std::string&, const std::string&) { platform::Prefs().Save(); });
}

void PlayerData::OnDestroy() {
    // An id of 0 means no listener was added. The engine may already be gone at shutdown, so it is
    // asked for only if it exists; the save below runs in either case.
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

// With 2 stars stored for a stage, a result of 1 leaves 2 and a result of 3 raises it to 3. The
// first result is taken as it is, and the stage number is not range-checked here.
void PlayerData::SetLevelStartCount(int stage, int stars) {
    auto [entry, added] = _levelStarCount.try_emplace(stage, stars);
    if (!added) entry->second = std::max(entry->second, stars);
    SaveLevel();
}

// Looks up with find, so asking about an unplayed stage adds no entry that SaveLevel would then
// write.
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
    // One listing of the stored keys instead of probes key by key: a field whose value and check
    // are both missing reads as its default without asking the store (just what the encrypted
    // read would answer), and only stages with a stored star count are read.
    const std::optional<std::vector<std::string>> listed = platform::Prefs().KeysStartingWith("");
    // No listing and an empty listing differ: without one, each field is read by its key, while an
    // empty one gives every field its default with no read.
    const std::unordered_set<std::string> stored = listed ? std::unordered_set<std::string>(listed->begin(), listed->end())
                                                          : std::unordered_set<std::string>{};
    auto load = [&](const StoredField& f) {
        // If either the value or its check entry exists, the encrypted read decides the result.
        if (listed && !stored.contains(f.key) && !stored.contains(f.key + EncryptedPlayerPrefs::CheckSuffix))
            return f.defaultValue;
        return LoadGameInt(f.key, f.defaultValue);
    };
    // Assigns the members directly instead of through the setters, so loading writes nothing back.
    for (const StoredField& f : FieldsBeforeStars()) this->*f.field = load(f);
    std::vector<int> stages;
    if (listed) {
        for (const std::string& key : *listed) {
            if (!key.starts_with(StarKeyPrefix)) continue;
            const std::string_view digits = std::string_view(key).substr(StarKeyPrefix.size());
            int stage = 0;
            const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), stage);
            // The whole rest of the key must be one number that fits an int: "Star_Level7x" stops
            // before the end and is skipped.
            if (error != std::errc() || end != digits.data() + digits.size()) continue;
            // Building the key again rejects other spellings of a number: "Star_Level07" parses as
            // 7, but stage 7 is stored as "Star_Level7". Stage 2901 is beyond TotalStage and is
            // dropped too.
            if (stage >= 1 && stage <= TotalStage && StarKey(stage) == key) stages.push_back(stage);
        }
        // Sorting puts equal stages side by side, which unique needs to remove them, and makes the
        // reads go in stage order.
        std::sort(stages.begin(), stages.end());
        stages.erase(std::unique(stages.begin(), stages.end()), stages.end());
    } else {
        // Without a listing, all 2900 possible star entries are probed.
        for (int stage = 1; stage <= TotalStage; ++stage) stages.push_back(stage);
    }
    // A stage reading 0 gets no entry; GetLevelStartCount answers 0 for it anyway.
    for (int stage : stages)
        if (int stars = LoadGameInt(StarKey(stage), 0); stars != 0) _levelStarCount[stage] = stars;
    for (const StoredField& f : FieldsAfterStars()) this->*f.field = load(f);
    // Set last, since Loaded() and the purchase code take it as leave to change the fields.
    loaded_ = true;
}

// Writes whatever is in memory, so it needs a loaded record. SaveLevel's own batch nests inside
// this one.
void PlayerData::SaveAllData() {
    platform::PreferenceBatch batch(platform::Prefs());  // one commit for the whole record
    for (const StoredField& f : FieldsBeforeStars()) SaveGameInt(f.key, this->*f.field);
    SaveLevel();
    for (const StoredField& f : FieldsAfterStars()) SaveGameInt(f.key, this->*f.field);
}

// Covers just the stages in the map; stored entries of other stages are left as they are.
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

// The value is the new stock, not an amount to add: a caller granting 2 hammers on a stock of 3
// passes 5.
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
