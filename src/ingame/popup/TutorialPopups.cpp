/*
 * Ties tutorial card numbers to their topics and drives both the single card and the tutorial
 * book. A card gets its number through OnTutorial, which hands it to the TutoAnimController for
 * animation, text and picture. The book unlocks its toggles by comparing each topic's stage with
 * ReachedStage, then selects one; a toggle that is switched on sends its term back through
 * ChangeText. Both popups share the base class, which stops swapping on opening and allows it
 * again on closing.
 */
#include "ingame/popup/TutorialPopups.h"

#include <algorithm>
#include <array>

#include "board/StageManager.h"
#include "engine/logic/AutoPlay.h"
#include "ingame/popup/PopupManager.h"
#include "services/PlayerData.h"

namespace {

// Darkens and half fades the picture of a locked topic in the book.
constexpr platform::Color kLockedTint{0.35f, 0.35f, 0.40f, 0.45f};

// An entry's position is its card number, so "Box" is card 9 and both "Gear" entries, 33 and 34,
// are needed to keep the count. Too few entries would still compile and leave null pointers at the
// end, so the rows and kTutorialTopicCount must change together.
constexpr std::array<TutorialTopic, kTutorialTopicCount> kTopics = {{
    {"3Match", "NORMAL_RED_1"},         {"4Match", "HORIZONTAL_RED_1"},     {"5Match_L", "RHOMBUS_RED_1"},
    {"5Match_T", "X_RED_1"},            {"5Match_I", "COLOR_BOMB_NONE_1"},  {"Combine", "VERTICAL_BLUE_1"},
    {"StoneTile", "TABLET_FLOOR_NONE_1"}, {"Oak", "OAK_NONE_1"},           {"Relic", "DROP_RELIC1_NONE_1"},
    {"Box", "BOX_NONE_1"},              {"Sand", "JAM_NONE_1"},             {"Grass", "GOLD_NONE_1"},
    {"Shield", "SHIELD_NONE_1"},        {"Nautilus", "CLAM_NONE_1"},        {"Barricades", "BARRICADE_NONE_1"},
    {"Bubble", "FIZZ_NONE_1"},          {"Hat", "BOX_COLOR_RED_1"},         {"Gravity", "GRAVITY_NONE_1"},
    {"Prison", "JAIL_NONE_1"},          {"Lamp", "GLASS_COLOR_BLUE_1"},     {"Tunnel", "TUNNEL_ENTRANCE_NONE_1"},
    {"Anemone", "ACTINIARIA_NONE_1"},   {"Rail", "RAIL_NONE_1"},            {"Pearl", "DOUBLE_NONE_1"},
    {"Ice", "ICE_NONE_1"},              {"GiftBox", "GIFTBOX_NONE_1"},      {"Seaweeds", "BANDAGE_NONE_1"},
    {"Lemon", "TURN_BOX_NONE_1"},       {"Chameleon", "CHAMELEON_NONE_1"},  {"ColorBox", "BIG_SIDE_COLOR_RED_1"},
    {"Lava", "LAVA_NONE_1"},            {"TimeBomb_Ice", "TIMEBOMB_ICE_NONE_1"}, {"Potion", "CREATOR_BOMB_NONE_1"},
    {"Gear", "GEAR_NONE_1"},            {"Gear", "GEAR_NONE_1"},
}};

}  // namespace

const TutorialTopic& TutorialTopicOf(int card) {
    return kTopics[card >= 0 && card < kTutorialTopicCount ? static_cast<std::size_t>(card) : 0];
}

// Asks the hub's table stage by stage from 1 upward, so the lowest stage wins if several show the
// same card. The result is -1 when no stage up to TotalStage has it.
int TutorialTopicStage(int card) {
    for (int stage = 1; stage <= StageManager::TotalStage; ++stage)
        if (PopupManager::MiniTutorialCard(stage) == card) return stage;
    return -1;
}

// ---------------------------------------------------------------- the card's picture

void TutoAnimController::SetTerm(const std::string& term) {
    if (platform::sdk::LocalizedText* text = TutorialText.Get()) {
        text->term = term;
        text->Apply();
    }
}

void TutoAnimController::OnWhatTutorial(int n) {
    // The trigger name is built from the number, 7 giving "Tutorial7", and is set only if the
    // animator knows it.
    if (auto* animator = GetComponent<platform::Animator>())
        if (animator->HasParameter("Tutorial" + std::to_string(n))) animator->SetTrigger("Tutorial" + std::to_string(n));
    // A card past the topics (the card of stage 641) plays its picture without a text.
    if (n < 0 || n >= kTutorialTopicCount) return;
    // The number is within 0 to 34 here, so the fallback to card 0 inside TutorialTopicOf is not
    // reached.
    SetTerm(TutorialTopicOf(n).term);
    if (platform::Image* image = picture.Get()) image->sprite = platform::Sprite(TutorialTopicOf(n).sprite);
}

void TutoAnimController::OnTutorialPop() {
    if (auto* animator = GetComponent<platform::Animator>())
        if (animator->HasParameter("Tutorial0")) animator->SetTrigger("Tutorial0");
    SetTerm("3Match");
    if (platform::Toggle* toggle = MatchToggle.Get()) {
        toggle->SetIsOn(true);
        // Moves the toggle's parent to height 0 and keeps its x and z.
        if (platform::GameObject* parent = toggle->gameObject().parent()) {
            platform::Vector3 p = parent->transform().localPosition;
            parent->transform().localPosition = {p.x, 0.f, p.z};
        }
    }
}

