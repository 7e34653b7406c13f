/*
 * Draws an outline by keeping eight copies of a text around it. Start creates the copies as
 * children, and LateUpdate then copies the text's content and style to them each frame and places
 * them by a pixel offset. LateUpdate finds the copies by child index, so they have to stay the
 * first children of the object. Dead stops the updates and removes the copies together with this
 * component.
 */
#include "ingame/TextOutline.h"

#include <algorithm>
#include <array>
#include <memory>

#include "platform/device/Screen.h"
#include "platform/render/Camera.h"

using platform::GameObject;
using platform::Vector2;
using platform::Vector3;

namespace {
// The diagonal offsets are not normalised, so those copies sit about 1.41 times as far out as the
// straight ones.
constexpr std::array<Vector2, TextOutline::kCopies> kOffsets = {
    Vector2{0.f, 1.f},  Vector2{1.f, 1.f},   Vector2{1.f, 0.f},  Vector2{1.f, -1.f},
    Vector2{0.f, -1.f}, Vector2{-1.f, -1.f}, Vector2{-1.f, 0.f}, Vector2{-1.f, 1.f},
};
}  // namespace

Vector2 TextOutline::CopyOffset(int index) {
    if (index < 0 || index >= kCopies) return {};
    return kOffsets[static_cast<std::size_t>(index)];
}

float TextOutline::OutlineWidth(int screenWidth, int screenHeight) const {
    // The comparison is strict: with a limit of 1024, a 1024 by 768 screen keeps the plain width
    // and a 1920 by 1080 one doubles it, provided resolutionDependant is set.
    const bool large = screenWidth > doubleResolution || screenHeight > doubleResolution;
    return resolutionDependant && large ? pixelSize * 2.f : pixelSize;
}

void TextOutline::Start() {
    isDead = false;
    textMesh = GetComponent<platform::TextMesh>();
    meshRenderer = GetComponent<platform::MeshRenderer>();
    const platform::MeshRenderer* source = meshRenderer.Get();
    for (int i = 0; i < kCopies; ++i) {
        GameObject* copy = GameObject::Create("outline", &gameObject());
        copy->transform().localScale = Vector3::One();
        copy->AddComponent<platform::TextMesh>();
        auto* renderer = copy->AddComponent<platform::MeshRenderer>();
        if (source) {
            // Each copy gets a material of its own, so recolouring one leaves the text alone.
            if (source->material) renderer->material = std::make_shared<platform::Material>(*source->material);
            renderer->sortingLayerName = source->sortingLayerName;
            renderer->maskInteraction = source->maskInteraction;
        }
        // Material and mask interaction are copied only here; a later change to them on the text
        // does not reach the copies.
        renderer->sortingOrder = SortingOrder();
    }
}

void TextOutline::LateUpdate() {
    if (isDead) return;
    platform::Camera* camera = platform::Camera::main();
    const platform::TextMesh* text = textMesh.Get();
    if (!camera || !text) return;
    const Vector2 screen(static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    // The offset is added in screen space and converted back, so the outline keeps its pixel width
    // whatever the camera's zoom. The point's depth is carried along unchanged.
    const Vector3 screenPoint = camera->WorldToScreenPoint(transform().position(), screen);
    platform::Color color = outlineColor;
    // The text's alpha is squared and replaces the alpha of outlineColor: a text at 0.5 gets
    // copies at 0.25, so the outline fades ahead of the text.
    color.a = text->color.a * text->color.a;
    const float width = OutlineWidth(platform::Screen::width(), platform::Screen::height());
    const platform::MeshRenderer* source = meshRenderer.Get();
    // Only the eight copies made at start are placed; anything else hung under the text is not ours.
    const std::size_t copies = std::min<std::size_t>(gameObject().childCount(), kCopies);
    for (std::size_t i = 0; i < copies; ++i) {
        GameObject* child = gameObject().GetChild(i);
        if (auto* copy = child->GetComponent<platform::TextMesh>()) {
            copy->color = color;
            copy->text = text->text;
            copy->alignment = text->alignment;
            copy->anchor = text->anchor;
            copy->characterSize = text->characterSize;
            copy->font = text->font;
            copy->fontSize = text->fontSize;
            copy->fontStyle = text->fontStyle;
            copy->richText = text->richText;
            copy->tabSize = text->tabSize;
            copy->lineSpacing = text->lineSpacing;
            copy->offsetZ = text->offsetZ;
        }
        const Vector2 offset = kOffsets[i] * width;
        child->transform().SetPosition(
            camera->ScreenToWorldPoint(screenPoint + Vector3(offset.x, offset.y, 0.f), screen));
        if (auto* renderer = child->GetComponent<platform::MeshRenderer>()) {
            if (source) renderer->sortingLayerName = source->sortingLayerName;
            // Set every frame, so a new correction value takes effect at the next LateUpdate.
            renderer->sortingOrder = SortingOrder();
        }
    }
}

void TextOutline::Dead() {
    // Set first, so that a LateUpdate still to come returns before it touches the copies.
    isDead = true;
    for (const auto& child : gameObject().children()) platform::Destroy(child.get());
    platform::Destroy(this);
}
