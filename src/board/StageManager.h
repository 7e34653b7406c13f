#pragma once
// The stage progress of the game scene and of the editor's test play (one per scene): moves left,
// missions with their remaining counts, the score with its star thresholds and bar, the combo
// count, the selected booster and the flags the turn states poll. It fills the HUD and starts the
// flights of collected mission items through the presentation's interfaces.
//
// Its statics outlive the scenes: the chosen stage travels from the world map or the editor into
// the next scene, and the flight counter holds the turn engine until every mission item has landed.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/InterfaceLookup.h"
#include "board/MissionCollectContainer.h"
#include "board/StageHud.h"
#include "board/StageInfo.h"
#include "board/StageTutorial.h"
#include "common/Enums.h"
#include "common/Records.h"
#include "common/Singleton.h"
#include "services/ADManager.h"

class GameBlock;
class GameTile;

// What the clear asks of layers above the board; each installs its own entry at start-up, and an
// entry left unset is passed over.
struct StageClearHooks {
    // The install-day tracker's arrival-day event, with the stage as text.
    void (*arrivalDay)(const std::string& stage) = nullptr;
    // The automatic play test is on.
    bool (*isAutoTest)() = nullptr;
    // The automatic play test moves on after a clear of the stage: the stage it plays next, or 0
    // when the test is over and the world map follows.
    int (*nextAutoTestStage)(int stage) = nullptr;
};

class StageManager : public Singleton<StageManager>, public IStageNumberSource {
public:
    // The stage being played or about to be played.
    static inline int StageNumber = 0;
    // The number of stages.
    static constexpr int TotalStage = 2900;
    // Mission-item flights still on their way to the HUD; never below 0.
    static inline int CollectAnimCount = 0;

    // The kinds whose collection flies to the HUD, in the order Init lists them.
    static const std::vector<EID>& CollectedFlyingKinds();
    // Name of the pooled flight template and of the pooled floating score.
    static constexpr const char* kMissionItemTemplate = "MissionItemRootingOb";
    static constexpr const char* kScoreTextTemplate = "ScoreText";

    // ---- progress (read and written by the turn states, the popups and the editor) ----
    int PreScore = 0;
    int PreMoveCount = 0;                  // moves left
    EUseItem SelectItem = EUseItem::NONE;  // the booster selected on the HUD
    int ComboCount = 0;                    // pop visits with matches since the combo was last closed
    bool VictoryLogicShow = false;         // the victory popup is shown
    bool BonusBombSettingEnd = false;      // a bonus routine has spent every move
    bool VictoryPopupShow = false;         // the clear bombs are released
    bool GameClear = false;                // the clear popup is shown and the turn loop rests
    bool IsShowFiveCount = false;          // the five-moves popup was shown in this stage
    bool IsSkipOn = false;                 // the victory ceremony was skipped

    // ---- scene references (scene values; each may be unset) ----
    // The HUD (an IStageHud) and the mission-item pictures; when unset, the first active one
    // among the loaded scenes is used.
    platform::Ref<platform::Component> gameUI;
    platform::Ref<MissionCollectContainer> missionCollectContainer;
    // The tutorial controller (an IStageTutorial), found only through this reference.
    platform::Ref<platform::Component> tutorialController;
    platform::Ref<platform::GameObject> backgroundCharacter;

    // The stage's missions with their remaining counts: the same mission objects as stageInfo's.
    std::vector<std::shared_ptr<MissionKind>> preMissions;
    std::vector<EID> collectIDs;
    // The count the HUD shows per mission; it falls behind preMissions while flights are under way.
    std::vector<int> uiMissionCounts;
    std::shared_ptr<StageInfo> stageInfo;
    // The board belongs to the level editor's test play (set by the editor).
    bool isEditorMode = false;
    bool IsEditorMode() const { return isEditorMode; }

    int maxScore = 0;
    float maxScoreCache = 0.f;  // 1 / maxScore; 0 for a stage without moves
    int star1Score = 0;
    int star2Score = 0;
    int star3Score = 0;
    int stageFailNumber = 0;  // continue offers already used in this stage
    int scoreLevel = 0;       // stars the score has reached, 0 to 3
    int ClearMoveCount = 0;   // moves left when the victory was reached

    // ---- stage start ----
    // Per stage, before GameStart (and once when the editor scene starts): the play banner, a
    // fresh spawn table, the flying kinds, the stage flags and the tutorial's chapters.
    void Init();
    // Fills the progress from the level record of StageNumber, or of stage -1 in editor mode.
    void GameStart();
    // The editor stops a test game: counters, lists, star level and clear flags back to the start.
    void Clear();

    // ---- HUD ----
    void SetUI();
    // The star bar only; one call lights at most one more star.
    void SetScoreUI();

    // ---- moves and score ----
    void Move();
    void AddPreMoveCount();
    void AddStartMoveCount();
    void AddScore(int score);
    // A floating score number at the cell in the block's colour.
    void ShowScoreText(int score, GameTile* cell, EColor color);
    void ComboEnd();

