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

class GameTile;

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

    // ---- stage end and in-stage popups ----
    // The missions are done: the moves left are kept as the clear move count, then the HUD's
    // victory popup opens, or in editor mode the editor's victory panel.
    void ShowVictoryPopup();
    // The moves ran out: the HUD's continue offer, or in editor mode the editor's fail panel.
    void ShowFailPopup();
    // The shuffle gave up: the stage is lost at once, with the fail popup and no continue offer
    // (in the editor its fail panel). The lost-stage listener hears it first.
    void GameOver();
    // The notice that the board is being shuffled.
    void SetShufflePopup();
    // Told of every stage lost through GameOver, with the stage number; automatic play, which
    // sits above the board, installs it to count the try as failed.
    static inline void (*gameOverListener)(int stage) = nullptr;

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
