/*
 * Plays a stage's tutorial chapters one after another and keeps the dark layer, spotlights, hand
 * and text box in step with the current one. Init loads the chapters and TutorialStart enters the
 * first. A matching ConditionClear or OnTouch leads to NextChapter, which leaves the chapter,
 * advances cNumber and either enters the next or ends the tutorial. Current turns cNumber into a
 * chapter, or null past the end, and most steps depend on it. TutorialStarter polls each frame for
 * the moment to start and disables itself when its work is done.
 */
#include "ingame/TutorialController.h"

#include <algorithm>
#include <array>

#include "board/DataContainer.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/AutoPlay.h"
#include "ingame/popup/PopupManager.h"
#include "platform/loop/Clock.h"
#include "platform/ui/RectTransform.h"

using platform::GameObject;

namespace {

void Show(const platform::Ref<GameObject>& ref, bool show) {
    if (GameObject* object = ref.Get()) object->SetActive(show);
}

struct HandBool {
    EDirection direction;
    const char* name;
};
constexpr std::array<HandBool, 4> kHandBools = {
    {{EDirection::UP, "Up"}, {EDirection::DOWN, "Down"}, {EDirection::LEFT, "Left"}, {EDirection::RIGHT, "Right"}}};

// Null when there is no tile manager or the cell has no tile; callers have to check.
GameTile* TileAt(MapCell cell) {
    const TileManager* tiles = TileManager::GetInstance();
    return tiles ? tiles->GetTileOrNull(cell) : nullptr;
}

}  // namespace

void TutorialController::Init() {
    // Assigned, not appended: a stage set up twice in one scene must not play its chapters twice.
    chapters.clear();
    const DataContainer* data = DataContainer::GetInstance();
    // Without data or a script for this stage the list stays empty, and TutorialStart then does
    // nothing.
    if (!data) return;
    if (auto script = data->GetTutorialDataListOrNull(StageManager::StageNumber))
        chapters = BuildTutorialChapters(*script);
}

const TutorialChapter* TutorialController::Current() const {
    // A cNumber equal to the chapter count is a normal state: it is how NextChapter sees that the
    // last chapter is done.
    if (cNumber < 0 || static_cast<std::size_t>(cNumber) >= chapters.size()) return nullptr;
    return &chapters[static_cast<std::size_t>(cNumber)];
}

void TutorialController::TutorialStart() {
    // Automatic play makes the hint's moves, which a tutorial would refuse: it plays without one.
    if (chapters.empty() || started_ || AutoPlay::IsAutoMode()) return;
    // Nothing in this class clears the flag again, so later calls return at the check above.
    started_ = true;
    cNumber = 0;
    Show(skipButton, chapters.size() > 1);
    gameObject().SetActive(true);
    Enter();
    for (const auto& object : disableObjects) Show(object, false);
}

void TutorialController::Enter() {
    const TutorialChapter* chapter = Current();
    if (!chapter) return;
    Show(character, chapter->isShowCharacter);
    SetDark(chapter->isDarkBackground);
    SetCells(true);
    SetHand(chapter->isShowHand);
    Show(textbox, chapter->HasTextBox());
    if (chapter->HasTextBox())
        if (platform::sdk::LocalizedText* text = tutoComponent.Get()) {
            text->term = chapter->explanation;
            text->Apply();
        }
    // These three copies are what the board reads through the getters. Exit resets them, so no
    // swap or touch is awaited between chapters.
    condition_ = chapter->condition;
    swapDirection_ = chapter->swapDirection;
    swapPosition_ = chapter->swapPosition;
    if (GameObject* box = textbox.Get())
        if (auto* rt = box->GetComponent<platform::RectTransform>()) {
            rt->anchoredPosition = chapter->isTextboxDown ? TextBoxYDownPosition : TextBoxYTopPosition;
            // In the lower position the text box replaces the character, even if the chapter asks
            // for one. This has to come after the character was shown above.
            if (chapter->isTextboxDown) Show(character, false);
        }
    ShowTouchCatcher(condition_ == ETutorialCondition::TOUCH);
    // "Tap to go on" only where a tap goes on.
    Show(nextTextObject, condition_ == ETutorialCondition::TOUCH);
    for (const auto& object : disableObjects) Show(object, false);
}

