/*
 * Supplies the builders that the engine runs to assemble a lightning line, the bomb's looping
 * effect and the burst at a line's end. The material and the effect's controller are
 * function-local statics: made on first use, then shared by every object built afterwards. Draw
 * order hangs on one base constant, with the glow one below it, the lines and the bomb on it, a
 * line's core one above and the arrival burst two above.
 */
#include "app/templates/LightningTemplates.h"

#include <memory>

#include "board/LightningEffects.h"
#include "ingame/AnimEventListener.h"
#include "ingame/Highlight.h"
#include "ingame/ParticleManager.h"
#include "ingame/effects/LightningLine.h"
#include "ingame/effects/LineRendererManager.h"
#include "ingame/effects/RainbowEffects.h"
#include "platform/animation/Animator.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"

using platform::AnimatorController;
using platform::Clip;
using platform::Color;
using platform::GameObject;
using platform::KeyScale;

namespace templates {

namespace {

constexpr int kLightningOrder = 520;  // above the blocks and the pop particles
constexpr float kEndClipLength = 0.3f;

// The lines and the bomb's effect share one material, so the effect's scroll moves every line.
std::shared_ptr<platform::Material> LightningMaterial() {
    // Lines built at different times must all point at this one object; a material made per line
    // would not follow the effect's scroll.
    static const auto material = [] {
        auto m = std::make_shared<platform::Material>();
        m->name = "RainbowLightning";
        return m;
    }();
    return material;
}

// Equal start and end widths keep the line from tapering, and two positions make it one straight
// segment to begin with.
platform::LineRenderer* AddLine(GameObject& object, float width, int order) {
    auto* line = object.AddComponent<platform::LineRenderer>();
    line->startWidth = width;
    line->endWidth = width;
    line->sortingOrder = order;
    line->material = LightningMaterial();
    line->SetPositionCount(2);
    return line;
}

// The bomb's effect loops (its entry shakes the board) until "End", whose clip gives it back.
std::shared_ptr<const AnimatorController> RainbowAnimController() {
    static const auto controller = [] {
        AnimatorController c;
        c.Trigger("End");
        // The last key repeats the first scale of 1, so the loop restarts without a jump.
        c.State("Rainbow", Clip("RainbowAnim", 0.6f)
                               .Loop()
                               .Key(0.f, KeyScale(1.f))
                               .Key(0.3f, KeyScale(1.15f))
                               .Key(0.6f, KeyScale(1.f)))
            .AddBehaviour<NormalRainbowControll>();
        // The event shares its time with the last key, so the object is switched off when it has
        // already shrunk to nothing. Moving kEndClipLength moves both.
        c.State("End", Clip("RainbowAnim_End", kEndClipLength)
                           .Key(0.f, KeyScale(1.f))
                           .Key(kEndClipLength, KeyScale(0.f))
                           .Event(kEndClipLength, "SetActiveFalse"));
        c.Transition("Rainbow", "End").If("End");
        return std::move(c).Build();
    }();
    return controller;
}

void BuildRainbowLine(GameObject& object) {
    auto* lightning = object.AddComponent<LightningLine>();
    lightning->mLineRenderer = AddLine(object, 0.12f, kLightningOrder);
    lightning->mLineRenderer.Get()->colorGradient.SetKeys(
        {{Color(1.f, 0.4f, 0.9f), 0.f}, {Color(0.5f, 0.8f, 1.f), 0.5f}, {Color(1.f, 0.95f, 0.5f), 1.f}},
        {{1.f, 0.f}, {1.f, 1.f}});
    // A thinner line one order higher, so it lies over the middle of the coloured one: with both
    // on the same points, 0.05 against 0.12 leaves 0.035 of the gradient showing on each side.
    GameObject* core = GameObject::Create("Core", &object);
    lightning->mLineRenderer_Child = AddLine(*core, 0.05f, kLightningOrder + 1);
    // The line knows its burst by name only, so this constant must be the one that
    // BuildArrivalParticle is registered under.
    lightning->rainbowParticle = kRainbowLineParticle;
}

void BuildRainbowAnim(GameObject& object) {
    auto* sprite = object.AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprite("Effect_RainbowAnim");
    sprite->sortingOrder = kLightningOrder;
    // The first child stays when the effect tidies up its children.
    auto* glow = GameObject::Create("Glow", &object)->AddComponent<platform::SpriteRenderer>();
    glow->sprite = platform::Sprite("Effect_RainbowAnimGlow");
    glow->sortingOrder = kLightningOrder - 1;
    object.AddComponent<LineRendererManager>()->LightningMat = {LightningMaterial()};
    object.AddComponent<Highlight>()->targetRenderers = {sprite, glow};
    object.AddComponent<AnimEventListener>();
    object.AddComponent<platform::Animator>()->SetController(RainbowAnimController());
}

void BuildArrivalParticle(GameObject& object) {
    auto* sprite = object.AddComponent<platform::SpriteRenderer>();
    sprite->sprite = platform::Sprite("Effect_RainbowLightningHit");
    sprite->sortingOrder = kLightningOrder + 2;
    // The system's duration, the particles' lifetime and the unit's timer are all 0.4; change them
    // together, or the object and its particles no longer end in step.
    auto* burst = object.AddComponent<platform::ParticleSystem>();
    burst->duration = 0.4f;
    burst->startLifetime = 0.4f;
    burst->emissionCount = 8;
    object.AddComponent<ParticleUnit>()->Timer = 0.4f;
}

}  // namespace

// This list carries names without builders, so a name added here also needs its registration
// below. It is static because callers receive a reference.
const std::vector<std::string>& LightningTemplateNames() {
    static const std::vector<std::string> names = {kRainbowLineTemplate, kRainbowAnimTemplate};
    return names;
}

void RegisterLightningTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kRainbowLineTemplate, BuildRainbowLine);
    engine.RegisterTemplate(kRainbowAnimTemplate, BuildRainbowAnim);
    engine.RegisterTemplate(kRainbowLineParticle, BuildArrivalParticle);
}

}  // namespace templates
