/*
 * Builds the settings popup and the small popups of the map, one function each: first the frame,
 * then the popup's component on the root, then controls bound to that component's operations.
 * Clicks and toggles reach the popup through a handle, so a late one finds nothing instead of a
 * dead object. The two cloud popups use a bare backdrop in place of the shared frame and so have
 * no opening or closing clip. A popup's name constant ties its builder, registered with the
 * engine, to its entry in the popup list, so a new popup needs both.
 */
#include "app/templates/MetaPopupTemplates.h"

#include <array>
#include <string>

#include "app/templates/PopupParts.h"
#include "ingame/popup/PopupList.h"
#include "meta/CloudPopups.h"
#include "meta/SetupPopup.h"
#include "meta/SmallPopups.h"

using platform::GameObject;
using platform::Vector2;

namespace templates {

namespace {

// The name goes to the object and the term to the text; the text is returned so that a caller can
// still adjust it, as the consent boxes do with their alignment.
platform::Text* TermLabel(GameObject* parent, const std::string& name, Vector2 anchor, Vector2 offset, Vector2 size,
                          const std::string& term, int fontSize) {
    return ui::AddTermText(*ui::Rect(name, parent, anchor, offset, size), term, fontSize);
}

// A button of a popup bound to one of its operations, with the button sound.
template <class T, class Base>
platform::Button* Action(GameObject* parent, const std::string& name, Vector2 offset, Vector2 size,
                         const std::string& term, T* popup, void (Base::*operation)(), Vector2 anchor = {0.5f, 1.f}) {
    // LabelButton gets neither popup nor action here, because OnClick below adds both the sound
    // and the operation. Giving the popup to both calls would play the sound twice for one click.
    platform::Button* button = parts::LabelButton(parent, name, anchor, offset, size, term, nullptr, nullptr, 42);
    // Base is separate from T because a pointer to an inherited operation has the type of the
    // class that declares it. With OffPopupSetting, T is for example RateUsPopup while Base is
    // PopupSetting.
    parts::OnClick<Base>(button, popup, operation, popup);
    return button;
}

// ---------------------------------------------------------------------------------------------
// Settings

void BuildSetup(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 1240.f}, "Settings");
    auto* setup = root.AddComponent<SetupPopup>();
    parts::CloseButton(panel, setup);
    const platform::Ref<SetupPopup> owner(setup);
    // One settings row as data. The term also names the toggle's object, and the member pointers
    // tell which fields of SetupPopup the row fills, so one loop can wire all the rows.
    struct Switch {
        const char* term;
        platform::Ref<platform::Toggle> SetupPopup::*toggle;
        platform::Ref<platform::Image> SetupPopup::*image;
        std::array<platform::Sprite, 2> SetupPopup::*pictures;
    };
    const std::array<Switch, 3> switches = {{
        {"Music", &SetupPopup::_soundBGM, &SetupPopup::_soundBGMImageobj, &SetupPopup::_bgmImage},
        {"Sound", &SetupPopup::_soundSFX, &SetupPopup::_soundSFXImageobj, &SetupPopup::_sfxImage},
        {"Notifications", &SetupPopup::_push, &SetupPopup::_pushImageobj, &SetupPopup::_pushImage},
    }};
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const Switch& s = switches[i];
        // Rows step down by 110, which puts the three switches at -200, -310 and -420, above the
        // first buttons at -560. A fourth row would land at -530 and run into them.
        const float y = -200.f - 110.f * static_cast<float>(i);
        TermLabel(panel, std::string(s.term) + "Label", {0.f, 1.f}, {260.f, y}, {420.f, 90.f}, s.term, 50);
        GameObject* object = ui::Rect(s.term, panel, {1.f, 1.f}, {-200.f, y}, {180.f, 90.f});
        setup->*s.image = ui::AddImage(*object, "Popup_Switch_On", true);
        auto* toggle = object->AddComponent<platform::Toggle>();
        setup->*s.toggle = toggle;
        // Index 0 is the picture for on, index 1 the one for off. This builder adds no
        // ToggleSprites, unlike SpriteToggle, but hands the image and both pictures to the popup.
        setup->*s.pictures = {platform::Sprite("Popup_Switch_On"), platform::Sprite("Popup_Switch_Off")};
        const platform::Ref<platform::Toggle> which(toggle);
        // The rows share one handler, so the toggle itself is passed along to tell them apart; the
        // new value is dropped here and can be read from the toggle.
        toggle->onValueChanged.AddListener(setup, [owner, which](bool) {
            if (SetupPopup* live = owner.Get()) {
                live->OnButtonClick();
                live->ChangeToggle(which.Get());
            }
        });
    }
    // Two columns 410 apart hold buttons 380 wide, which leaves a gap of 30; rows 120 apart with a
    // height of 105 leave 15.
    const Vector2 wide{380.f, 105.f};
    Action(panel, "Language", {-205.f, -560.f}, wide, "Language", setup, &SetupPopup::OnClickLanguage);
    Action(panel, "Privacy", {205.f, -560.f}, wide, "Privacy", setup, &SetupPopup::OnClickPrivacyPoilicy);
    Action(panel, "Terms", {-205.f, -680.f}, wide, "Terms", setup, &SetupPopup::OnClickTermsOfService);
    Action(panel, "Support", {205.f, -680.f}, wide, "Support", setup, &SetupPopup::OnClickServiceCenter);
    // Login and Logout have the same place and size, so the popup is handed both objects to switch
    // between them. This builder hides neither.
    setup->LoginButton =
        &Action(panel, "Login", {0.f, -800.f}, {600.f, 105.f}, "SignIn", setup, &SetupPopup::OnClickLogin)
             ->gameObject();
    setup->LogoutButton =
        &Action(panel, "Logout", {0.f, -800.f}, {600.f, 105.f}, "SignOut", setup, &SetupPopup::OnClickLogout)
             ->gameObject();
    setup->SaveButton =
        &Action(panel, "Save", {-205.f, -920.f}, wide, "CloudSave", setup, &SetupPopup::OnClickSave)->gameObject();
    setup->LoadButton =
        &Action(panel, "Load", {205.f, -920.f}, wide, "CloudLoad", setup, &SetupPopup::OnClickLoad)->gameObject();
    Action(panel, "Tutorial", {0.f, -1040.f}, {600.f, 105.f}, "TutoBookTitle", setup, &SetupPopup::OnClickTutorial);
}

