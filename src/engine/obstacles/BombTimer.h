#pragma once
// A time bomb's countdown label: the moves left as a number on the block, on the pooled
// "TimeBombText" object that the block factory hangs under every new time bomb.
#include "board/BoardPresentation.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

class BombTimer : public platform::Component, public IBombTimerLabel {
public:
    static constexpr const char* kTemplate = "TimeBombText";
    static constexpr int kBoardOrder = 402;
    static constexpr int kLiftedOrder = 1402;

    int Turn = 0;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    platform::Ref<platform::GameObject> BombObj;
    platform::Ref<platform::TextMesh> TurnText;

    void SetTurn(int turns) override;
    void SetHighlight(bool on) override;
    // Ends the outline of the number.
    void Clear() override;
    // Remembers the block and becomes its child.
    void Init(platform::GameObject& block);
};
