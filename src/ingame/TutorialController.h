#pragma once
// The guided tutorial on the board of a tutorial stage: chapter by chapter it darkens the board,
// lifts the chapter's cells into a spotlight above the dark layer, shows the character, the text
// box and the hand that draws the one swap the board now admits, and waits for that swap (SWAP)
// or for a touch (TOUCH). The stage progress starts it and relays the turn engine's reports.
//
// Its object is active exactly while the tutorial runs. Automatic play never starts it: the
// automatic player makes the hint's moves, which the tutorial would refuse.
#include <vector>

#include "board/StageTutorial.h"
#include "board/TutorialChapter.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/sdk/localization/Localization.h"
#include "platform/ui/Graphic.h"

class TutorialController : public platform::Component, public IStageTutorial {
public:
    static constexpr float kTouchDelay = 0.5f;
    static constexpr platform::Color kDarkTint{66.f / 255.f, 66.f / 255.f, 66.f / 255.f, 1.f};
    static constexpr platform::Color kDarkText{100.f / 255.f, 100.f / 255.f, 100.f / 255.f, 1.f};

    // --- scene values (each may be unset: its step then does nothing) ---
    platform::Ref<platform::SpriteRenderer> darkBackground;
    platform::Ref<platform::GameObject> character;
    platform::Ref<platform::Animator> handAnimator;  // bools "Up", "Down", "Left", "Right"
    platform::Ref<platform::GameObject> hand;
    platform::Ref<platform::GameObject> textbox;     // a RectTransform, moved between two places
    platform::Ref<platform::GameObject> skipButton;
    platform::Ref<platform::GameObject> nextTextObject;  // "tap to go on", in TOUCH chapters
    platform::Ref<platform::sdk::LocalizedText> tutoComponent;
    // Shown only during TOUCH chapters: a tap anywhere on it ends the chapter.
    platform::Ref<platform::GameObject> touchCatcher;
    // The spotlight pictures, one per lifted cell (cells beyond the list get none).
    std::vector<platform::Ref<platform::GameObject>> spotlights;
    std::vector<platform::Ref<platform::GameObject>> disableObjects;  // hidden while it runs
    std::vector<platform::Ref<platform::Image>> darkImages;           // greyed while dark
    platform::Ref<platform::Text> darkMoveText;
    platform::Ref<platform::Text> darkMoveCountText;
    platform::Vector2 TextBoxYTopPosition{0.f, 225.f};
    platform::Vector2 TextBoxYDownPosition{0.f, -300.f};

    // --- state ---
    bool isFirstTurn = true;
    std::vector<TutorialChapter> chapters;
    int cNumber = 0;
    float touchDelayTime = 0.f;

    // IStageTutorial
    void Init() override;
    void TutorialStart() override;
    void ConditionClear(ETutorialCondition c) override;
    void Exit() override;
    void EndTutorial() override;
    void HideHand() override;
    void CloseHighlight() override;
    void SetHandStatusExternal(bool show) override;
    ETutorialCondition Condition() const override { return condition_; }
    EDirection SwapDirection() const override { return swapDirection_; }
    MapCell SwapPosition() const override { return swapPosition_; }

    // A tap on the controller's touch area.
    void OnTouch();
    // Whether the tutorial has been started in this scene (it starts once).
    bool Started() const { return started_; }
    // It was ended before its last chapter was done (the back key or the skip control).
    bool Skipped() const { return skipped_; }

    void FixedUpdate() override;

private:
    void Enter();
    void NextChapter();
    const TutorialChapter* Current() const;
    void SetDark(bool dark);
    void SetCells(bool on);
    void SetHand(bool show);
    void ShowTouchCatcher(bool show);

    ETutorialCondition condition_ = ETutorialCondition::NONE;
    EDirection swapDirection_ = EDirection::NONE;
    MapCell swapPosition_;
    bool started_ = false;
    bool skipped_ = false;
};

// Starts the stage's guided tutorial, and after it the stage's tutorial card, once the board has
// settled for the first time and no popup (the mission guide) is open. A mission guide that
// starts the tutorial itself when it closes leaves the starter only the card. Lives beside the
// controller, whose object is inactive until the tutorial starts.
class TutorialStarter : public platform::Component {
public:
    platform::Ref<TutorialController> controller;
    void Update() override;
};
