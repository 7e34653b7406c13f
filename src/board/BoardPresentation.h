#pragma once
// What the board model asks of the presentation and of the level editor, which sit in higher
// layers. The higher component implements the interface; the board looks it up when it needs it
// and does nothing when none is present (headless runs without presentation).
#include "common/Enums.h"
#include "platform/core/Math.h"

// Board effects that the ingame presentation provides.
class IBoardEffects {
public:
    virtual ~IBoardEffects() = default;
    // The pop particle of a block kind, colour and hit points at a world position.
    virtual void ShowParticle(EID id, EColor color, int hp, platform::Vector3 position) = 0;
};

// Marks the scene as the level editor's: border lines of cells stay for later edits there.
class ILevelEditorPresence {
public:
    virtual ~ILevelEditorPresence() = default;
};

// A time bomb's countdown label, a child of its block.
class IBombTimerLabel {
public:
    virtual ~IBombTimerLabel() = default;
    virtual void SetTurn(int turns) = 0;
    // Lifted with its bomb into the tutorial spotlight, or put back.
    virtual void SetHighlight(bool on) = 0;
    virtual void Clear() = 0;
};

// The separate picture object of a rhombus or colour bomb, a child of its block.
class IBlockDummy {
public:
    virtual ~IBlockDummy() = default;
    virtual void SetHighlight(bool on) = 0;
    // Destroys the dummy's object.
    virtual void Clear() = 0;
};

IBoardEffects* FindBoardEffects();
bool IsLevelEditorPresent();

// ---- Asked of the ingame presentation by the turn states and block rules ----
#include <functional>

#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"

class GameBlock;

// The hint arrow of the waiting state and the time bombs going off in the obstacle phase.
class IBoardParticles {
public:
    virtual ~IBoardParticles() = default;
    // The hint arrow beside a block, turned toward the swap; hand it back to DestroyParticle.
    virtual platform::GameObject* CreateParticles(platform::Transform& block, EDirection direction) = 0;
    virtual void DestroyParticle(platform::GameObject* particle) = 0;
    virtual void CreateActiveTimeIcePartice(platform::Vector3 position) = 0;
    virtual void CreateActiveTimeLavaPartice(platform::Vector3 position) = 0;
};

// The board camera between the screens of a multi-screen stage.
class IBoardCamera {
public:
    virtual ~IBoardCamera() = default;
    // Tweens the camera to (x, y); when it arrives the turn goes to a new pop state.
    virtual void Move(float x, float y, float duration) = 0;
    // At once: no tween, no state change.
    virtual void SetPosition(float x, float y) = 0;
    // True while a move runs; the turn engine holds until it is false.
    virtual bool IsCameraMoving() const = 0;
};
// The loaded board camera, looked up once while it lives (the waiting state asks every frame).
IBoardCamera* FindBoardCamera();

// Lifts a board object's renderers above the tutorial's dark layer.
class IHighlight {
public:
    virtual ~IHighlight() = default;
    // Remembers the renderers' sorting orders, once.
    virtual void Init() = 0;
    virtual void SetHighlight(bool on) = 0;
};

// The outline of the time-bomb counter's text.
class ITextOutline {
public:
    virtual ~ITextOutline() = default;
    virtual void SetCorrectionValue(int value) = 0;
    // Stops the outline, removes its copies and the component itself.
    virtual void Dead() = 0;
};

// The remaining-move missile of the clear bonus (component of the pooled "RemainMoveParticle").
class IMissileFlight {
public:
    virtual ~IMissileFlight() = default;
    virtual void StartAnim(platform::Transform& start, platform::Transform& end, std::function<void()> endAction,
                           float moveTime) = 0;
};

// The rewarded start booster's flight onto a plain block (one object in the stage scene).
class IRewardItemFlight {
public:
    virtual ~IRewardItemFlight() = default;
    virtual void SetProperty(GameBlock* target, int targetID, int color) = 0;
    virtual void StartAnim(const platform::Sprite& sprite, platform::Vector2 start, platform::Vector2 end,
                           float moveTime) = 0;
};

// ---- Asked of the ingame presentation by the stage progress ----
class GameTile;

// The floating score number over a cell (component of the pooled "ScoreText").
class IScoreText {
public:
    virtual ~IScoreText() = default;
    // Places the number over the cell in the block's colour and starts it rising.
    virtual void Setting(GameTile* cell, EDirection direction, int score, EColor color) = 0;
};

// The flight of a collected mission item to its HUD slot (component of "MissionItemRootingOb").
// Every started flight lands exactly once: it then lowers StageManager::CollectAnimCount and
// credits the slot's HUD count.
class IMissionItemFlight {
public:
    virtual ~IMissionItemFlight() = default;
    // type 0 normal, 1 oscillating, 2 picture; moveTime in seconds.
    virtual void StartAnim(const platform::Sprite& sprite, platform::Vector2 start, platform::Vector2 end, int index,
                           int type, bool sound, float moveTime) = 0;
};
