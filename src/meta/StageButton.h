#pragma once
// One stage button of the world map: the stage number, a picture for cleared, current or future,
// the stars earned, the icon of the stage's first mission, a reward box on every fifteenth stage
// not yet cleared, and on the player's next stage the highlight. Its row gives it its look. A
// press starts the stage through the popup hub's loading overlay. The same component is the
// map's play button (without a stars or a mission image; it always names the next stage).
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

struct TextColorList {
    platform::Color MainColorText = platform::Color::White();
    platform::Color TextShadowColor{0.f, 0.f, 0.f, 0.5f};
    platform::Color TextOutlineColor{0.f, 0.f, 0.f, 1.f};
};

class StageButton : public platform::Component {
public:
    static constexpr const char* kEditorScene = "PC_EditorScene";

    // --- scene values ---
    platform::Ref<platform::Image> buttonImage;
    platform::Ref<platform::Image> _childStars;    // none on the play button
    platform::Ref<platform::Image> _childMission;  // none on the play button
    platform::Ref<platform::Text> stageNumberText;
    platform::Ref<platform::Text> stageNumberShadow;
    platform::Color stageNumberOutline;  // the outline's colour (the window draws no outline)
    TextColorList beforeTextColorList, nowTextColorList, futureTextColorList;

    // --- state ---
    platform::Ref<platform::GameObject> obj_Tint;
    platform::Ref<platform::GameObject> stageRewardBox;

    int getStageNum() const { return _stageNum; }
    // Also writes the number into the text.
    void getStageNum(int value);
    platform::Text* GetText() const { return stageNumberText.Get(); }
    // A star sprite, or none to hide the stars.
    void SetStars(const platform::Sprite& sprite);
    void SetMission(const platform::Sprite& sprite);
    platform::GameObject* SetRewardBox() const { return stageRewardBox.Get(); }
    // Takes a reward box (or none); a box moves onto the button near its top-right corner.
    void SetRewardBox(platform::GameObject* box);
    void SetButtonSprite(const platform::Sprite& sprite);
    void SetInteractable(bool value);
    bool IsPlayButton() const { return !_childStars.Get() || !_childMission.Get(); }

    // The three colours of a cleared (0), the current (1) or a future stage (other values).
    std::vector<platform::Color> GetTextColors(int num) const;
    void ApplyTextColors(int num);

    void Start() override;
    // The press of a map button and of the play button.
    void StageStart();
    void GameSceneStart();
    void EditorSceneStart();

private:
    int _stageNum = 0;
};
