#pragma once
// An outline around a world text, drawn as eight copies of the text offset by a few screen
// pixels in the eight directions and coloured with the outline colour.
#include "board/BoardPresentation.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

class TextOutline : public platform::Component, public ITextOutline {
public:
    static constexpr int kCopies = 8;

    float pixelSize = 1.f;  // the outline's width in screen pixels
    platform::Color outlineColor{0.f, 0.f, 0.f, 1.f};
    // Doubles the width on screens wider or taller than doubleResolution pixels.
    bool resolutionDependant = false;
    int doubleResolution = 1024;
    int correctionValue = 0;  // added to the copies' sorting order
    platform::Ref<platform::TextMesh> textMesh;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    bool isDead = false;

    void Start() override;
    void LateUpdate() override;
    void SetCorrectionValue(int value) override { correctionValue = value; }
    void Dead() override;

    // Screen-pixel offset of copy i (0 up, then clockwise).
    static platform::Vector2 CopyOffset(int index);
    // The width the copies are drawn at on a screen of that size.
    float OutlineWidth(int screenWidth, int screenHeight) const;

private:
    int SortingOrder() const { return correctionValue + 401; }
};
