#pragma once
// The tutorial cards and the tutorial book. A card explains one topic with its picture and text
// (the hub opens the card of the stage that introduces the topic); the book lists every topic
// with one toggle each and shows the chosen topic's text. Both hold the board still while open.
#include <string>
#include <vector>

#include "ingame/popup/PopupSetting.h"
#include "ingame/popup/PopupSetups.h"
#include "platform/animation/Animator.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

// The topics by card number; numbers from kTopicCount on have a picture but no term.
struct TutorialTopic {
    const char* term;    // the card's text and the book's text
    const char* sprite;  // the topic's picture (the block's own sprite)
};
inline constexpr int kTutorialTopicCount = 35;
const TutorialTopic& TutorialTopicOf(int card);  // card 0 to 34; others answer card 0's
// The stage whose card is card n (the hub's table), or -1.
int TutorialTopicStage(int card);

// The animated picture of a card: the trigger "Tutorial" followed by the card number, the
// topic's picture and its text.
class TutoAnimController : public platform::Component {
public:
    std::vector<platform::Ref<platform::GameObject>> Lightningobj;
    platform::Ref<platform::Animator> RainbowParticle;
    platform::Ref<platform::Text> TimeBombText;
    int TimeBombTurn = 0;
    platform::Ref<platform::Toggle> MatchToggle;
    platform::Ref<platform::sdk::LocalizedText> TutorialText;
    platform::Ref<platform::Image> picture;

    void OnWhatTutorial(int n);
    void OnTutorialPop();
    void StartCorutine();
    void RainbowAnimControll();
    void TimeBombStart();
    void TimeBombUpdate();
    void SetHighlight() {}

private:
    void SetTerm(const std::string& term);
};

class TutorialPopupBase : public PopupSetting {
public:
    void Start() override { OnPopupSetting(); }
    void PressedBackKey() override { OffPopupSetting(); }
    void OnPopupSetting() override;
    void OffPopupSetting() override;
};

// One topic's card.
class MiniTutorialPopup : public TutorialPopupBase, public IMiniTutorialCard {
public:
    platform::Ref<platform::Animator> _tutorialAnimator;  // carries the TutoAnimController

    void OnTutorial(int number) override;
    void OnPopupSetting() override;
    // Closes the card and opens the tutorial book.
    void OnClickMoreTutorial();
};

class TutorialPopup;

// One toggle of the book.
class TutorialToggleStatus : public platform::Component {
public:
    platform::Ref<TutorialPopup> _tutorialMaster;
    platform::Ref<platform::GameObject> _activeObject;
    platform::Ref<platform::Toggle> _toggle;
    platform::Ref<platform::Image> picture;  // greyed while the topic is locked

    void OnClickToggle(const std::string& term);
};

// The tutorial book: a toggle per topic; topics of stages the player has not reached yet are
// locked.
class TutorialPopup : public TutorialPopupBase {
public:
    std::vector<platform::Ref<platform::Toggle>> Tutorials;
    platform::Ref<platform::sdk::LocalizedText> _tutorialInfo;

    void OnPopupSetting() override;
    void SetTutorial(int n);
    void ChangeText(const std::string& term);
    // The furthest stage the player has reached: one past the last cleared stage (at least 1).
    static int ReachedStage();
};
