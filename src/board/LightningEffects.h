#pragma once
// What a colour bomb's lightning asks of its effect objects, which sit in the presentation. The
// bomb takes the objects from the pooled store by name and finds these interfaces on them; when
// the store has no such template (headless board runs) the bomb keeps the lightning's timing on
// its own.
#include "common/Enums.h"
#include "platform/objects/GameObject.h"

class GameBlock;

// The pooled effect objects of the lightning: one line per target, and the bomb's own effect.
inline constexpr const char* kRainbowLineTemplate = "Rainbow_LineRenderer";
inline constexpr const char* kRainbowAnimTemplate = "RainbowAnim";

// One lightning line from a sender block to a target block. It grows over the move time, turns
// the target (GameBlock::SetIDWhenActiveRainbow) on arrival and tells the sender that it has ended
// (GameBlock::SetEndLightning) once 0.3 s have passed since it started.
class ILightningLine {
public:
    virtual ~ILightningLine() = default;
    virtual void SetBossBlock(GameBlock* bossBlock, GameBlock* targetBlock, EID changeID) = 0;
    // Starts the line from start to end; both transforms are followed while it runs.
    virtual void RendererSetting(platform::Transform& start, platform::Transform& end, float moveTime) = 0;
};

// The colour bomb's own effect object, which follows the bomb while the lightning runs.
class IRainbowAnim {
public:
    virtual ~IRainbowAnim() = default;
    // Null stops the following.
    virtual void SetParentsTransform(platform::Transform* parent) = 0;
};
