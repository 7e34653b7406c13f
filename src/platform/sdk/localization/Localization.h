#pragma once
// The localisation component: a table of terms with one text per language column, read from
// "Localization" in the data folder, and the current language by name. A term the current
// language lacks (or an empty text) falls back to English and is logged once per term and
// language; a term the table does not hold at all reads as the term itself, logged once.
// LocalizedText components on texts follow the current language.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/objects/GameObject.h"

namespace platform {
class Text;
}

namespace platform::sdk {

class LocalizationTable {
public:
    // Reads the table; false with the reason (naming the source and the term) in *error.
    bool Parse(const std::string& text, const std::string& source, std::string* error);
    const std::vector<std::string>& languages() const { return languages_; }
    // The column of a language name, or -1.
    int Column(const std::string& language) const;
    // The text of a term in a column; null when missing or empty.
    const std::string* Find(const std::string& term, int column) const;
    bool Has(const std::string& term) const { return terms_.count(term) != 0; }
    const std::map<std::string, std::vector<std::string>>& terms() const { return terms_; }

private:
    std::vector<std::string> languages_;
    std::map<std::string, std::vector<std::string>> terms_;
};

namespace Localization {
// Loads "Localization" from the data folder (once; Reload reads it again). A missing or broken
// table is logged and leaves the terms untranslated.
const LocalizationTable& Table();
void Reload();
// Sets the language the texts use ("Korean"); an unknown name keeps the current one.
bool SetCurrentLanguage(const std::string& language);
const std::string& CurrentLanguage();
// The term's text in the current language, else English, else the term itself.
std::string Get(const std::string& term);
// Grows each time the language changes, so texts know to read their term again.
int Version();
}  // namespace Localization

// Keeps the Text on its object showing a term in the current language.
class LocalizedText : public Component {
public:
    std::string term;
    // Put before and after the term's text ("STAGE 12").
    std::string prefix;
    std::string suffix;

    void Start() override { Apply(); }
    void Update() override;
    void Apply();

private:
    int version_ = -1;
};

}  // namespace platform::sdk
