#pragma once
// The tutorial's lift of board objects above its dark layer.
#include <vector>

#include "board/BoardPresentation.h"
#include "common/Enums.h"
#include "platform/render/Renderer.h"

// Lifts several renderers of one board object, each keeping its order relative to the others.
class Highlight : public platform::Component, public IHighlight {
public:
    static constexpr int kLiftedLayer = 5;
    static constexpr int kBoardLayer = 0;

    std::vector<platform::Ref<platform::SpriteRenderer>> targetRenderers;
    EDepth depth = EDepth::NORMAL;
    // The renderers' own sorting orders, remembered once by Init.
    std::vector<int> correctList;

    void Init() override;
    // Renderers that are gone, or were added after Init, are left alone.
    void SetHighlight(bool on) override;
};

// The separate picture object of a rhombus or colour bomb.
class DummyObject : public platform::Component, public IBlockDummy {
public:
    static constexpr int kLiftedOrder = 1400;
    static constexpr int kBoardOrder = 400;

    platform::Ref<platform::SpriteRenderer> dummyRenderer;

    void Start() override;
    void SetHighlight(bool on) override;
    void Clear() override;
};