void TutoAnimController::StartCorutine() {
    for (const auto& ref : Lightningobj)
        if (platform::GameObject* object = ref.Get()) object->SetActive(true);
}

void TutoAnimController::RainbowAnimControll() {
    if (platform::Animator* animator = RainbowParticle.Get()) animator->SetTrigger("End");
}

void TutoAnimController::TimeBombStart() {
    if (platform::Text* text = TimeBombText.Get()) text->text = std::to_string(TimeBombTurn);
}

// Shows one turn less without changing TimeBombTurn: with 5, TimeBombStart writes "5" and this
// writes "4", however often it is called.
void TutoAnimController::TimeBombUpdate() {
    if (platform::Text* text = TimeBombText.Get()) text->text = std::to_string(TimeBombTurn - 1);
}

// ---------------------------------------------------------------- cards and book

void TutorialPopupBase::OnPopupSetting() {
    PlaySound(&SoundManager::Popup);
    // Each opening has to be matched by OffPopupSetting, which is where swapping is allowed again.
    SetSwapAble(false);
}

void TutorialPopupBase::OffPopupSetting() {
    PlaySound(&SoundManager::Popup);
    SetSwapAble(true);
    CloseWith("Off");
}

void MiniTutorialPopup::OnTutorial(int number) {
    platform::Animator* animator = _tutorialAnimator.Get();
    // The animator and the controller sit on the same object; if either is absent the number is
    // dropped.
    TutoAnimController* picture = animator ? animator->GetComponent<TutoAnimController>() : nullptr;
    if (picture) picture->OnWhatTutorial(number);
}

void MiniTutorialPopup::OnPopupSetting() {
    // The base must run first: it stops swapping, and the immediate close below then allows it
    // again. In the other order the board would stay locked.
    TutorialPopupBase::OnPopupSetting();
    // Nobody reads a card in automatic play.
    if (AutoPlay::IsAutoMode()) OffPopupSetting();
}

void MiniTutorialPopup::OnClickMoreTutorial() {
    PopupManager* hub = ParentHub();
    // The card closes before the book opens, because closing allows swapping and would otherwise
    // undo the lock the book sets. The hub is looked up beforehand, so the lookup does not depend
    // on the state of a closing card.
    OffPopupSetting();
    if (hub) hub->OnClickTutorial();
}

void TutorialToggleStatus::OnClickToggle(const std::string& term) {
    const platform::Toggle* toggle = _toggle.Get();
    if (!toggle) return;
    // The marker follows the toggle both ways, but only switching on changes the text, so a toggle
    // going off cannot overwrite the newly chosen topic.
    if (platform::GameObject* active = _activeObject.Get()) active->SetActive(toggle->isOn());
    if (toggle->isOn())
        if (TutorialPopup* book = _tutorialMaster.Get()) book->ChangeText(term);
}

// Takes the larger of the current stage and one past the highest stage with stars. With
// StageNumber 12 and stars up to stage 14 the answer is 15; stages stored with 0 stars do not
// count, and without a player record only StageNumber does.
int TutorialPopup::ReachedStage() {
    int reached = std::max(1, StageManager::StageNumber);
    if (const PlayerData* player = PlayerData::GetInstance())
        for (const auto& [stage, stars] : player->LevelStarCount())
            if (stars > 0) reached = std::max(reached, stage + 1);
    return reached;
}

void TutorialPopup::OnPopupSetting() {
    TutorialPopupBase::OnPopupSetting();
    const int reached = ReachedStage();
    int shown = 0;
    for (std::size_t n = 0; n < Tutorials.size(); ++n)
        if (platform::Toggle* toggle = Tutorials[n].Get()) {
            const int stage = TutorialTopicStage(static_cast<int>(n));
            // A topic without a stage has -1 and stays locked; the lower bound is what keeps it
            // from passing as reached.
            toggle->interactable = stage >= 1 && stage <= reached;
            // The loop runs upward, so the highest unlocked index remains; if none is unlocked, 0
            // does.
            if (toggle->interactable) shown = static_cast<int>(n);
            if (auto* status = toggle->GetComponent<TutorialToggleStatus>())
                if (platform::Image* image = status->picture.Get())
                    image->color = toggle->interactable ? platform::Color::White() : kLockedTint;
        }
    // The newest topic the player has met is open first.
    SetTutorial(shown);
}

// Only switches the toggle on; the text is set by ChangeText, which OnClickToggle calls. An index
// outside the list is ignored.
void TutorialPopup::SetTutorial(int n) {
    if (n < 0 || static_cast<std::size_t>(n) >= Tutorials.size()) return;
    if (platform::Toggle* toggle = Tutorials[static_cast<std::size_t>(n)].Get()) toggle->SetIsOn(true);
}

void TutorialPopup::ChangeText(const std::string& term) {
    if (platform::sdk::LocalizedText* info = _tutorialInfo.Get()) {
        info->term = term;
        info->Apply();
    }
}