    // ---- the lost stage and its continues (StageManagerContinue.cpp) ----
    // What a continue bought with coins costs and which blocks it turns into bombs, by the
    // continues already used in the stage.
    static int ContinuePrice(int failNumber);
    static std::vector<EID> ContinueBombs(int failNumber);
    // The moves ran out: the continue offer opens with the continues already used (in the
    // editor's test play its fail panel).
    void ShowFailPopup();
    // The shuffle gave up: the stage is lost at once, with the fail popup and no continue offer
    // (in the editor its fail panel). The lost-stage listener hears it first.
    void GameOver();
    // The offer's coin continue, after its closing clip: takes the price once, adds moves through
    // the added-moves popup and makes the bonus bombs. Too few coins buys nothing and the offer
    // opens again one step further; a continue whose popup cannot open gives the coins back.
    void ContinueStage();
    // The offer's advertisement continue: moves only.
    void rewardContinue();
    void GiveUpStage();
    // The notice that the board is being shuffled.
    void SetShufflePopup();
    // Told of every stage lost through GameOver, with the stage number; automatic play, which
    // sits above the board, installs it to count the try as failed.
    static inline void (*gameOverListener)(int stage) = nullptr;

    // ---- stage end: the victory, the bonus missiles and the clear (StageManagerClear.cpp) ----
    // The victory state: the HUD fades its clear objects and the victory ceremony opens (in the
    // editor's test play its victory panel).
    void ShowVictoryPopup();
    // Starts a bonus routine: every 0.1 s one move left becomes a missile, until none is left.
    void ShowBonusBomb();
    // The clear, once per stage: the player's highest stage, the clear popup, the clear event and,
    // in the automatic play test, the next stage.
    void ShowClearPopup();
    // The ceremony's skip: 2000 points per move left instead of the missiles, then the clear.
    void SkipClearBomb();
    void SetSkipText(bool value);
    void ShowReward_PlayAdButton();
    static inline StageClearHooks clearHooks;
    // ---- boosters (the HUD's four buttons and the booster in use) ----
    // A booster button: ignored while AnimCount is set; the selected booster again deselects it;
    // with none in stock the purchase popup opens and the selection stays; otherwise the booster
    // is selected, its use popup opens and its button is outlined. The next tap on a block uses it.
    void ClickItemButton(EUseItem item);
    // No booster selected, no outline.
    void CancelItem();
    // Closes the booster popup.
    void CloseItemPopup();

    // ---- missions ----
    // Counts one collected item; startTransform is where its flight to the HUD starts.
    void CollectMission(EID id, EColor color, platform::Transform* startTransform, int value);
    void ShowCollectBlockAnim(EID id, EColor color, int value, int index, platform::Transform* startTransform);
    // A flight landed: the HUD count of that mission falls by 1 (an index outside is ignored).
    void CollectMovingMissionItem(int index);
    bool IsStageClear() const;
    bool IsMissionBeing(EID id) const;
    bool IsMissionClear(EID id) const;
    // Whether the first mission counts as done within the current screen of the board.
    bool IsMissionClearInPreMap();
    const std::vector<std::shared_ptr<MissionKind>>& GetMissions() const { return preMissions; }

    // ---- spawn table ----
    // A weighted random block of the stage's spawn table, or none.
    std::optional<BlockInfo> GetBlockInfo() { return stageInfo ? stageInfo->GetRandomBlock() : std::nullopt; }
    int GetBlockColorCount() const { return stageInfo ? stageInfo->GetColorCount() : 0; }

    int CurrentStageNumber() const override { return StageNumber; }

    // ---- the guided tutorial (each does nothing without a tutorial controller) ----
    // The stage has a tutorial (also true without the level tables).
    bool TutorialCheck() const;
    // Starts the controller, unless the level tables say the stage has no tutorial.
    void TutorialStart();
    void TutorialConditionClear(ETutorialCondition condition);
    // The controller's object is active: the tutorial runs.
    bool IsTutorialActive() const;
    // The back key: the chapter is left and the tutorial ends.
    void TutorialEnd();
    // A move starts: the hand and the spotlight go.
    void HideHand();
    // Only while the tutorial runs.
    void SetHandStatusExternal(bool show);
    // While the tutorial runs only its SWAP chapter's cell and direction may swap.
    bool IsSwapAbleInTuto(MapCell cell, EDirection direction) const;

    // The presentation this stage talks to, or null.
    IStageHud* GameUI();
    MissionCollectContainer* MissionSprites();
    IStageTutorial* Tutorial() const;

private:
    // The index of the mission an item of that kind and colour counts for, or -1.
    int FindMissionIndex(EID id, EColor color) const;
    bool IsFlyingKind(EID id) const;

    InterfaceLookup<IStageHud> viewLookup_;
    InterfaceLookup<IEditorTestResults> editorLookup_;
};
