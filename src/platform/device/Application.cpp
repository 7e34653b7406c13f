/*
 * Keeps the application's platform, language, network state and opened links in one process-wide
 * State that the accessors read and write. Locale names are cut into language and region and
 * matched against a table, and the enumerations are turned into text by index. Quitting is not
 * kept here: both the request and the question go to the input system of the current engine.
 */
#include "platform/device/Application.h"

#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <utility>

#include "platform/input/InputSystem.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

namespace platform {

namespace {
// In the order of the enumerations.
constexpr const char* kPlatformNames[] = {"Android", "iPhone", "Desktop"};
// clang-format off
constexpr const char* kLanguageNames[] = {
    "Arabic", "Chinese", "ChineseSimplified", "ChineseTraditional", "Dutch", "English", "French",
    "German", "Indonesian", "Italian", "Japanese", "Korean", "Malay", "Portuguese", "Russian",
    "Spanish", "Thai", "Turkish", "Vietnamese", "Unknown"};
// clang-format on
static_assert(std::size(kLanguageNames) == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

// N comes from the array itself, so the bounds test follows the table's length. A value cast from
// an integer outside the enumeration reads as "Unknown".
template <std::size_t N>
const char* NameAt(const char* const (&names)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? names[index] : "Unknown";
}
}  // namespace

const char* PlatformName(RuntimePlatform platform) { return NameAt(kPlatformNames, static_cast<int>(platform)); }
const char* SystemLanguageName(SystemLanguage language) { return NameAt(kLanguageNames, static_cast<int>(language)); }

SystemLanguage SystemLanguageFromLocale(const std::string& locale) {
    // Drops the encoding and the modifier: "pt_BR@euro" becomes "pt_BR", which then splits into
    // "pt" and "BR". With neither present, find_first_of gives npos and substr keeps the whole
    // text.
    const std::size_t end = locale.find_first_of(".@");
    const std::string name = locale.substr(0, end);
    const std::string lang = name.substr(0, name.find_first_of("_-"));
    // The size test guards a name without a region: for "ko", substr would start one past the end
    // and throw.
    const std::string region = lang.size() < name.size() ? name.substr(lang.size() + 1) : std::string();
    // Chinese is settled by region before the table is searched; a bare "zh" counts as simplified.
    if (lang == "zh") {
        const bool traditional = region == "TW" || region == "HK" || region == "MO" || region == "Hant";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    // Matched exactly, case included. Indonesian stands twice because "in" is the older code for
    // "id". "C" and "POSIX" match no entry and fall through to Unknown.
    static const std::pair<const char*, SystemLanguage> kCodes[] = {
        {"ar", SystemLanguage::Arabic},     {"nl", SystemLanguage::Dutch},   {"en", SystemLanguage::English},
        {"fr", SystemLanguage::French},     {"de", SystemLanguage::German},  {"id", SystemLanguage::Indonesian},
        {"in", SystemLanguage::Indonesian}, {"it", SystemLanguage::Italian}, {"ja", SystemLanguage::Japanese},
        {"ko", SystemLanguage::Korean},     {"ms", SystemLanguage::Malay},   {"pt", SystemLanguage::Portuguese},
        {"ru", SystemLanguage::Russian},    {"es", SystemLanguage::Spanish}, {"th", SystemLanguage::Thai},
        {"tr", SystemLanguage::Turkish},    {"vi", SystemLanguage::Vietnamese},
    };
    for (const auto& [code, language] : kCodes)
        if (lang == code) return language;
    return SystemLanguage::Unknown;
}

namespace Application {
namespace {
struct State {
    RuntimePlatform platform = RuntimePlatform::Android;
    SystemLanguage language = SystemLanguage::English;
    NetworkReachability reachability = NetworkReachability::ViaLocalArea;
    std::vector<std::string> openedUrls;
    std::function<void(const std::string&)> urlHandler;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

RuntimePlatform platform() { return state().platform; }
void SetPlatform(RuntimePlatform value) { state().platform = value; }

SystemLanguage systemLanguage() { return state().language; }
void SetSystemLanguage(SystemLanguage value) { state().language = value; }

void SetSystemLanguageFromEnvironment() {
    // The first variable with text decides, even when its language is not known: LC_ALL "C" with
    // LANG "ko_KR" sets Unknown and never looks at LANG.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to empty text counts as unset, so the search goes on.
        if (value && *value) {
            SetSystemLanguage(SystemLanguageFromLocale(value));
            return;
        }
    }
}

NetworkReachability internetReachability() { return state().reachability; }
void SetInternetReachability(NetworkReachability value) { state().reachability = value; }

void OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Error("Application: asked to open an empty link");
        return;
    }
    // Recorded before the handler runs, so the link is already in OpenedURLs when the handler
    // looks, and stays there if the handler throws.
    state().openedUrls.push_back(url);
    // A copy, so a handler that replaces itself finishes this call safely.
    if (auto handler = state().urlHandler) handler(url);
}

// Refers to the live list: a later OpenURL or ClearOpenedURLs changes what the caller sees, and
// may invalidate its iterators.
const std::vector<std::string>& OpenedURLs() { return state().openedUrls; }
void ClearOpenedURLs() { state().openedUrls.clear(); }
void SetOpenURLHandler(std::function<void(const std::string&)> handler) { state().urlHandler = std::move(handler); }

void Quit() {
    if (!Engine::HasCurrent()) {
        Log::Error("Application: quit asked for with no engine running");
        return;
    }
    Engine::Current().input().RequestQuit();
}

// The engine is asked for only once one is known to exist; without one the answer is false.
bool IsQuitRequested() { return Engine::HasCurrent() && Engine::Current().input().quitRequested(); }
}  // namespace Application

}  // namespace platform
