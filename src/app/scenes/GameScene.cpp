// One stage: its managers, the board and the pooled object store.
#include <string>

#include "app/scenes/Scenes.h"
#include "app/scenes/SpriteTables.h"
#include "app/templates/BigObjectTemplates.h"
#include "app/templates/BlockTemplates.h"
#include "app/templates/BoardTemplates.h"
#include "app/templates/EffectTemplates.h"
#include "app/templates/HudTemplates.h"
#include "app/templates/PopupTemplates.h"
#include "app/templates/TutorialTemplates.h"
#include "app/templates/StagePopupTemplates.h"
#include "board/BoardPresentation.h"
#include "board/DataContainer.h"
#include "board/GameBlock.h"
#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "board/TabletContainer.h"
#include "board/TileManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "engine/obstacles/BombTimer.h"
#include "engine/BlockManager.h"
#include "engine/logic/LogicManager.h"
#include "engine/logic/PlayManager.h"
#include "ingame/BombEffects.h"
#include "ingame/CameraShake.h"
#include "ingame/CameraWork.h"
#include "ingame/GameUI.h"
#include "ingame/HudParts.h"
#include "ingame/TutorialController.h"
#include "ingame/ParticleManager.h"
#include "ingame/popup/PopupManager.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "services/DontDestroy.h"
#include "services/PlayerData.h"
#include "services/SoundManager.h"

namespace scenes {

namespace {

// The level tables normally come from the start-up loader and live on; a stage started on its own
// (headless runs, tests) loads them here, once.
void EnsureLevelTables() {
    if (DataContainer::GetInstance()) return;
    platform::GameObject* object = platform::GameObject::Create("DataContainer");
    object->AddComponent<DontDestroy>();
    if (!object->AddComponent<DataContainer>()->InitData())
        platform::Log::Error("GameScene: the level tables are incomplete; see the errors above");
}

// The player record normally comes from the start-up scene and lives on; a stage started on its
// own brings it up here, once. (The ad facade needs an ad network driven by the frame loop, so the
// program that owns the loop sets it up.)
void EnsureServices() {
    if (!PlayerData::GetInstance()) {
        platform::GameObject* object = platform::GameObject::Create("PlayerData");
        object->AddComponent<DontDestroy>();
        object->AddComponent<PlayerData>()->LoadData();
    }
}

// The board's mask covers the play window, the screen of cells in view: blocks and markers are
// drawn inside it only, so a block falling in from above shows once it enters the board. It
// lives in the board's frame (it shakes with the board) and follows the screen in view.
class PlayWindowMask : public platform::Component {
public:
    static constexpr const char* kSprite = "Board_Mask";

