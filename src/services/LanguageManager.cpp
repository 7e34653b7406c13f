/*
 * Turns a language number into the name the localization SDK takes and the column of the text
 * table, both read from one array. Init keeps a valid stored number, or else picks one from the
 * system language and stores it; SetLanguage stores a number handed to it. Both end in Apply,
 * which passes the name to the SDK. The player record must be loaded before Init, or the stored
 * choice is not found.
 */
#include "services/LanguageManager.h"

#include <array>

#include "platform/sdk/localization/Localization.h"
#include "services/PlayerData.h"

using platform::SystemLanguage;

namespace {
struct LanguageRow {
    const char* name;
    // Kept apart from the language number, which is the row's position plus one, because the two
    // orders differ. Italian is number 5 with column 6, Russian is number 6 with column 5, and
    // Korean is number 9 with column 0.
    int column;
};
// By language number 1 to 16.
constexpr std::array<LanguageRow, LanguageManager::LanguageCount> kLanguages = {{
    {"English", 1},
    {"French", 2},
    {"German", 3},
    {"Spanish", 4},
    {"Italian", 6},
    {"Russian", 5},
    {"Portuguese", 7},
    {"Turkish", 8},
    {"Korean", 0},
    {"Japanese", 9},
    {"Chinese (SW)", 10},
    {"Chinese (TW)", 11},
    {"Indonesian", 14},
    {"Malay", 13},
    {"Thai", 12},
    {"Arabic", 15},
}};
constexpr int kEnglish = 1;
}  // namespace

std::optional<std::string> LanguageManager::LanguageName(int number) {
    if (number < 1 || number > LanguageCount) return std::nullopt;
    return kLanguages[static_cast<std::size_t>(number - 1)].name;
}

int LanguageManager::LanguageColumn(int number) {
    // A number out of range gives column 0, the same column as Korean.
    return number < 1 || number > LanguageCount ? 0 : kLanguages[static_cast<std::size_t>(number - 1)].column;
}

// Malay is only ever chosen by hand.
int LanguageManager::NumberForSystemLanguage(SystemLanguage language) {
    // The numbers returned must follow the row order of kLanguages: French gives 2, the second
    // row. Moving a row without changing its case here would select another language.
    switch (language) {
        case SystemLanguage::French:
            return 2;
        case SystemLanguage::German:
            return 3;
        case SystemLanguage::Spanish:
            return 4;
        case SystemLanguage::Italian:
            return 5;
        case SystemLanguage::Russian:
            return 6;
        case SystemLanguage::Portuguese:
            return 7;
        case SystemLanguage::Turkish:
            return 8;
        case SystemLanguage::Korean:
            return 9;
        case SystemLanguage::Japanese:
            return 10;
        case SystemLanguage::ChineseSimplified:
            return 11;
        case SystemLanguage::ChineseTraditional:
            return 12;
        case SystemLanguage::Indonesian:
            return 13;
        case SystemLanguage::Thai:
            return 15;
        case SystemLanguage::Arabic:
            return 16;
        default:
            return kEnglish;
    }
}

void LanguageManager::Awake() { platform::DontDestroyOnLoad(&gameObject()); }

int LanguageManager::StoredNumber() {
    const PlayerData* player = PlayerData::GetInstance();
    // 0 lies outside the valid range, so without a player LanguageName finds nothing and Init
    // falls back to the system language.
    return player ? player->NumLanguage() : 0;
}

void LanguageManager::Apply(int number) {
    if (auto name = LanguageName(number)) platform::sdk::Localization::SetCurrentLanguage(*name);
}

void LanguageManager::Init() {
    int number = StoredNumber();
    if (!LanguageName(number)) {
        number = NumberForSystemLanguage(platform::Application::systemLanguage());
        // Once stored, the number wins on later starts, even if the device's language has changed
        // since.
        if (PlayerData* player = PlayerData::GetInstance()) player->NumLanguage(number);
    }
    Apply(number);
}

void LanguageManager::SetLanguage(int number) {
    // Unlike in Init, an invalid number becomes English here, whatever the system language is.
    if (!LanguageName(number)) number = kEnglish;
    if (PlayerData* player = PlayerData::GetInstance()) player->NumLanguage(number);
    Apply(number);
}

std::optional<std::string> LanguageManager::GetLanguages() const { return LanguageName(StoredNumber()); }

int LanguageManager::GetLanguagesForNotification() const { return LanguageColumn(StoredNumber()); }
