#include "ingame/CameraWork.h"

#include "engine/logic/LogicManager.h"
#include "engine/logic/PopLogic.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/tweens/Tween.h"

using platform::Vector3;

namespace {
constexpr float kReferenceAspect = 0.5622189f;
constexpr float kReferenceSize = 6.67f;
}  // namespace

float CameraWork::OrthographicSizeFor(int screenWidth, int screenHeight) {
    // A screen without height has no aspect; keep the reference size rather than divide by zero.
    if (screenWidth <= 0 || screenHeight <= 0) return kReferenceSize;
    const float aspect = static_cast<float>(screenWidth) / static_cast<float>(screenHeight);
    if (aspect >= kReferenceAspect) return kReferenceSize;
    return kReferenceAspect / aspect * kReferenceSize;
}

// Each stage's camera starts at rest: a move whose tween died with the previous scene must not
// hold the new stage's turn.
void CameraWork::Awake() { IsMoving = false; }

void CameraWork::Start() {
    if (platform::Camera* camera = platform::Camera::main()) {
        camera->orthographicSize = OrthographicSizeFor(platform::Screen::width(), platform::Screen::height());
    }
}

void CameraWork::Move(float x, float y, float duration) {
    IsMoving = true;
    platform::Tweens::NewSequence(&gameObject())
        .Append(platform::Tweens::Move(transform(), Vector3(x, y, -10.f), duration))
        .AppendCallback([] {
            IsMoving = false;
            if (LogicManager* logic = LogicManager::GetInstance()) logic->ChangeLogicState<LogicStates::PopLogic>();
        });
}

void CameraWork::SetPosition(float x, float y) { transform().SetPosition(Vector3(x, y, transform().position().z)); }

void UI_CameraMovning::Update() {
    platform::GameObject* main = _MainCamera_Transform.Get();
    if (!main) return;
    transform().SetPosition(main->transform().position());
    platform::Camera* own = GetComponent<platform::Camera>();
    platform::Camera* mainCamera = main->GetComponent<platform::Camera>();
    if (own && mainCamera) own->orthographicSize = mainCamera->orthographicSize;
}