    void LateUpdate() override {
        const TileManager* tiles = TileManager::GetInstance();
        auto* mask = GetComponent<platform::SpriteMask>();
        if (!tiles || !mask) return;
        const platform::Vector2 cell = tiles->tileSize;
        mask->sprite.size = {cell.x * kScreenCells, cell.y * kScreenCells};
        const platform::Camera* camera = platform::Camera::main();
        // Without a board camera (the editor's test play) the view jumps with the window, and the
        // mask stands on the screen in play as on a board of one screen.
        if (tiles->IsMultiMap() && camera && FindBoardCamera()) {
            // On a board of several screens the mask goes with the camera, which tours the screens
            // and glides between them; it stands where the camera shows a screen's 9x9 cells. The
            // board rests at the origin, so the camera's place is a place in the board's frame.
            const platform::Vector3 at = camera->transform().position();
            const platform::Vector2 target = tiles->CameraTargetFor({0, 0});
            const platform::Vector2 middle = WindowMiddle(*tiles, {0, 0});
            transform().localPosition = {at.x + middle.x - target.x, at.y + middle.y - target.y, 0.f};
            return;
        }
        const platform::Vector2 middle = WindowMiddle(*tiles, tiles->preViewMap_leftTopTile_matrix);
        transform().localPosition = {middle.x, middle.y, 0.f};
    }

private:
    // The centre of the 9x9 window whose left-top cell is given, in the board's frame.
    static platform::Vector2 WindowMiddle(const TileManager& tiles, MapCell leftTop) {
        constexpr float kMiddle = (kScreenCells - 1) * 0.5f;
        return {tiles.tileStartPosition.x + tiles.tileSize.x * (static_cast<float>(leftTop.x) + kMiddle),
                tiles.tileStartPosition.y - tiles.tileSize.y * (static_cast<float>(leftTop.y) + kMiddle)};
    }
};

// The board: cells, blocks and markers all live in the board object's frame.
platform::GameObject* BuildBoard() {
    platform::GameObject* board = platform::GameObject::Create("TileManager");
    TileManager* tiles = board->AddComponent<TileManager>();
    for (int kind = 1; kind <= 5; ++kind) tiles->tileSprites.emplace_back("TILE_NONE_" + std::to_string(kind));
    TabletContainer* tablets = board->AddComponent<TabletContainer>();
    tablets->size.assign(TabletShapes().begin(), TabletShapes().end());
    for (std::size_t kind = 0; kind < tablets->size.size(); ++kind)
        tablets->sprites.push_back(
            templates::TabletSprite(static_cast<int>(kind), tablets->size[kind].width, tablets->size[kind].height));
    tiles->tabletContainer = tablets;
    platform::GameObject* mask = platform::GameObject::Create("BoardMask", board);
    mask->AddComponent<platform::SpriteMask>()->sprite = platform::Sprite(PlayWindowMask::kSprite);
    mask->AddComponent<PlayWindowMask>();
    return board;
}

// The board camera, tagged as the main camera, with its screen moves.
void BuildCamera() {
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0.f, 0.f, -10.f};
    camera->AddComponent<platform::Camera>();
    camera->AddComponent<CameraWork>();
}

}  // namespace

// Music and a pool of effect sources; the game ships no sound files, so every named clip is a
// short registered clip the audio back end can synthesise.
void BuildSound() {
    constexpr int kEffectSources = 8;
    constexpr float kEffectLength = 0.25f;
    platform::GameObject* object = platform::GameObject::Create("SoundManager");
    auto* sound = object->AddComponent<SoundManager>();
    auto* music = platform::GameObject::Create("BGM", object)->AddComponent<platform::AudioSource>();
    music->loop = true;
    sound->BGMSource = music;
    sound->sceneBGM = {platform::AudioClips::Register("BGM_Map", 60.f),
                       platform::AudioClips::Register("BGM_Stage", 60.f)};
    for (int i = 0; i < kEffectSources; ++i)
        sound->SFXSource.emplace_back(
            platform::GameObject::Create("SFX" + std::to_string(i), object)->AddComponent<platform::AudioSource>());
    for (const SoundManager::NamedClip& named : SoundManager::NamedClips()) {
        SoundManager::Clip clip = platform::AudioClips::Register(named.name, kEffectLength);
        sound->*named.field = clip;
        sound->soundClip.push_back(clip);
    }
}

namespace {

// Effects: pop particles, the board shake and the four booster effect objects.
void BuildEffects(platform::GameObject* board, AnimationManager& animation, BlockManager& blocks) {
    platform::GameObject* effects = platform::GameObject::Create("Effects");
    auto* particles = effects->AddComponent<ParticleManager>();
    templates::ConfigureParticleManager(*particles);
    particles->particleTransform = effects;
    platform::GameObject::Create("CameraShake")->AddComponent<CameraShake>()->SetObject(board);
    animation.hammerObj = platform::Instantiate(templates::kHammerEffect, effects);
    animation.crossObj = platform::Instantiate(templates::kCrossEffect, effects);
    animation.circleObj = platform::Instantiate(templates::kCircleEffect, effects);
    animation.rainbowObj = platform::Instantiate(templates::kRainbowEffect, effects);
    blocks.rewardChangeItem = platform::Instantiate(templates::kRewardItemFlight, effects);
}

}  // namespace

