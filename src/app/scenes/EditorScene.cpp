// The level editor: one screen of the level's cells drawn with the game's own pictures, painted
// with the mouse, and the palette and stage panels beside it.
#include <string>

#include "app/templates/EditorPanelTemplates.h"
#include "app/templates/EditorTestTemplates.h"
#include "app/scenes/Scenes.h"
#include "app/scenes/SpriteTables.h"
#include "app/GearPainter.h"
#include "app/templates/BigObjectTemplates.h"
#include "app/templates/UiBuilders.h"
#include "board/DataContainer.h"
#include "board/SpriteContainer.h"
#include "board/StageManager.h"
#include "board/TabletContainer.h"
#include "common/DynamicObjectPool.h"
#include "editor/EditorAutoLog.h"
#include "editor/EditorEngine.h"
#include "editor/EditorGrid.h"
#include "editor/MapEditor.h"
#include "engine/logic/LogicManager.h"
#include "editor/TextFrame.h"
#include "platform/device/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "services/DontDestroy.h"

namespace scenes {

namespace {

// The camera shows 9 units from top to bottom; the grid stands in the middle of a landscape
// window, between the palette on its left and the stage panels on its right.
constexpr float kEditorCameraSize = 4.5f;
constexpr float kEditorGridX = 0.f;

// The back key ends a running test play; otherwise it closes the editor, asking first about
// unsaved edits (while it asks, the back key answers "stay").
class EditorBackKey : public platform::Component {
public:
    void Update() override {
        if (!platform::Input::GetBackKeyDown()) return;
        MapEditor* editor = MapEditor::GetInstance();
        if (!editor)
            platform::Application::Quit();
        else if (editor->IsTestStart())
            editor->ClickGameTest();
        else if (editor->IsLeaveAsked())
            editor->AnswerLeave(MapEditor::LeaveAnswer::CANCEL);
        else
            editor->QuitEditor();
    }
};

// The cell pictures of the editor, painted by the game's sprite painter.
void FillEditorPictures(EditSpriteContainer& pictures) {
    pictures.list = {{EEditImage::DIRECTION, platform::Sprite("EDIT_DIRECTION")},
                     {EEditImage::TILE_START, platform::Sprite("EDIT_TILE_START")},
                     {EEditImage::TILE_END, platform::Sprite("EDIT_TILE_END")},
                     {EEditImage::TILE_NORMAL, platform::Sprite("EDIT_TILE_NORMAL")},
                     {EEditImage::TILE_LADDER, platform::Sprite("EDIT_TILE_LADDER")},
                     {EEditImage::TILE_EMPTY, platform::Sprite("EDIT_TILE_EMPTY")}};
}

// The palette, the stage panels and the test-play controls, on a canvas laid out for a
// 1920 x 1080 window. The palette and the stage panels go while a test plays.
void AddEditorPanels(MapEditor& editor) {
    platform::GameObject* canvasObject = platform::GameObject::Create("EditorCanvas");
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->referenceResolution = {1920.f, 1080.f};
    canvas->matchWidthOrHeight = 1.f;  // the columns keep their height; a wider window widens the middle
    EditorToggleManager* hub = templates::BuildEditorPanels(canvasObject, editor);
    editor.editUseObjects.emplace_back(&hub->gameObject());
    if (EditorStageFoundationController* stagePanels = hub->StageFoundationController.Get())
        editor.editUseObjects.emplace_back(&stagePanels->gameObject());
    templates::BuildEditorTestPanels(canvasObject, editor);
    // The stage label shares the top band with the save and test buttons: it is drawn over it.
    if (platform::GameObject* label = canvasObject->FindChild("EditorUI")) label->SetAsLastSibling();
    // The frame rate, a development display, under the grid.
    platform::GameObject* rate = templates::ui::Rect("FrameRate", canvasObject, {0.5f, 0.f}, {0.f, 90.f}, {120.f, 32.f});
    rate->AddComponent<TextFrame>()->_frameText = templates::ui::AddText(*rate, "", 24);
}

// The turn engine, the board and its effects for test play, as a stage has them; the editor's
// test button starts the turn loop (there is no PlayManager).
void AddTestPlay(DynamicObjectPool& pool) {
    platform::GameObject::Create("LogicManager")->AddComponent<LogicManager>();
    const BlockRules rules = BuildBlockRules();
    BuildSound();
    platform::GameObject* board = BuildStageBoard(*rules.animation, *rules.blocks);
    AddStageTemplates(pool, board);
}

}  // namespace

void BuildEditorScene(platform::Scene& /*scene*/) {
    // The level tables normally live on from the start-up loader; the editor loads them itself.
    if (!DataContainer::GetInstance()) {
        platform::GameObject* tables = platform::GameObject::Create("DataContainer");
        tables->AddComponent<DontDestroy>();
        tables->AddComponent<DataContainer>();
    }
    platform::GameObject* camera = platform::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform().localPosition = {0.f, 0.f, -10.f};
    camera->AddComponent<platform::Camera>()->orthographicSize = kEditorCameraSize;
    camera->AddComponent<EditorBackKey>();

    auto* sprites = platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
    FillSpriteContainer(*sprites);
    platform::GameObject* start = platform::GameObject::Create("EditorEngine");
    start->AddComponent<StageManager>();
    AddTestPlay(*start->AddComponent<DynamicObjectPool>());

    platform::GameObject* root = platform::GameObject::Create("MapEditor");
    auto* editor = root->AddComponent<MapEditor>();
    auto* tablets = root->AddComponent<TabletContainer>();
    root->AddComponent<EditorAutoLog>();
    tablets->size.assign(TabletShapes().begin(), TabletShapes().end());
    for (std::size_t kind = 0; kind < tablets->size.size(); ++kind)
        tablets->sprites.push_back(
            templates::TabletSprite(static_cast<int>(kind), tablets->size[kind].width, tablets->size[kind].height));
    editor->tabletContainer = tablets;
    start->AddComponent<EditorEngine>()->editor = editor;

    platform::GameObject* gridObject = platform::GameObject::Create("EditorGrid");
    gridObject->transform().localPosition = {kEditorGridX, 0.f, 0.f};
    auto* pictures = gridObject->AddComponent<EditSpriteContainer>();
    FillEditorPictures(*pictures);
    auto* grid = gridObject->AddComponent<EditorGrid>();
    grid->editor = editor;
    grid->pictures = pictures;
    grid->sprites = sprites;
    grid->bigSprites = {{EID::BIG_SIDE, platform::Sprite("BIG_SIDE_NONE_1", {2.f, 2.f})},
                        {EID::BIG_SIDE_COLOR, platform::Sprite("BIG_SIDE_COLOR_NONE_1", {2.f, 2.f})},
                        {EID::BIG_SIDE_DIRECTION, platform::Sprite("BIG_SIDE_DIRECTION_NONE_1", {2.f, 2.f})},
                        {EID::GEAR, platform::Sprite(art::kGearRingSprite, {2.4f, 2.4f})}};
    grid->BuildCells();
    editor->editUseObjects.emplace_back(gridObject);

    AddEditorPanels(*editor);
}

}  // namespace scenes
