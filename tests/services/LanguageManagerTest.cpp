// The language: system locales to language numbers, the stored number applied at start, and the
// localisation table with its English fallback.
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/PrefsTestSupport.h"
#include "platform/device/Application.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/storage/Resources.h"
#include "services/LanguageManager.h"
#include "services/PlayerData.h"

using platform::sdk::Localization::CurrentLanguage;

namespace {

// A locale string as the environment gives it and the language number a fresh install should take
// from it.
struct LocaleCase {
    const char* locale;
    int number;
};

class LocaleTest : public ::testing::TestWithParam<LocaleCase> {};

// A fresh install takes the number of the environment's locale; Malay only ever by hand.
TEST_P(LocaleTest, PicksTheLanguageNumber) {
    const LocaleCase& c = GetParam();
    // Two steps are checked together: the locale string becomes a system language, and that
    // becomes the game's own number, which counts from 1.
    EXPECT_EQ(LanguageManager::NumberForSystemLanguage(platform::SystemLanguageFromLocale(c.locale)), c.number)
        << c.locale;
}

// The rows vary the form as well as the language: with an encoding, without one, and with a
// modifier after @. Chinese splits by region, with CN and SG giving 11 and TW and HK giving 12.
// Dutch, C, POSIX and an empty string have no number of their own and give English, 1.
INSTANTIATE_TEST_SUITE_P(
    Locales, LocaleTest,
    ::testing::Values(LocaleCase{"en_US.UTF-8", 1}, LocaleCase{"fr_FR.UTF-8", 2}, LocaleCase{"de_DE", 3},
                      LocaleCase{"es_ES.UTF-8", 4}, LocaleCase{"it_IT@euro", 5}, LocaleCase{"ru_RU.UTF-8", 6},
                      LocaleCase{"pt_BR.UTF-8", 7}, LocaleCase{"tr_TR.UTF-8", 8}, LocaleCase{"ko_KR.UTF-8", 9},
                      LocaleCase{"ja_JP.UTF-8", 10}, LocaleCase{"zh_CN.UTF-8", 11}, LocaleCase{"zh_SG", 11},
                      LocaleCase{"zh_TW.UTF-8", 12}, LocaleCase{"zh_HK.UTF-8", 12}, LocaleCase{"id_ID.UTF-8", 13},
                      LocaleCase{"ms_MY.UTF-8", 1}, LocaleCase{"th_TH.UTF-8", 15}, LocaleCase{"ar_EG.UTF-8", 16},
                      LocaleCase{"nl_NL.UTF-8", 1}, LocaleCase{"C", 1}, LocaleCase{"POSIX", 1}, LocaleCase{"", 1}),
    [](const auto& info) {
        // A test name may hold only letters, digits and underscores, so it_IT@euro becomes
        // it_IT_euro. The empty locale needs a name of its own, since an empty one is not
        // accepted.
        std::string name = info.param.locale;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name.empty() ? std::string("Empty") : name;
    });

class LanguageManagerTest : public platform::testing::EngineTest {
protected:
    // The record is created and loaded before the manager, which reads and stores the language
    // number through it. Init is left to the tests, because they set the stored number and the
    // system language first.
    LanguageManagerTest() {
        platform::Log::SetQuiet(true);
        player = platform::GameObject::Create("PlayerData")->AddComponent<PlayerData>();
        player->LoadData();
        language = platform::GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
    }
    // Both languages are kept for the whole process, so they go back to English for the tests that
    // follow.
    ~LanguageManagerTest() override {
        platform::Application::SetSystemLanguage(platform::SystemLanguage::English);
        platform::sdk::Localization::SetCurrentLanguage("English");
    }
    platform::testing::ScopedPrefs prefs;
    PlayerData* player = nullptr;
    LanguageManager* language = nullptr;
};

// What the store and the device say at start, and the number and table language that should
// result. A stored 0 means that no language has been chosen yet.
struct StartCase {
    const char* name;
    int stored;
    platform::SystemLanguage system;
    int number;
    const char* applied;
};

class LanguageStartTest : public LanguageManagerTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(LanguageStartTest, AppliesTheStoredOrTheSystemLanguage) {
    const StartCase& c = GetParam();
    // Has to come before Init, which reads the number once and writes back the one it settles on.
    player->NumLanguage(c.stored);
    platform::Application::SetSystemLanguage(c.system);
    language->Init();
    EXPECT_EQ(player->NumLanguage(), c.number);
    EXPECT_EQ(CurrentLanguage(), c.applied);
}

// A valid stored number wins over the device, as with Thai on a Korean device. 0 and 17 lie
// outside 1 to 16, so the system language decides: 17 on a Korean device is replaced by 9.
INSTANTIATE_TEST_SUITE_P(
    Starts, LanguageStartTest,
    ::testing::Values(StartCase{"FreshMalay", 0, platform::SystemLanguage::Malay, 1, "English"},
                      StartCase{"FreshSimplifiedChinese", 0, platform::SystemLanguage::ChineseSimplified, 11,
                                "Chinese (SW)"},
                      StartCase{"StoredThaiOnAKoreanDevice", 15, platform::SystemLanguage::Korean, 15, "Thai"},
                      StartCase{"Stored17IsReplaced", 17, platform::SystemLanguage::Korean, 9, "Korean"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LanguageManagerTest, AChosenLanguageIsStoredAndAppliedAndAnUnknownOneIsEnglish) {
    language->SetLanguage(16);
    EXPECT_EQ(player->NumLanguage(), 16);
    EXPECT_EQ(CurrentLanguage(), "Arabic");
    // The notification value is a table column counted from 0, in another order than the language
    // numbers: Arabic is number 16 and column 15, while Korean is number 9 and column 0.
    EXPECT_EQ(language->GetLanguagesForNotification(), 15);
    // No language has this number. The fallback is stored as well as applied, so the record never
    // keeps the 40.
    language->SetLanguage(40);
    EXPECT_EQ(player->NumLanguage(), 1);
    EXPECT_EQ(CurrentLanguage(), "English");
    // The Korean column is 0, and so is an unset language's.
    language->SetLanguage(9);
    EXPECT_EQ(language->GetLanguagesForNotification(), 0);
    player->NumLanguage(0);
    EXPECT_EQ(language->GetLanguagesForNotification(), 0);
    // Because column 0 is also a real answer, only the empty optional tells an unset language from
    // Korean.
    EXPECT_FALSE(language->GetLanguages().has_value());
}

// Every term the game shows has a text in every one of the sixteen languages.
TEST(LocalizationTableTest, EveryTermHasAllSixteenLanguages) {
    const auto& table = platform::sdk::Localization::Table();
    ASSERT_EQ(table.languages().size(), 16u);
    // Ties the two ways of reaching a column together: by the language's name in the table and by
    // the manager's own number. If the table's languages were reordered without the manager, texts
    // would appear in the wrong language.
    for (int number = 1; number <= LanguageManager::LanguageCount; ++number)
        EXPECT_EQ(table.Column(*LanguageManager::LanguageName(number)), LanguageManager::LanguageColumn(number))
            << "language " << number;
    // With no terms the loop below would pass without checking anything.
    ASSERT_FALSE(table.terms().empty());
    for (const auto& [term, texts] : table.terms()) {
        // Stops here on a wrong count, because the inner loop uses the same index into the list of
        // languages.
        ASSERT_EQ(texts.size(), 16u) << term;
        for (std::size_t column = 0; column < texts.size(); ++column)
            EXPECT_FALSE(texts[column].empty()) << term << " in " << table.languages()[column];
    }
}

// A term missing in the current language shows English and is logged once.
TEST(LocalizationTableTest, AMissingTermFallsBackToEnglishOnce) {
    platform::sdk::LocalizationTable table;
    std::string error;
    ASSERT_TRUE(table.Parse(R"({"languages": ["Korean", "English"], "terms": {"Close": ["", "Close"]}})", "test", &error))
        << error;
    // An empty text counts as missing, so Find gives null for Korean and leaves the fallback to
    // its caller.
    EXPECT_EQ(table.Find("Close", 0), nullptr);
    EXPECT_EQ(*table.Find("Close", 1), "Close");
    // Two texts for one language: the whole parse is refused, and the error names the term so that
    // the entry can be found in a large table.
    EXPECT_FALSE(table.Parse(R"({"languages": ["Korean"], "terms": {"Close": ["a", "b"]}})", "test", &error));
    EXPECT_NE(error.find("'Close'"), std::string::npos) << error;

    platform::Log::SetQuiet(true);
    ASSERT_TRUE(platform::sdk::Localization::SetCurrentLanguage("Korean"));
    // Not even English has this term, so the term itself is shown.
    EXPECT_EQ(platform::sdk::Localization::Get("No Such Term"), "No Such Term");
    EXPECT_TRUE(platform::Log::RecentlyLogged("'No Such Term' has no Korean text"));
    EXPECT_EQ(platform::sdk::Localization::Get("Close"), "닫기");
    platform::sdk::Localization::SetCurrentLanguage("English");
    platform::Log::SetQuiet(false);
}

}  // namespace
