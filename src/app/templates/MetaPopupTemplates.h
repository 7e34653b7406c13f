#pragma once
// The world map's settings and small popups: language, terms and privacy, rate-us, exit, more
// games, and the cloud save's spinner and load question.
#include "platform/loop/Engine.h"

class PopupList;

namespace templates {

inline constexpr const char* kSetupTemplate = "Popup_Setup";
inline constexpr const char* kLanguageTemplate = "Popup_Language";
inline constexpr const char* kPrivacyTemplate = "Popup_PrivacyPolicy";
inline constexpr const char* kTermsTemplate = "Popup_TermsOfService";
inline constexpr const char* kRateUsTemplate = "Popup_Rate_Us";
inline constexpr const char* kGameExitTemplate = "Pop_GameExit";
inline constexpr const char* kMoreGameTemplate = "Popup_MoreGame";
inline constexpr const char* kLoadingTemplate = "Popup_Loading";
inline constexpr const char* kLoadQuestionTemplate = "Popup_LoadQuestion";

void RegisterMetaPopupTemplates(platform::Engine& engine);
void FillMetaPopupList(PopupList& list);

}  // namespace templates
