#pragma once
// The colour bomb's own effect object ("RainbowAnim"): it follows the bomb while the lightning
// runs and scrolls the lightning materials that the lines share.
#include <memory>
#include <vector>

#include "board/LightningEffects.h"
#include "platform/render/Renderer.h"
#include "platform/routines/Routine.h"

class LineRendererManager : public platform::Component, public IRainbowAnim {
public:
    float DelayTime = 0.07f;  // between two offset steps
    std::vector<std::shared_ptr<platform::Material>> LightningMat;
    platform::Ref<platform::GameObject> ParentsTransform;  // followed every frame; none: stays put

    // One offset step raises a material's vertical texture offset by this, wrapping to 0 at 1.
    static constexpr float kOffsetStep = 0.167f;

    // Plays the rainbow sound and starts scrolling the materials.
    void Start() override;
    void Update() override;
    void SetParentsTransform(platform::Transform* parent) override;
    // Destroys every child but the first and puts the materials' offsets back to zero.
    void DestroyChild();
    void OnDestroy() override;

private:
    // One step of the scroll over every material.
    void StepOffsets();
    platform::Routine ScrollOffsets();
};
