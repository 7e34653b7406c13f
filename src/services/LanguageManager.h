#pragma once
// Applies the player's language: the stored number (1 to 16) or, when none is stored, the one of
// the device's system language, which is then stored. Every localised text follows at once.
#include <optional>
#include <string>

#include "common/Singleton.h"
#include "platform/device/Application.h"
#include "services/StartupServices.h"

class LanguageManager : public Singleton<LanguageManager>, public IStartupLanguage {
public:
    static constexpr int LanguageCount = 16;

    // The localisation name of a language number ("Korean" for 9), or nothing outside 1 to 16.
    static std::optional<std::string> LanguageName(int number);
    // The column of the localisation table of a language number; 0 outside 1 to 16.
    static int LanguageColumn(int number);
    // The number a fresh install takes for the system language (English for any other).
    static int NumberForSystemLanguage(platform::SystemLanguage language);

    void Awake() override;

    // The start-up loader applies the language once the player record has loaded.
    void Init() override;
    void SetLanguage(int number);
    std::optional<std::string> GetLanguages() const;
    int GetLanguagesForNotification() const;

private:
    static int StoredNumber();
    static void Apply(int number);
};
