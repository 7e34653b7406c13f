#pragma once
// The HUD's small companions: the floating score number over a cell, and the pair of sound
// toggles with their icons.
#include <vector>

#include "board/BoardPresentation.h"
#include "common/Enums.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

class GameTile;

// The floating score of the pooled object "ScoreText": it rises from its cell, fades and is gone
// after movingTime.
class ScoreMovement : public platform::Component, public IScoreText {
public:
    static constexpr const char* kTemplateName = "ScoreText";

    float movingTime = 0.5f;
    EDirection movingDirection = EDirection::UP;  // not used: the number always rises
    float _preSpeed = 1.f;
    float heightValue = 10.f;
    platform::Ref<platform::RectTransform> _rectTransform;
    platform::Ref<platform::Text> _score;
    float _preTime = 0.f;
    bool _isMoving = false;

    void Awake() override;
    void Setting(GameTile* cell, EDirection direction, int score, EColor color) override;
    void FixedUpdate() override;

    // The colour of a score by the colour of the block that scored it.
    static platform::Color ScoreColor(EColor color);

private:
    platform::Vector2 baseAnchoredPosition_;
};

struct ToggleInfo {
    platform::Ref<platform::Toggle> _toggle;
    // Entry 0 the "on" icon, entry 1 the "off" icon.
    std::vector<platform::Sprite> _Images;
};

// Entry 0 of Toggles switches the sound effects, entry 1 the music.
class ToggleManager : public platform::Component {
public:
    std::vector<ToggleInfo> Toggles;

    // Bound to the toggles' change events.
    void ToggleVlaueChange(platform::Toggle* toggle);
    void VolumChange(platform::Toggle* toggle);
};
