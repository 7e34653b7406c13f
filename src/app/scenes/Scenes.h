#pragma once
// The scene builders: what each scene holds and the values set on its components.
#include "platform/loop/Engine.h"

class AnimationManager;
class BlockManager;
class DynamicObjectPool;

namespace scenes {

// Registers every scene builder of the game with the engine.
void RegisterScenes(platform::Engine& engine);

// The first scene of the game: it opens the start-up loader.
inline constexpr const char* kFirstScene = "StartScene";

void BuildGameScene(platform::Scene& scene);
void BuildStartScene(platform::Scene& scene);
void BuildLoadScene(platform::Scene& scene);
void BuildMainScene(platform::Scene& scene);
// The level editor ("PC_EditorScene").
void BuildEditorScene(platform::Scene& scene);
// The scene's sound manager: music and a pool of effect sources.
void BuildSound();
// The block registry and the animation manager of a stage, with the still layer and the bomb
// effects.
struct BlockRules {
    BlockManager* blocks = nullptr;
    AnimationManager* animation = nullptr;
};
BlockRules BuildBlockRules();
// What a stage is played on, for the game scene and the editor's test play: the board (cells,
// tablet table, play-window mask) and its effects.
platform::GameObject* BuildStageBoard(AnimationManager& animation, BlockManager& blocks);
// The templates of cells, blocks, board objects and effects the pooled store makes for a stage,
// each made under the board.
void AddStageTemplates(DynamicObjectPool& pool, platform::GameObject* board);

}  // namespace scenes