void BuildGameScene(platform::Scene& /*scene*/) {
    EnsureLevelTables();
    EnsureServices();
    // Created first, so its Start (which starts the turn loop) runs before any other manager's.
    platform::GameObject::Create("PlayManager")->AddComponent<PlayManager>();
    platform::GameObject::Create("LogicManager")->AddComponent<LogicManager>();
    FillSpriteContainer(*platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>());
    auto* stage = platform::GameObject::Create("StageManager")->AddComponent<StageManager>();
    const BlockRules rules = BuildBlockRules();
    BuildCamera();
    BuildSound();
    platform::GameObject* board = BuildStageBoard(*rules.animation, *rules.blocks);
    // The HUD the stage progress fills, and the popup hub over it.
    // The back key with no popup open pauses the stage.
    PopupManager* hub = templates::BuildPopupHub(templates::kGamePauseTemplate);
    templates::HudObjects hud = templates::BuildHud(*platform::GameObject::Create("UI"));
    hud.ui->popupManager = hub;
    stage->gameUI = hud.ui;
    stage->tutorialController = static_cast<platform::Component*>(templates::BuildTutorialController(hud));
    hub->stageHooks.isTutorialActive = [] { return StageManager::GetInstance()->IsTutorialActive(); };
    hub->stageHooks.tutorialEnd = [] { StageManager::GetInstance()->TutorialEnd(); };
    // The booster animations hold the hub's back key while they play.
    for (platform::GameObject* effect : {rules.animation->hammerObj.Get(), rules.animation->crossObj.Get(),
                                         rules.animation->circleObj.Get(), rules.animation->rainbowObj.Get()})
        if (auto* relay = effect ? effect->GetComponent<CashItemUseing>() : nullptr) relay->Manager = hub;
    // The booster buttons, hammer to colour ball, press the stage progress's booster 1 to 4.
    for (std::size_t i = 0; i < hud.itemButtons.size(); ++i)
        if (platform::Button* button = hud.itemButtons[i])
            button->onClick.AddListener(&button->gameObject(), [item = static_cast<EUseItem>(i + 1)] {
                if (StageManager* progress = StageManager::GetInstance()) progress->ClickItemButton(item);
            });

    AddStageTemplates(*platform::GameObject::Create("DynamicObjectPool")->AddComponent<DynamicObjectPool>(), board);
}

BlockRules BuildBlockRules() {
    auto* blocks = platform::GameObject::Create("BlockManager")->AddComponent<BlockManager>();
    blocks->bigSideColorPartSprite = templates::BigSideColorPartSprites();
    auto* animation = platform::GameObject::Create("AnimationManager")->AddComponent<AnimationManager>();
    // Rockets fly on the still layer, which the board shake does not move.
    animation->notShakingObj = platform::GameObject::Create("NotShakingObj");
    animation->gameObject().AddComponent<BombEffects>();
    return {blocks, animation};
}

platform::GameObject* BuildStageBoard(AnimationManager& animation, BlockManager& blocks) {
    platform::GameObject* board = BuildBoard();
    BuildEffects(board, animation, blocks);
    return board;
}

void AddStageTemplates(DynamicObjectPool& pool, platform::GameObject* board) {
    pool._objectTemplates.emplace_back(templates::kGameTileTemplate);
    for (const std::string& name : templates::BlockTemplateNames()) pool._objectTemplates.push_back(name);
    for (const std::string& name : templates::BoardTemplateNames()) pool._objectTemplates.push_back(name);
    for (const std::string& name : templates::PooledEffectTemplateNames()) pool._objectTemplates.push_back(name);
    pool._objectTemplates.emplace_back(ScoreMovement::kTemplateName);
    pool._objectTemplates.emplace_back(StageManager::kMissionItemTemplate);
    pool._objectTemplates.emplace_back(GameBlock::kSwapTrailTemplate);
    pool._objectTemplates.emplace_back(BombTimer::kTemplate);
    pool._objectParents.assign(pool._objectTemplates.size(), board);
    pool._amountToBuffer = {81, 81};  // one screen of cells and of plain blocks
}

}  // namespace scenes
