/*
 * Assembles the world map's pieces from UI parts and registers each builder under its name
 * constant. The stage button carries the behaviour: its builder hands images, texts and colour
 * lists to a StageButton component and sends clicks to it. The decoration and the reward box are
 * just a sized rectangle with a picture.
 */
#include "app/templates/MapTemplates.h"

#include "app/templates/UiBuilders.h"
#include "meta/StageButton.h"

using platform::Color;
using platform::GameObject;

namespace templates {

namespace {

// A stage plate with its number (and a shadow under it), the stars below and the mission icon
// at its lower left.
void BuildStageButton(GameObject& root) {
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->sizeDelta = {kStageButtonSize, kStageButtonSize};
    auto* button = root.AddComponent<StageButton>();
    button->buttonImage = ui::AddImage(root, "Map_Stage_Future", true);
    auto* click = root.AddComponent<platform::Button>();
    // The captured pointer belongs to a component on the same object as the Button that raises the
    // click, and the listener is tied to that object too.
    click->onClick.AddListener(&root, [button] { button->StageStart(); });

    // Made before the number so that it lies beneath it; the offset of 3 right and 3 down lets its
    // edge show.
    GameObject* shadow = ui::Rect("Shadow", &root, {0.5f, 0.5f}, {3.f, -3.f}, {kStageButtonSize, 90.f});
    button->stageNumberShadow = ui::AddText(*shadow, "0", 52);
    GameObject* number = ui::Rect("Number", &root, {0.5f, 0.5f}, {0.f, 0.f}, {kStageButtonSize, 90.f});
    button->stageNumberText = ui::AddText(*number, "0", 52);

    GameObject* stars = ui::Rect("Stars", &root, {0.5f, 0.f}, {0.f, -8.f}, {150.f, 50.f});
    button->_childStars = ui::AddImage(*stars, "Map_Stars_1");
    // The stars are hidden by switching off their object, the mission icon further down by
    // disabling just its image. Code that shows them has to undo the matching switch.
    stars->SetActive(false);
    GameObject* mission = ui::Rect("Mission", &root, {0.f, 0.f}, {22.f, 30.f}, {64.f, 64.f});
    button->_childMission = ui::AddImage(*mission, "");
    button->_childMission->SetEnabled(false);

    // The three lists share one layout, in which the second entry is the third one's colour at 0.8
    // alpha. Keep the positions the same in all of them.
    button->beforeTextColorList = {Color::White(), {0.10f, 0.20f, 0.45f, 0.8f}, {0.10f, 0.20f, 0.45f, 1.f}};
    button->nowTextColorList = {Color::White(), {0.55f, 0.25f, 0.05f, 0.8f}, {0.55f, 0.25f, 0.05f, 1.f}};
    button->futureTextColorList = {{0.92f, 0.92f, 0.95f, 1.f}, {0.25f, 0.25f, 0.30f, 0.8f}, {0.25f, 0.25f, 0.30f, 1.f}};
}

// A decoration: its picture is a child, so the row can swap it.
void BuildDecoration(GameObject& root) {
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->sizeDelta = {150.f, 150.f};
    ui::AddImage(*ui::Stretch("Image", &root), "Map_Deco_0");
}

// Here the picture sits on the root itself, not on a child as with the decoration.
void BuildRewardBox(GameObject& root) {
    auto* rt = root.AddComponent<platform::RectTransform>();
    rt->sizeDelta = {70.f, 70.f};
    ui::AddImage(root, "Map_RewardBox");
}

}  // namespace

void RegisterMapTemplates(platform::Engine& engine) {
    engine.RegisterTemplate(kStageButtonTemplate, BuildStageButton);
    engine.RegisterTemplate(kDecorationTemplate, BuildDecoration);
    engine.RegisterTemplate(kRewardBoxTemplate, BuildRewardBox);
}

}  // namespace templates
