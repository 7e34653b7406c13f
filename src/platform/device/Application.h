#pragma once
// Values and requests of the running application. Headless runs stand in for an Android phone
// (the game's rules are written for it; the desktop's Escape key is its back key), with an
// English system and a local network. The window or a test may set every value.
#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class RuntimePlatform { Android, IPhone, Desktop };
const char* PlatformName(RuntimePlatform platform);

enum class NetworkReachability { NotReachable, ViaCarrier, ViaLocalArea };

// clang-format off
enum class SystemLanguage {
    Arabic, Chinese, ChineseSimplified, ChineseTraditional, Dutch, English, French, German,
    Indonesian, Italian, Japanese, Korean, Malay, Portuguese, Russian, Spanish, Thai, Turkish,
    Vietnamese, Unknown,
};
// clang-format on
// The language's name as the language popup's objects are named ("ChineseSimplified").
const char* SystemLanguageName(SystemLanguage language);

// The language of a POSIX locale name ("ko_KR.UTF-8", "zh_TW", "pt_BR@euro"); Unknown for "C",
// "POSIX", empty and languages not in the list.
SystemLanguage SystemLanguageFromLocale(const std::string& locale);

namespace Application {
RuntimePlatform platform();
void SetPlatform(RuntimePlatform platform);

SystemLanguage systemLanguage();
void SetSystemLanguage(SystemLanguage language);
// Sets the system language from the environment's locale (LC_ALL, else LC_MESSAGES, else LANG),
// as a desktop reports it; an unset locale leaves English.
void SetSystemLanguageFromEnvironment();

NetworkReachability internetReachability();
void SetInternetReachability(NetworkReachability reachability);

// Every link the game opens is recorded, then handed to the handler the window installed (the
// system browser or mail program). Nothing is ever run through a shell. An empty link is logged
// and dropped.
void OpenURL(const std::string& url);
const std::vector<std::string>& OpenedURLs();
void ClearOpenedURLs();
// Null removes the handler: links are then only recorded.
void SetOpenURLHandler(std::function<void(const std::string&)> handler);

// Asks the current engine's runner to quit at the end of the frame (it tells every component
// first, so the preference store can finish writing).
void Quit();
bool IsQuitRequested();
}  // namespace Application

}  // namespace platform