// ---------------------------------------------------------------------------------------------
// Language

struct LanguageEntry {
    const char* systemName;  // the object's name: the system language it stands for
    const char* shown;       // the language's own name
};
// By language number 1 to 16.
constexpr std::array<LanguageEntry, 16> kLanguages = {{
    {"English", "English"},
    {"French", "Français"},
    {"German", "Deutsch"},
    {"Spanish", "Español"},
    {"Italian", "Italiano"},
    {"Russian", "Русский"},
    {"Portuguese", "Português"},
    {"Turkish", "Türkçe"},
    {"Korean", "한국어"},
    {"Japanese", "日本語"},
    {"ChineseSimplified", "简体中文"},
    {"ChineseTraditional", "繁體中文"},
    {"Indonesian", "Bahasa Indonesia"},
    {"Malay", "Bahasa Melayu"},
    {"Thai", "ไทย"},
    {"Arabic", "العربية"},
}};

// Builds one toggle per entry of the table and files the toggles in the popup in the table's
// order, so index i of _language stands for language number i + 1: Korean, at index 8, is number
// 9. Reordering the table renumbers the languages.
void BuildLanguage(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 1320.f}, "Language");
    auto* popup = root.AddComponent<LanguagePopup>();
    parts::CloseButton(panel, popup);
    GameObject* frame = ui::Rect("Languages", panel, {0.5f, 0.5f}, {0.f, -60.f}, {840.f, 1080.f});
    popup->languageFrame = frame;
    const platform::Ref<LanguagePopup> owner(popup);
    for (std::size_t i = 0; i < kLanguages.size(); ++i) {
        // Fills two columns row by row: i % 2 picks the side and i / 2 the row. Russian, index 5,
        // goes right at -70 - 130 * 2 = -330; the last row, 7, is at -980, still inside the
        // frame's height of 1080.
        const Vector2 at{i % 2 == 0 ? -210.f : 210.f, -70.f - 130.f * static_cast<float>(i / 2)};
        platform::Toggle* toggle = parts::SpriteToggle(frame, kLanguages[i].systemName, {0.5f, 1.f}, at, {400.f, 110.f},
                                                       "Popup_Tab_On", "Popup_Tab_Off");
        // Cleared quietly and before the listener is attached, so building the list does not count
        // as a choice and saves no language.
        toggle->SetIsOnWithoutNotify(false);
        // The size counts bytes, not letters. In UTF-8 the four-character Chinese names are 12
        // bytes and keep the larger font, while Русский has 7 letters but 14 bytes and gets the
        // smaller one, as do both Bahasa names.
        const bool longName = std::string(kLanguages[i].shown).size() > 12;
        ui::AddText(*ui::Stretch("Text", &toggle->gameObject()), kLanguages[i].shown, longName ? 36 : 44);
        popup->_language.emplace_back(&toggle->gameObject());
        const platform::Ref<platform::Toggle> which(toggle);
        // Runs when the toggle goes off as well as on; LanguageSave receives the toggle and not
        // the value. Unlike the settings switches, this listener plays no button sound.
        toggle->onValueChanged.AddListener(popup, [owner, which](bool) {
            if (LanguagePopup* live = owner.Get()) live->LanguageSave(which.Get());
        });
    }
}

