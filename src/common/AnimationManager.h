#pragma once
// Board-motion tuning and the busy counters the turn engine polls before it changes state.
// Whoever starts an animation that must finish first raises a counter; its end lowers it. The
// counters are process-wide: they outlive the game scene and are reset only by Clear.
#include <string>

#include "common/Singleton.h"
#include "platform/objects/GameObject.h"

// A busy counter that never goes below 0: a lower at 0 means some animation ended twice (or an
// end event fired without its start), which is logged once instead of freezing the turn engine
// on a negative count.
class BusyCounter {
public:
    explicit BusyCounter(const char* name) : name_(name) {}
    BusyCounter(const BusyCounter&) = delete;
    BusyCounter& operator=(const BusyCounter&) = delete;

    void Raise() { ++value_; }
    void Lower();
    // Back to 0, and a later stray lower is reported again.
    void Reset();

    int Value() const { return value_; }
    operator int() const { return value_; }
    const char* Name() const { return name_; }

private:
    const char* name_;
    int value_ = 0;
    bool loggedUnderflow_ = false;
};

// The six motion values; the numbers are the defaults the scene may change.
struct MotionTuning {
    float dropStartSpeed = 5.f;    // speed a block starts falling with
    float dropAcc = 11.f;          // acceleration of a falling block
    float dropMaxSpeed = 8.f;      // fall speed cap
    float createBlockTime = 0.1f;  // the drop state's interval between refills
    // Compared with the squared distance to a waypoint, so a block within about 0.316 arrives.
    float movingRange = 0.1f;
    float swapSpeed = 0.2f;  // duration of a swap tween
};

class AnimationManager : public Singleton<AnimationManager>, public MotionTuning {
public:
    static inline BusyCounter AnimCount{"AnimCount"};
    static inline BusyCounter RainbowCount{"RainbowCount"};
    static inline BusyCounter FactionCount{"FactionCount"};

    // The still layer the board shake does not move, and the four booster effect objects.
    platform::Ref<platform::GameObject> notShakingObj;
    platform::Ref<platform::GameObject> hammerObj;
    platform::Ref<platform::GameObject> crossObj;
    platform::Ref<platform::GameObject> circleObj;
    platform::Ref<platform::GameObject> rainbowObj;

    // Sets all three counters to 0 (the editor calls it before each test game).
    static void Clear();

    // The booster animations: the effect object moves to the cell (its local position on the
    // board) and plays from its start. The tile manager raises AnimCount just before; the clip's
    // end releases it. False when the scene has no such object (nothing would release the count).
    bool ShowHammer(platform::Vector3 cellPosition) { return ShowBooster(hammerObj, cellPosition); }
    bool ShowCross(platform::Vector3 cellPosition) { return ShowBooster(crossObj, cellPosition); }
    bool ShowCircle(platform::Vector3 cellPosition) { return ShowBooster(circleObj, cellPosition); }
    bool ShowRainbow(platform::Vector3 cellPosition) { return ShowBooster(rainbowObj, cellPosition); }
    // The bursts of the double rhombus and the double colour bomb: new pooled copies of
    // "BigBombParticle" and "Particle_DoubleRainbow" at a world position (nothing without them);
    // they need no manager in the scene.
    static constexpr const char* kDoubleRhombusParticle = "BigBombParticle";
    static constexpr const char* kDoubleRainbowParticle = "Particle_DoubleRainbow";
    static void ShowDoubleRhombus(platform::Vector3 position) { ShowPooled(kDoubleRhombusParticle, position); }
    static void ShowDoubleRainbowPop(platform::Vector3 position) { ShowPooled(kDoubleRainbowParticle, position); }

    // The scene's tuning values, or the defaults when the scene has no animation manager
    // (headless board tests).
    static const MotionTuning& Tuning();

private:
    static bool ShowBooster(const platform::Ref<platform::GameObject>& effect, platform::Vector3 cellPosition);
    static void ShowPooled(const char* templateName, platform::Vector3 position);
};
