#include "engine/logic/WaitUserInputLogic.h"

#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "engine/BlockManager.h"
#include "engine/logic/AutoPlay.h"
#include "engine/logic/BonusBombLogic.h"
#include "engine/logic/CombineBombLogic.h"
#include "engine/logic/ObstacleLogic.h"
#include "engine/logic/PopLogic.h"
#include "engine/logic/TurnSteps.h"
#include "engine/logic/VictoryLogic.h"
#include "platform/log/Log.h"
#include "platform/loop/Clock.h"
#include "services/FirebaseManager.h"
#include "services/SoundManager.h"

namespace LogicStates {

namespace {

constexpr EDirection kOutlineSides[] = {EDirection::UP, EDirection::LEFT, EDirection::RIGHT, EDirection::DOWN};

bool CameraMoving() {
    const IBoardCamera* camera = FindBoardCamera();
    return camera && camera->IsCameraMoving();
}

bool IsTutorialActive(const StageManager& stage) {
    const platform::Component* tutorial = stage.tutorialController.Get();
    return tutorial && tutorial->gameObject().activeInHierarchy();
}

// The move counter warns every time the board settles with few moves left; the popup and its
// sound come once per stage, and never in the editor.
void ShowFiveCountPopup(StageManager& stage) {
    IStageHud* view = stage.GameUI();
    if (view) view->ShowFiveCountAnim();
    if (stage.IsShowFiveCount || stage.IsEditorMode()) return;
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->ShowFiveCount);
    if (view) view->ShowFiveCountPopup();
    stage.IsShowFiveCount = true;
}

// Until the stage end has its own bookkeeping (stars, continue offers), the popups open straight
// on the HUD.
void ShowFailPopup(StageManager& stage) {
    FirebaseManager::LogStageEvent("Stage_Fail", AutoPlay::IsAutoMode(),
                                   {{"StageNumber", std::to_string(StageManager::StageNumber)}});
    stage.ShowFailPopup();
}

void ShowClearPopup(StageManager& stage) {
    FirebaseManager::LogStageEvent("Stage_Clear", AutoPlay::IsAutoMode(),
                                   {{"StageNumber", std::to_string(StageManager::StageNumber)},
                                    {"MoveCount", std::to_string(stage.PreMoveCount)}});
    if (IStageHud* view = stage.GameUI()) view->ShowClearPopup(stage.scoreLevel);
}

// Blocks the hint names that still stand on a cell.
bool OnCell(const platform::Ref<GameBlock>& ref) { return ref.Get() && ref.Get()->Tile(); }

bool IsHintBlock(const HintInfo& hint, const GameBlock* block) {
    if (!block) return false;
    for (const auto& ref : hint.blocks)
        if (ref.Get() == block) return true;
    return false;
}

}  // namespace

void WaitUserInputLogic::Enter() {
    StateTime = 0.f;
    STATE_NAME = "WAITUSERINPUT";
    BlockManager* blocks = BlockManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    if (blocks) blocks->SetBlockPosition();
    if (tiles) tiles->TileBombEnd();
    if (!stage || !blocks) return;

    // After the clear popup the turn rests here until the scene changes.
    if (stage->IsSkipOn || stage->GameClear) {
        stage->GameClear = true;
        return;
    }
    if (stage->VictoryPopupShow) {
        // No clear bomb can stand on the board until the victory bombs exist, so the clear popup
        // follows the first wave.
        ShowClearPopup(*stage);
        stage->GameClear = true;
        return;
    }
    if (stage->VictoryLogicShow) {
        ChangeTo<BonusBombLogic>();
        return;
    }
    if (stage->IsStageClear()) {
        if (StageManager::CollectAnimCount != 0) {
            isVictoryWait = true;
            return;
        }
        ChangeTo<VictoryLogic>();
        AutoPlay::RecordClear(StageManager::StageNumber, stage->PreMoveCount);
        return;
    }
    // A camera that moves (the opening tour, or the window following relics) hands the turn to
    // the pop state when it arrives: a move begun now would be cut off there.
    auto holdForCamera = [&] {
        isCameraWait = CameraMoving() || (tiles && !tiles->IsMultiCameraWorkEnd());
        return isCameraWait;
    };
    if (holdForCamera()) return;
    // The first mission is done on this screen: the window moves on, and the camera's arrival
    // sends the turn to the pop state. Swapping stays disallowed meanwhile.
    if (tiles && tiles->IsMultiMap()) {
        const bool screenDone = stage->IsMissionClearInPreMap();
        if (screenDone && tiles->preMapNumber + 1 < static_cast<int>(tiles->multimapOrder.size())) {
            // The invisible boxes of the finished screen go before the window leaves it.
            blocks->DestroyInvisibleBox();
            tiles->GoNextMap();
            // Without a board camera nothing arrives to take the turn on.
            if (!CameraMoving()) ChangeTo<PopLogic>();
            return;
        }
    }
    if (holdForCamera()) return;

    if (stage->PreMoveCount <= 5) ShowFiveCountPopup(*stage);
    hintInfo = blocks->HintCheck();
    if (!hintInfo) {
        NoPossibleMove();
        return;
    }
    isShuffle = false;
    if (stage->PreMoveCount <= 0) {
        isFailWait = true;
        return;
    }
    // The tutorial's SWAP condition is reported here once tutorials take conditions.
    stage->ComboEnd();
    blocks->SetIsSwapAble(true);
    if (AutoPlay::IsAutoMode()) PlayHintedMove();
}