void TutorialController::SetDark(bool dark) {
    platform::SpriteRenderer* layer = darkBackground.Get();
    if (!layer) return;
    // Over the screen of cells in play, where the board's own pictures are.
    if (const TileManager* tiles = TileManager::GetInstance(); tiles && dark) {
        // Index of the middle of the visible cells, counted from 0: for a count of 9 it would be
        // 4, with four cells on either side.
        constexpr float kMiddle = (kScreenCells - 1) * 0.5f;
        const MapCell corner = tiles->preViewMap_leftTopTile_matrix;
        const platform::Vector3 board = tiles->transform().position();
        // The corner cell plus the middle index gives the centre of the view. Rows count downwards
        // while y grows upwards, hence the subtraction.
        layer->transform().SetPosition(
            {board.x + tiles->tileStartPosition.x + tiles->tileSize.x * (static_cast<float>(corner.x) + kMiddle),
             board.y + tiles->tileStartPosition.y - tiles->tileSize.y * (static_cast<float>(corner.y) + kMiddle), 0.f});
        layer->sprite.size = {tiles->tileSize.x * kScreenCells, tiles->tileSize.y * kScreenCells};
    }
    layer->gameObject().SetActive(dark);
    layer->SetEnabled(dark);
    // Leaving the dark state sets plain white instead of a remembered colour, so any other tint on
    // these pictures and texts is lost.
    for (const auto& ref : darkImages)
        if (platform::Image* image = ref.Get()) image->color = dark ? kDarkTint : platform::Color::White();
    for (platform::Text* text : {darkMoveText.Get(), darkMoveCountText.Get()})
        if (text) text->color = dark ? kDarkText : platform::Color::White();
}

void TutorialController::SetCells(bool on) {
    const TutorialChapter* chapter = Current();
    // Counts the spotlights used so far. A cell without a tile uses none: three cells, one of them
    // without a tile, and four spotlights leave the first two lit and the last two hidden.
    std::size_t spot = 0;
    if (chapter)
        for (MapCell cell : chapter->highlightPosition) {
            GameTile* tile = TileAt(cell);
            if (!tile) continue;
            for (EDepth depth : {EDepth::FLOOR, EDepth::NORMAL, EDepth::TOP})
                if (GameBlock* block = tile->GetBlockOrNULL(depth)) block->SetHighlight(on);
            // When switching off, spot stays at 0, so the loop at the end hides the whole list.
            if (!on || spot >= spotlights.size()) continue;
            if (GameObject* light = spotlights[spot++].Get()) {
                light->transform().SetPosition(tile->transform().position());
                light->SetActive(true);
            }
        }
    for (; spot < spotlights.size(); ++spot) Show(spotlights[spot], false);
}

void TutorialController::SetHand(bool show) {
    platform::Animator* animator = handAnimator.Get();
    GameObject* handObject = hand.Get();
    if (!animator || !handObject) return;
    // All four are cleared first so that a direction from an earlier chapter cannot stay on beside
    // the new one.
    for (const HandBool& b : kHandBools) animator->SetBool(b.name, false);
    const TutorialChapter* chapter = Current();
    GameTile* tile = chapter ? TileAt(chapter->swapPosition) : nullptr;
    if (!show || !chapter) {
        handObject->SetActive(false);
        return;
    }
    handObject->SetActive(true);
    // If the cell has no tile, the hand is still shown, at the place where it last stood.
    if (tile) handObject->transform().SetPosition(tile->transform().position());
    for (const HandBool& b : kHandBools)
        if (b.direction == chapter->swapDirection) animator->SetBool(b.name, true);
}

void TutorialController::ShowTouchCatcher(bool show) { Show(touchCatcher, show); }

void TutorialController::SetHandStatusExternal(bool show) {
    const TutorialChapter* chapter = Current();
    // A caller can hide the hand or bring it back, but cannot show it in a chapter that has none.
    SetHand(show && chapter && chapter->isShowHand);
}

