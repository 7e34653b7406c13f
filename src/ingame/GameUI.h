#pragma once
// The in-stage HUD of "GameScene": a passive view. The stage progress holds every number and
// calls the HUD to show it, and opens the in-stage popups through it; the HUD hands each popup
// request to the scene's popup hub. Every display operation tolerates an unset text, image or
// animator by doing nothing.
#include <string>
#include <vector>

#include "board/StageHud.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Graphic.h"

class PopupManager;

class GameUI : public platform::Component, public IStageHud {
public:
    // --- scene values ---
    platform::Ref<PopupManager> popupManager;  // else the scene object "PopupManager"
    platform::Ref<platform::Text> moveCountText;
    platform::Ref<platform::Text> stageNumberText;
    platform::Ref<platform::Text> stageNumberText_Test;
    platform::Ref<platform::Text> scoreText;
    // The mission slots by index.
    std::vector<platform::Ref<platform::GameObject>> missionContainer;
    std::vector<platform::Ref<platform::Image>> missionImages;
    std::vector<platform::Ref<platform::Text>> missionCounts;
    std::vector<platform::Ref<platform::GameObject>> missionChecks;
    // The booster buttons by index 0 hammer, 1 cross, 2 bomb, 3 colour.
    std::vector<platform::Ref<platform::GameObject>> itemOutlines;
    std::vector<platform::Ref<platform::Text>> itemCounts;
    platform::Ref<platform::Image> scoreBar;
    // The three star marks of the bar; a mark is hidden once its star is reached.
    std::vector<platform::Ref<platform::GameObject>> stars;
    platform::Ref<platform::Animator> stageMoveCountAnim;
    std::vector<platform::Ref<platform::GameObject>> fadeoutWhenGameClear;
    platform::Ref<platform::GameObject> skipTextObject;
    // The rewarded start-booster button (with its animator).
    platform::Ref<platform::GameObject> reward_PlayItemObj;
    // The few-moves warning has advertised the start-booster button in this stage.
    bool isReward_PlayItem = false;

    // --- display ---
    void SetStageNumber(int number) override;
    void SetScore(int score) override;
    void SetMoveCount(int moves) override;
    void SetMissionImage(int index, const platform::Sprite& sprite) override;
    void SetMissionCount(int index, int count) override;
    void SetMissionCheck(int index);
    void SetItemCount(int hammer, int cross, int bomb, int color) override;
    void OnItemOutline(int n) override;
    void OffItemOutline() override;
    void SetScoreBar(float fill) override;
    void StarOn(int i) override;
    void ShowFiveCountAnim() override;
    void SetSkipText(bool on) override;
    void GameClear() override;
    void SetActiceFalse() override;
    platform::Transform* GetMissionTransform(int n) override;
    platform::Transform* GetMoveCountTransform() override;
    void ShowReward_PlayAdButton() override;
    void ShowFiveCountPopup() override;

    // --- popups ---
    void ShowVictoryPopup() override;
    void ShowFailPopup(int count) override;
    bool ShowAddMoveCountPopup(int type) override;
    void ShowItemPopup(int n) override;
    void ClickBuyItem(int n) override;
    // Opens the clear popup with at least one star.
    void ShowClearPopup(int stars) override;
    void ShowMissionFail() override;
    void ShowComboPopup(int combo) override;
    void ShowShufflePopup() override;
    void CallLoadingTutorialPop(const std::string& sceneName, int sceneImage) override;
    // The back-key rule closes the open booster popup (in use or purchase), whose closing
    // disarms the booster; nothing when no booster popup is on top.
    void CancelItem() override;

private:
    PopupManager* Hub();
    // A mission slot index the HUD has no slot for is a fault of the stage data or the caller;
    // it is reported and changes nothing.
    bool MissionSlotInRange(int index, std::size_t slots, const char* operation) const;
    void RefreshRewardButton();
};