// ---------------------------------------------------------------------------------------------
// Terms and privacy

void BuildPrivacy(GameObject& root) {
    // No close button is added here or in the terms popup, so the way on that this frame offers is
    // Confirm, which runs PrivacyCheck.
    GameObject* panel = parts::PopupFrame(root, {900.f, 980.f}, "TermsAndPrivacy");
    auto* popup = root.AddComponent<PrivacyPolicyPopup>();
    TermLabel(panel, "Text", {0.5f, 1.f}, {0.f, -210.f}, {800.f, 150.f}, "ConsentText", 40);
    const std::array<const char*, 2> boxes = {"AgreeTerms", "AgreePrivacy"};
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const float y = -360.f - 120.f * static_cast<float>(i);
        platform::Toggle* box = parts::SpriteToggle(panel, boxes[i], {0.f, 1.f}, {130.f, y}, {150.f, 80.f},
                                                    "Popup_Switch_On", "Popup_Switch_Off");
        // Neither agreement counts as given until the player ticks it. SpriteToggle starts with
        // the on picture; ToggleSprites replaces it on its first update, because no state has been
        // shown yet.
        box->SetIsOnWithoutNotify(false);
        // The same string names the box and serves as the label's term, so renaming a box also
        // changes which text is looked up.
        TermLabel(panel, std::string(boxes[i]) + "Label", {0.f, 1.f}, {535.f, y}, {590.f, 90.f}, boxes[i], 34)
            ->alignment = platform::TextAnchor::MiddleLeft;
        // The order is fixed by the array above: terms first, then privacy.
        popup->_toggleList.emplace_back(box);
    }
    Action(panel, "ReadPolicy", {0.f, -640.f}, {600.f, 100.f}, "ReadPrivacyPolicy", popup,
           &PrivacyPolicyPopup::PrivacyPolicyOpenRUL);
    Action(panel, "Confirm", {0.f, -800.f}, {400.f, 110.f}, "Confirm", popup, &PrivacyPolicyPopup::PrivacyCheck);
}

void BuildTerms(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {900.f, 1000.f}, "Terms");
    auto* notice = root.AddComponent<PrivacyPolicyPopup_New>();
    // Both notices fill the same rectangle and would overprint each other, so only one should be
    // active at a time. The component gets both objects and this builder makes no choice between
    // them.
    GameObject* korean = ui::Rect("KOR", panel, {0.5f, 0.5f}, {0.f, 40.f}, {800.f, 600.f});
    ui::AddTermText(*korean, "TermsNoticeKR", 40);
    GameObject* other = ui::Rect("EU", panel, {0.5f, 0.5f}, {0.f, 40.f}, {800.f, 600.f});
    ui::AddTermText(*other, "TermsNoticeEU", 40);
    notice->KOR = korean;
    notice->EU = other;
    platform::Button* ok =
        parts::LabelButton(panel, "OK", {0.5f, 0.f}, {0.f, 110.f}, {360.f, 110.f}, "OK", nullptr, nullptr);
    // Without a popup argument, OnClick itself plays no button sound for this button.
    parts::OnClick(ok, notice, &PrivacyPolicyPopup_New::OnClickOK);
}

// ---------------------------------------------------------------------------------------------
// Rate us, exit, more games

void BuildRateUs(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {820.f, 760.f}, "RateUs");
    auto* popup = root.AddComponent<RateUsPopup>();
    parts::CloseButton(panel, popup);
    TermLabel(panel, "Text", {0.5f, 0.5f}, {0.f, 60.f}, {740.f, 260.f}, "RateUsText", 44);
    // The anchor at the panel's bottom edge replaces the default at the top, hence the positive y.
    // With the default, an offset of 120 would put the button above the panel.
    Action(panel, "Review", {-190.f, 120.f}, {340.f, 110.f}, "RateNow", popup, &RateUsPopup::OnClickReview,
           {0.5f, 0.f});
    // Later runs the same closing operation as the X in the corner.
    Action(panel, "Later", {190.f, 120.f}, {340.f, 110.f}, "Later", popup, &PopupSetting::OffPopupSetting, {0.5f, 0.f});
}

