#include "app/templates/EditorTestTemplates.h"

#include <string>

#include "app/templates/UiBuilders.h"
#include "editor/MapEditor.h"

namespace templates {

namespace {

using platform::Color;
using platform::GameObject;

const Color kBand{0.13f, 0.11f, 0.20f, 0.9f};
const Color kButton{0.36f, 0.55f, 0.85f, 1.f};
const Color kTestButton{0.30f, 0.68f, 0.40f, 1.f};
const Color kPanelBack{0.08f, 0.07f, 0.13f, 0.94f};

GameObject* TextButton(const std::string& name, GameObject* parent, const std::string& label, platform::Vector2 at,
                       platform::Vector2 size, Color color, void (MapEditor::*action)(), MapEditor& editor) {
    GameObject* object = ui::Rect(name, parent, {0.5f, 0.5f}, at, size);
    auto* image = object->AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = true;
    ui::AddText(*ui::Stretch("Text", object), label, 24);
    platform::Ref<MapEditor> target = &editor;
    object->AddComponent<platform::Button>()->onClick.AddListener([target, action] {
        if (MapEditor* e = target.Get()) (e->*action)();
    });
    return object;
}

// A result panel over the grid: a title and a line under it; hidden until a test ends so.
GameObject* ResultPanel(const std::string& name, GameObject* canvasRoot, const std::string& title, Color titleColor,
                        const std::string& line) {
    GameObject* panel = ui::Rect(name, canvasRoot, {0.5f, 0.5f}, {0.f, 0.f}, {760.f, 260.f});
    panel->AddComponent<platform::Image>()->color = kPanelBack;
    platform::Text* heading =
        ui::AddText(*ui::Rect("Title", panel, {0.5f, 1.f}, {0.f, -85.f}, {720.f, 90.f}), title, 56);
    heading->color = titleColor;
    ui::AddText(*ui::Rect("Line", panel, {0.5f, 0.f}, {0.f, 80.f}, {720.f, 90.f}), line, 24);
    panel->SetActive(false);
    return panel;
}

}  // namespace

EditorTestPanels* BuildEditorTestPanels(GameObject* canvasRoot, MapEditor& editor) {
    // The band above the grid, between the palette and the stage panels.
    GameObject* band = ui::Rect("EditorTestControls", canvasRoot, {0.5f, 1.f}, {0.f, -40.f}, {980.f, 72.f});
    band->AddComponent<platform::Image>()->color = kBand;
    auto* panels = band->AddComponent<EditorTestPanels>();

    panels->_saveButtonObject =
        TextButton("SaveButton", band, "SAVE", {-400.f, 0.f}, {160.f, 56.f}, kButton, &MapEditor::SaveData, editor);
    panels->_testButtonObject = TextButton("TestButton", band, "TEST PLAY", {-180.f, 0.f}, {250.f, 56.f}, kTestButton,
                                           &MapEditor::ClickGameTest, editor);
    panels->_editorButonObject = TextButton("EditButton", band, "BACK TO EDITING", {-180.f, 0.f}, {250.f, 56.f},
                                            kButton, &MapEditor::ClickGameTest, editor);
    GameObject* status = ui::Rect("TestStatus", band, {0.5f, 0.5f}, {200.f, 0.f}, {500.f, 56.f});
    panels->testStatusText = ui::AddText(*status, "", 26);
    panels->_testStatusObject = status;

    // The outcome of the last save (or of a test that could not start), under the grid.
    GameObject* line = ui::Rect("EditorMessage", canvasRoot, {0.5f, 0.f}, {0.f, 40.f}, {980.f, 60.f});
    panels->messageText = ui::AddText(*line, "", 22);

    panels->victoryPopup = ResultPanel("EditorVictoryPanel", canvasRoot, "STAGE CLEAR", {1.f, 0.85f, 0.25f, 1.f},
                                       "Every mission is done.");
    panels->failPopup = ResultPanel("EditorFailPanel", canvasRoot, "STAGE FAILED", {1.f, 0.45f, 0.4f, 1.f},
                                    "No moves left, or no shuffle could find a move.");
    panels->SetTesting(false);
    editor.testPanels = panels;
    return panels;
}

}  // namespace templates
