/*
 * Parses a JSON table of terms, keeps it with the current language in one process-wide state, and
 * answers lookups from it. Table loads the data on first use, and Get, SetCurrentLanguage and
 * Version go through it, so none of them needs an earlier Reload. A reload or a real change of
 * language raises a counter; LocalizedText compares its own copy of that counter on each Update
 * and rebuilds its text when the two differ.
 */
#include "platform/sdk/localization/Localization.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Graphic.h"

namespace platform::sdk {

namespace {
constexpr const char* kTableName = "Localization";
constexpr const char* kFallbackLanguage = "English";
}  // namespace

// Builds everything in local variables and moves it into the members at the end, so a failed parse
// leaves the table as it was. error may be null.
bool LocalizationTable::Parse(const std::string& text, const std::string& source, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = source + ": " + why;
        return false;
    };
    // With exceptions turned off, malformed text gives a discarded value, which the object test
    // below rejects.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return fail("not a JSON object");
    auto langs = j.find("languages");
    if (langs == j.end() || !langs->is_array() || langs->empty()) return fail("'languages' is not a list of names");
    std::vector<std::string> languages;
    for (const auto& name : *langs) {
        if (!name.is_string()) return fail("'languages' holds something that is not a name");
        languages.push_back(name.get<std::string>());
    }
    auto terms = j.find("terms");
    if (terms == j.end() || !terms->is_object()) return fail("'terms' is not an object");
    std::map<std::string, std::vector<std::string>> table;
    for (const auto& [term, texts] : terms->items()) {
        // A row may be shorter than the language list, and Find reports the absent columns as
        // missing; a longer one would hold texts that belong to no language.
        if (!texts.is_array() || texts.size() > languages.size())
            return fail("the term '" + term + "' is not a list of at most " + std::to_string(languages.size()) +
                        " texts");
        std::vector<std::string>& row = table[term];
        for (const auto& t : texts) {
            if (!t.is_string()) return fail("the term '" + term + "' holds something that is not a text");
            row.push_back(t.get<std::string>());
        }
    }
    languages_ = std::move(languages);
    terms_ = std::move(table);
    return true;
}

int LocalizationTable::Column(const std::string& language) const {
    for (std::size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == language) return static_cast<int>(i);
    return -1;
}

// The pointer leads into the table, so it must not be kept across a Reload.
const std::string* LocalizationTable::Find(const std::string& term, int column) const {
    auto it = terms_.find(term);
    if (it == terms_.end() || column < 0 || static_cast<std::size_t>(column) >= it->second.size()) return nullptr;
    const std::string& text = it->second[static_cast<std::size_t>(column)];
    return text.empty() ? nullptr : &text;
}

namespace Localization {
namespace {
struct State {
    LocalizationTable table;
    bool loaded = false;
    std::string language = kFallbackLanguage;
    int version = 0;
    std::set<std::string> reported;  // "language/term" already logged
};
State& state() {
    static State s;
    return s;
}
}  // namespace

void Reload() {
    State& s = state();
    // Set before the load is tried, so a missing table is reported once and not read again on each
    // lookup.
    s.loaded = true;
    s.reported.clear();
    const auto text = Resources::LoadText(kTableName);
    std::string error;
    LocalizationTable table;
    if (!text)
        Log::Error(std::string("Localization: the table '") + kTableName + "' is missing; texts stay untranslated");
    else if (!table.Parse(*text, kTableName, &error))
        Log::Error("Localization: " + error + "; texts stay untranslated");
    s.table = std::move(table);
    ++s.version;
}

const LocalizationTable& Table() {
    if (!state().loaded) Reload();
    return state().table;
}

bool SetCurrentLanguage(const std::string& language) {
    if (Table().Column(language) < 0) {
        Log::Warning("Localization: no column for the language '" + language + "'");
        return false;
    }
    State& s = state();
    if (s.language != language) {
        s.language = language;
        ++s.version;
    }
    return true;
}

const std::string& CurrentLanguage() { return state().language; }

std::string Get(const std::string& term) {
    const LocalizationTable& table = Table();
    State& s = state();
    if (const std::string* text = table.Find(term, table.Column(s.language))) return *text;
    const std::string* english = table.Find(term, table.Column(kFallbackLanguage));
    // insert reports true only for a new key, such as "Korean/start", which keeps a text asked for
    // each frame from filling the log.
    if (s.reported.insert(s.language + "/" + term).second)
        Log::Warning("Localization: the term '" + term + "' has no " + s.language + " text; " +
                     (english ? "English is shown" : "the term itself is shown"));
    return english ? *english : term;
}

int Version() {
    // Forces the first load, which raises the counter from 0 to 1, before the value is read.
    Table();
    return state().version;
}
}  // namespace Localization

// Watches the counter alone: after changing term, prefix or suffix, call Apply to show the change
// at once.
void LocalizedText::Update() {
    if (version_ != Localization::Version()) Apply();
}

void LocalizedText::Apply() {
    version_ = Localization::Version();
    if (Text* text = gameObject().GetComponent<Text>()) text->text = prefix + Localization::Get(term) + suffix;
}

}  // namespace platform::sdk