void WaitUserInputLogic::NoPossibleMove() {
    BlockManager* blocks = BlockManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    if (!tiles) {
        isShuffle = false;
        if (blocks) blocks->SetIsSwapAble(false);
        platform::Log::Warning("no possible move and no board to shuffle");
        // Automatic play must not wait for a player: the try ends as a failure.
        if (AutoPlay::IsAutoMode()) AutoPlay::RecordFailure(StageManager::StageNumber);
        return;
    }
    // The update takes the board up again once the shuffle has ended; one that gives up ends
    // the stage itself.
    isShuffle = true;
    tiles->SetShuffleTile();
    if (StageManager* stage = StageManager::GetInstance()) stage->SetShufflePopup();
    if (blocks) blocks->SetIsSwapAble(false);
}

void WaitUserInputLogic::PlayHintedMove() {
    GameBlock* block = hintInfo ? hintInfo->moveBlock.Get() : nullptr;
    GameTile* cell = block ? block->Tile() : nullptr;
    BlockManager* blocks = BlockManager::GetInstance();
    if (cell) cell->Swap(hintInfo->moveBlockDirection);
    if (blocks && blocks->FirstSwapBlock()) return;
    // The board refused the hinted swap; retrying would refuse it again.
    platform::Log::Warning("automatic play: the hinted move could not be made; the try ends as a failure");
    if (blocks) blocks->SetIsSwapAble(false);
    AutoPlay::RecordFailure(StageManager::StageNumber);
}

void WaitUserInputLogic::Update() {
    StageManager* stage = StageManager::GetInstance();
    TileManager* tiles = TileManager::GetInstance();
    BlockManager* blocks = BlockManager::GetInstance();
    if (CameraMoving()) return;
    if (isCameraWait) {
        // The tour's last arrival may come before the tour has marked its end.
        if (tiles && !tiles->IsMultiCameraWorkEnd()) return;
        ChangeTo<PopLogic>();
        return;
    }
    if (stage && stage->GameClear) return;
    if (AnimationManager::AnimCount != 0 || AnimationManager::RainbowCount != 0) return;
    if (tiles && tiles->IsBombing()) return;
    if (!stage || !blocks) return;

    // Once a branch has changed the state it returns: this state may already have been entered
    // again and restarted.
    if (isVictoryWait) {
        if (StageManager::CollectAnimCount == 0) {
            ChangeTo<VictoryLogic>();
            AutoPlay::RecordClear(StageManager::StageNumber, stage->PreMoveCount);
            return;
        }
    } else if (isFailWait) {
        if (StageManager::CollectAnimCount == 0) {
            isFailWait = false;
            ShowFailPopup(*stage);
            AutoPlay::RecordFailure(StageManager::StageNumber);
        }
    } else {
        gravityTime += platform::Time::deltaTime();
        if (gravityTime > kGravityInterval) {
            gravityTime = 0.f;
            if (!IsTutorialActive(*stage) && tiles) tiles->ShowGravity();
        }
        if (isShuffle && !(tiles && tiles->ShuffleOn)) {
            // A shuffle has finished.
            blocks->SetIsSwapAble(true);
            hintInfo = blocks->HintCheck();
            isShuffle = false;
            if (blocks->PopCheck(false)) {
                blocks->ClearPopCondition();
                ChangeTo<PopLogic>();
                return;
            } else {
                blocks->ClearPopCondition();
                blocks->SetIsSwapAble(true);
                if (stage->PreMoveCount > 0 || stage->IsStageClear()) {
                    if (AutoPlay::IsAutoMode() && hintInfo) PlayHintedMove();
                } else {
                    // The last move left no move: the stage is lost once the shuffle has dealt, and
                    // an automatic try ends here as any other failure.
                    ShowFailPopup(*stage);
                    AutoPlay::RecordFailure(StageManager::StageNumber);
                }
            }
        } else if (blocks->IsSwapEnd() && ResolveSwap()) {
            return;
        }
    }

    if (StateTime > kHintInterval && hintInfo) {
        if (!IsTutorialActive(*stage)) ShowHint();
        StateTime = 0.f;
    }
    StateTime += platform::Time::deltaTime();
}