void TutorialController::ConditionClear(ETutorialCondition c) {
    // NONE is also the value of condition_ between chapters, so without this check it would match
    // and advance the tutorial.
    if (c == ETutorialCondition::NONE) return;
    // The first SWAP report only clears isFirstTurn, which TutorialStarter waits for; it does not
    // complete a chapter.
    if (c == ETutorialCondition::SWAP && isFirstTurn) {
        isFirstTurn = false;
        return;
    }
    if (c != condition_ || (c == ETutorialCondition::TOUCH && touchDelayTime > 0.f)) return;
    // The delay is set after a swap too, so a tap that follows at once cannot end a TOUCH chapter
    // that has just opened.
    touchDelayTime = kTouchDelay;
    NextChapter();
}

void TutorialController::OnTouch() {
    if (condition_ != ETutorialCondition::TOUCH || touchDelayTime > 0.f) return;
    touchDelayTime = kTouchDelay;
    NextChapter();
}

void TutorialController::FixedUpdate() {
    // With a fixed step of 0.02 seconds the delay of 0.5 runs out after about 25 steps; the floor
    // at 0 keeps it from going negative.
    touchDelayTime = std::max(0.f, touchDelayTime - platform::Time::fixedDeltaTime());
}

void TutorialController::NextChapter() {
    // Exit has to run before cNumber changes, because SetCells finds the blocks to lower through
    // the current chapter.
    Exit();
    ++cNumber;
    if (Current())
        Enter();
    else
        EndTutorial();
}

void TutorialController::Exit() {
    Show(character, false);
    SetDark(false);
    SetCells(false);
    SetHand(false);
    ShowTouchCatcher(false);
    condition_ = ETutorialCondition::NONE;
    swapDirection_ = EDirection::NONE;
    swapPosition_ = {0, 0};
}

void TutorialController::EndTutorial() {
    // Taken from cNumber: with three chapters, ending at index 1 counts as skipped, while
    // NextChapter arrives here with 3, where Current is null.
    skipped_ = Current() != nullptr;
    // After the last chapter SetCells has no chapter to read, and a skip arrives without Exit, so
    // highlights and spotlights are switched off here without using the chapter.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->HighlightOff();
    SetDark(false);
    SetHand(false);
    ShowTouchCatcher(false);
    for (const auto& light : spotlights) Show(light, false);
    gameObject().SetActive(false);
    condition_ = ETutorialCondition::NONE;
    // Shows every listed object, whether or not it was visible before the tutorial.
    for (const auto& object : disableObjects) Show(object, true);
    if (StageManager* stage = StageManager::GetInstance())
        if (IStageHud* view = stage->GameUI()) view->ShowReward_PlayAdButton();
}

void TutorialController::HideHand() { SetHand(false); }

// Removes only the display: cNumber and condition_ stay, so the chapter still waits for its swap
// or touch.
void TutorialController::CloseHighlight() {
    if (!gameObject().activeInHierarchy()) return;
    Show(skipButton, false);
    SetDark(false);
    Show(textbox, false);
    Show(character, false);
    SetCells(false);
}

void TutorialStarter::Update() {
    TutorialController* tutorial = controller.Get();
    StageManager* stage = StageManager::GetInstance();
    // Automatic play has no tutorial: the starter leaves the frame for good.
    if (AutoPlay::IsAutoMode()) {
        SetEnabled(false);
        return;
    }
    // These early returns leave the starter enabled, so the checks are repeated next frame.
    if (!tutorial || !stage || tutorial->isFirstTurn) return;
    PopupManager* hub = PopupManager::Find();
    if (hub && hub->Top()) return;  // the mission guide, or the card, is still open
    if (!tutorial->Started()) stage->TutorialStart();
    // While the tutorial runs the starter waits here. If the start did not make it active, control
    // goes on to the card in the same frame.
    if (stage->IsTutorialActive()) return;
    // A player who skipped the tutorial wants to play; the book still holds the card.
    if (hub && !tutorial->Skipped()) hub->SerchActiveMiniTutorials();
    SetEnabled(false);
}
