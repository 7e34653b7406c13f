#pragma once
// The game scene's board camera: sized for the screen's aspect when the scene starts, moved
// between the screens of a multi-screen stage. While it moves the turn engine holds, and every
// finished move hands the turn to the pop state.
#include "board/BoardPresentation.h"
#include "platform/objects/GameObject.h"

class CameraWork : public platform::Component, public IBoardCamera {
public:
    // Scene value; nothing here reads it.
    platform::Ref<platform::GameObject> cameraTransform;

    // From the start of a move until its tween ends. A move whose tween is killed leaves it set.
    static inline bool IsMoving = false;

    // The board's width fits a 0.5622189 (about 9:16) screen at size 6.67; taller screens show
    // more above and below so that the width stays the same.
    static float OrthographicSizeFor(int screenWidth, int screenHeight);

    void Awake() override;
    void Start() override;
    void Move(float x, float y, float duration) override;
    void SetPosition(float x, float y) override;
    bool IsCameraMoving() const override { return IsMoving; }
};

// Keeps a second camera (the interface's) on the main camera's position and size.
class UI_CameraMovning : public platform::Component {
public:
    platform::Ref<platform::GameObject> _MainCamera_Transform;

    void Update() override;
};