bool WaitUserInputLogic::ResolveSwap() {
    BlockManager* blocks = BlockManager::GetInstance();
    StageManager* stage = StageManager::GetInstance();
    if (blocks->IsCombineBlocks()) {
        ObstacleLogic::ObstacleActive = false;
        stage->Move();
        ChangeTo<CombineBombLogic>();
        return true;
    }
    if (blocks->PopCheck(false)) {
        ObstacleLogic::ObstacleActive = false;
        stage->Move();
        blocks->ClearPopCondition();
        ChangeTo<PopLogic>();
        return true;
    }
    blocks->ClearPopCondition();
    blocks->ReverseSwap();
    if (!AutoPlay::IsAutoMode()) return false;
    // The hint promised a match the board does not make; the same hint would be swapped back
    // for ever, so the try ends here.
    platform::Log::Warning("automatic play: the hinted move was swapped back; the try ends as a failure");
    blocks->SetIsSwapAble(false);
    AutoPlay::RecordFailure(StageManager::StageNumber);
    return false;
}

void WaitUserInputLogic::ShowHint() {
    const HintInfo& hint = *hintInfo;
    IBoardParticles* particles = isHintShow ? nullptr : platform::FindObjectOfType<IBoardParticles>();
    const bool outline = !isHintShow;
    isHintShow = true;

    auto addPiece = [&](GameBlock& block, EDirection side) {
        if (!particles) return;
        if (platform::GameObject* piece = particles->CreateParticles(block.gameObject().transform(), side))
            _hintParticles.push_back(piece);
    };
    // A side gets a piece unless its neighbour is part of the hint's shape.
    auto neighbourOutside = [&](const GameBlock& block, EDirection side, const GameBlock* alsoInside) {
        const GameTile* neighbour = block.Tile()->GetConnectTileOrNull(side);
        if (!neighbour) return true;
        const GameBlock* other = neighbour->NormalBlock();
        return !IsHintBlock(hint, other) && !(alsoInside && other == alsoInside);
    };

    GameBlock* center = hint.centerBlock.Get();
    GameBlock* mover = hint.moveBlock.Get();
    for (const auto& ref : hint.blocks) {
        if (!OnCell(ref)) continue;
        GameBlock& block = *ref.Get();
        block.SetAnimTrigger("Hint");
        if (!outline) continue;
        if (hint.combine != ECombine::NONE) {
            for (EDirection side : kOutlineSides)
                if (neighbourOutside(block, side, nullptr)) addPiece(block, side);
            continue;
        }
        if (&block == mover || &block == center) continue;
        for (EDirection side : kOutlineSides)
            if (neighbourOutside(block, side, center)) addPiece(block, side);
    }
    if (hint.combine != ECombine::NONE || !outline || !center || !center->Tile()) return;
    for (EDirection side : kOutlineSides)
        if (side == hint.centerBlockDirection || neighbourOutside(*center, side, nullptr)) addPiece(*center, side);
}

void WaitUserInputLogic::Exit() {
    StateTime = 0.f;
    if (hintInfo) {
        for (const auto& ref : hintInfo->blocks)
            if (OnCell(ref)) ref.Get()->SetAnimTrigger("Move");
        if (IBoardParticles* particles = platform::FindObjectOfType<IBoardParticles>())
            for (const auto& piece : _hintParticles)
                if (platform::GameObject* object = piece.Get()) particles->DestroyParticle(object);
    }
    _hintParticles.clear();
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->SetIsSwapAble(false);
}

}  // namespace LogicStates
