#pragma once
// Flights of collected mission items to their HUD slot. The stage progress lowers the mission's
// count at once and raises StageManager::CollectAnimCount; the picture flies from the cell to the
// slot, and only its landing lowers the slot's HUD count and the counter again. The turn engine
// waits for the counter, so every flight that starts must land exactly once.
//
// MissionItemRooting is the flight the stage progress starts: its type's clip fires MovingStart,
// which runs the path built from curves; on arrival the "End" clip fires MovingEnd, the landing.
// MissionItemRootingScript is a second flight along cubic Bezier paths, driven only by the
// animation events of the template that carries it.
#include <memory>
#include <vector>

#include "board/BoardPresentation.h"
#include "ingame/AnimationListener.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"
#include "platform/ui/RectTransform.h"

class MissionItemRooting : public platform::Component,
                           public platform::AnimationEventTarget,
                           public IMissionItemFlight {
public:
    static constexpr int kNormal = 0;
    static constexpr int kOscillate = 1;
    static constexpr int kPicture = 2;
    // The landing sound's number in the sound table (the relic drop).
    static constexpr int kLandingSound = 63;

    MissionItemRooting();

    platform::Ref<platform::SpriteRenderer> _mImage;  // the item's picture, a child of the flight
    platform::AnimationCurve _ItemRootingPosition_X;  // keys replaced at every flight
    platform::AnimationCurve _ItemRootingPosition_Y;
    platform::AnimationCurve _ItemRootingScale{{platform::Keyframe(0.f, 1.f)}};  // scene value
    platform::Vector2 _StartPosition;
    platform::Vector2 _EndPosition;
    platform::Ref<AnimationListener> _listener;
    float _moveTime = 0.8f;
    bool _playSound = false;
    int _index = 0;

    void StartAnim(const platform::Sprite& sprite, platform::Vector2 start, platform::Vector2 end, int index, int Type,
                   bool Sound, float MoveTime) override;
    // Animation event of the type's clip: starts the path.
    void MovingStart();
    // Animation event of the "End" clip: the landing. Credits each flight once.
    void MovingEnd();

    // A flight started and not landed yet.
    bool IsInFlight() const { return _inFlight; }

    void OnDestroy() override;

    // The template "MissionItemRootingOb": the flight, its picture child, the sound relay, the
    // scale curve and the clips.
    static void BuildTemplate(platform::GameObject& object);
    static std::shared_ptr<const platform::AnimatorController> Controller();

private:
    platform::Routine ItemRooting();
    void Land();

    bool _inFlight = false;
    platform::RoutineHandle _path;
};

class MissionItemRootingScript : public platform::Component, public platform::AnimationEventTarget {
public:
    // Bezier steps: 0, 0.016, ... while at most 1, added in single precision (63 points).
    static constexpr float kStep = 0.016f;

    MissionItemRootingScript();

    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::GameObject> EndPosition;  // the target
    platform::Ref<platform::Animator> _animator;
    platform::Vector2 Point_Start;
    platform::Vector2 Point_End;
    platform::Vector2 Point_First;
    platform::Vector2 Point_Second;
    float MoveTime = 0.f;

    void SetEndPosition(platform::Transform* target) { EndPosition = target ? &target->gameObject() : nullptr; }
    void SetMoveTime(float value) { MoveTime = value; }
    void Setting(float x, float y, float moveTime);
    void StartNormalDroping();
    void OscillateItemDroping();
    void MovingEnd() {}
    // A coin: scattered from start by up to one unit each way, then curved to the target.
    void GoldRooting(platform::Vector2 start, platform::Vector2 target);

    static platform::Vector2 Lerp(platform::Vector2 a, platform::Vector2 b, float t) { return a * (1.f - t) + b * t; }
    // The curve from start to end through the two fixed control points below the board, which
    // swing the item to the side it comes from.
    static std::vector<platform::Vector2> CurvePoints(platform::Vector2 start, platform::Vector2 end);

private:
    platform::Routine NormalItemDropingBezier();
    platform::Routine OscillateItemDropingBezier();
    // Places the object on every point, waiting wait seconds after each.
    platform::Routine Follow(float wait, bool endBeforeLastFrame);
    platform::Routine GoldPath(platform::Vector2 start, platform::Vector2 target);
};