void BuildGameExit(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {820.f, 760.f}, "QuitGame");
    auto* popup = root.AddComponent<GameExitPopup>();
    parts::CloseButton(panel, popup);
    TermLabel(panel, "Text", {0.5f, 0.5f}, {0.f, 90.f}, {740.f, 200.f}, "QuitQuestion", 46);
    // Quit and Stay sit higher than the button pair of the rate-us popup, at 250 instead of 120,
    // to make room for MoreGames below them at 110.
    Action(panel, "Quit", {-190.f, 250.f}, {340.f, 110.f}, "Quit", popup, &GameExitPopup::OnClickGameExit, {0.5f, 0.f});
    Action(panel, "Stay", {190.f, 250.f}, {340.f, 110.f}, "Stay", popup, &PopupSetting::OffPopupSetting, {0.5f, 0.f});
    Action(panel, "MoreGames", {0.f, 110.f}, {480.f, 100.f}, "MoreGames", popup, &GameExitPopup::OnClickMoreGame,
           {0.5f, 0.f});
}

void BuildMoreGame(GameObject& root) {
    GameObject* panel = parts::PopupFrame(root, {820.f, 700.f}, "MoreGames");
    auto* popup = root.AddComponent<MoreGamePopup>();
    parts::CloseButton(panel, popup);
    ui::AddImage(*ui::Rect("Picture", panel, {0.5f, 0.5f}, {0.f, 20.f}, {620.f, 220.f}), "Map_Banner");
    Action(panel, "Open", {0.f, 110.f}, {400.f, 110.f}, "OpenStore", popup, &MoreGamePopup::OnClickQuarnet,
           {0.5f, 0.f});
}

// ---------------------------------------------------------------------------------------------
// Cloud save

void BuildLoading(GameObject& root) {
    // Just the shade and a spinner: nothing built here lets the player dismiss the popup, so its
    // closing has to come from code.
    parts::Backdrop(root);
    auto* popup = root.AddComponent<LoadingPopup>();
    GameObject* spinner = ui::Rect("Spinner", &root, {0.5f, 0.5f}, {0.f, 0.f}, {220.f, 220.f});
    ui::AddImage(*spinner, "Popup_Spinner");
    // What the field receives is the spinner's RectTransform, not its Image.
    popup->LoadingImage = spinner->GetComponent<platform::RectTransform>();
}

void BuildLoadQuestion(GameObject& root) {
    // The panel is made by hand instead of through PopupFrame, so this popup gets no title,
    // Animator or PopupClipRelay.
    parts::Backdrop(root);
    auto* popup = root.AddComponent<LoadQuestionPopup>();
    GameObject* panel = ui::Rect("Panel", &root, {0.5f, 0.5f}, {0.f, 0.f}, {840.f, 640.f});
    ui::AddImage(*panel, "Popup_Panel");
    TermLabel(panel, "Text", {0.5f, 0.5f}, {0.f, 90.f}, {760.f, 300.f}, "LoadDataSelect", 44);
    Action(panel, "LoadButton", {-190.f, 110.f}, {340.f, 110.f}, "CloudLoad", popup,
           &LoadQuestionPopup::OnClickLoadButton, {0.5f, 0.f});
    Action(panel, "Cancel", {190.f, 110.f}, {340.f, 110.f}, "Cancel", popup, &PopupSetting::OffPopupSetting,
           {0.5f, 0.f});
}

}  // namespace

// Pairs each name with its builder. It has to run before any of these names is instantiated, since
// the popup list holds names only.
void RegisterMetaPopupTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kSetupTemplate, BuildSetup);
    engine.RegisterTemplate(kLanguageTemplate, BuildLanguage);
    engine.RegisterTemplate(kPrivacyTemplate, BuildPrivacy);
    engine.RegisterTemplate(kTermsTemplate, BuildTerms);
    engine.RegisterTemplate(kRateUsTemplate, BuildRateUs);
    engine.RegisterTemplate(kGameExitTemplate, BuildGameExit);
    engine.RegisterTemplate(kMoreGameTemplate, BuildMoreGame);
    engine.RegisterTemplate(kLoadingTemplate, BuildLoading);
    engine.RegisterTemplate(kLoadQuestionTemplate, BuildLoadQuestion);
}

void FillMetaPopupList(PopupList& list) {
    // Both setup entries name the same template, so whichever one is used opens the same popup.
    list.Popup_Setup_AOS = kSetupTemplate;
    list.Popup_Setup_IOS = kSetupTemplate;
    list.Popup_Language = kLanguageTemplate;
    list.Popup_PrivacyPolicy = kPrivacyTemplate;
    list.Popup_TermsOfService = kTermsTemplate;
    list.Popup_Rate_Us = kRateUsTemplate;
    list.Pop_GameExit = kGameExitTemplate;
    list.Popup_MoreGame = kMoreGameTemplate;
    list.Popup_Loading = kLoadingTemplate;
    list.Popup_LoadQuestion = kLoadQuestionTemplate;
}

}  // namespace templates
