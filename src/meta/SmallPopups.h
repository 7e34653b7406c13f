#pragma once
// The small popups of the world map: the language choice, the rate-us prompt, the terms and
// privacy consent with its notice panel, the exit confirmation and the more-games popup, and the
// cross-promotion banner. Every address they open is configuration and leaves the game through
// the platform's link opener.
#include <optional>
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

// The popups here open and close with the popup sound; "closes" is the trigger "Off".
class SmallPopup : public PopupSetting {
public:
    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
};

class LanguagePopup : public SmallPopup {
public:
    // One object per language number, in number order, each with a toggle and named after the
    // system language it stands for.
    std::vector<platform::Ref<platform::GameObject>> _language;
    platform::Ref<platform::GameObject> languageFrame;

    void OnPopupSetting() override;
    // The change handler of every language toggle: the one switched on becomes the language.
    void LanguageSave(platform::Toggle* toggle);

private:
    platform::Toggle* ToggleAt(std::size_t index) const;
    // Only one language shows as chosen.
    void ShowOnly(std::size_t index);
};

class RateUsPopup : public SmallPopup {
public:
    // Configuration: the game's own store page.
    std::string reviewURL = "https://example.invalid/store/fizzlebramble";

    void OnPopupSetting() override;
    void OffPopupSetting() override;
    void OnClickReview();
};

class PrivacyPolicyPopup : public PopupSetting {
public:
    // The consent boxes.
    std::vector<platform::Ref<platform::Toggle>> _toggleList;

    void PressedBackKey() override { PrivacyCheck(); }
    void OnPopupSetting() override {}
    void OffPopupSetting() override { platform::Destroy(&gameObject()); }
    void OnButtonClick() override {}

    // Closes and stores the consent once every box is ticked; otherwise nothing happens.
    void PrivacyCheck();
    void PrivacyPolicyOpenRUL();
};

// The notice panel: the Korean one for a Korean player, the other for everyone else.
class PrivacyPolicyPopup_New : public platform::Component {
public:
    platform::Ref<platform::GameObject> KOR, EU;

    void Start() override;
    void OnClickOK() { platform::Destroy(&gameObject()); }
};

class GameExitPopup : public SmallPopup {
public:
    void OnPopupSetting() override;
    void OnClickGameExit();
    void OnClickMoreGame();
    void EndBannerExit() {}
};

class MoreGamePopup : public SmallPopup {
public:
    // Configuration: the store page of one other game of the maker.
    std::string otherGameURL = "https://example.invalid/store/quillon";

    void OffPopupSetting() override;
    void OnClickQuarnet();
};

enum class EOtherGames : int {
    NONE = 0,
    QUILLON = 1,
    TUMBLER = 2,
    ZEPHYRA = 3,
    MOSSKIN = 4,
    VORTEL = 5,
    DUNMERE = 6,
    TALLOWBY = 7,
    CORVANTH = 8,
    MERROWIN = 9,
    ASHGROVE = 10,
    LAST = 11,
};

struct OtherGame {
    platform::Sprite sprite;
    EOtherGames gameID = EOtherGames::NONE;
    std::string address_aos;
    std::string address_ios;
    bool isShow = false;
};

// The cross-promotion banner: shows the last listed game and opens its store page.
class BannerManager : public platform::Component {
public:
    std::vector<OtherGame> otherGames;
    platform::Ref<platform::Image> bannerImage;
    EOtherGames myGame = EOtherGames::NONE;
    EOtherGames bannerGames = EOtherGames::NONE;
    // The entry shown; none while the list is empty.
    std::optional<OtherGame> otherGame;

    void Start() override;
    void OnClickBanner();
};
