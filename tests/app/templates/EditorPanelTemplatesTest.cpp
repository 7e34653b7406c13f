// The editor's palette and stage panels on a 1920 x 1080 desktop window, worked with the pointer
// and the keyboard: palette entries hand their choice to the editor, the fields change what the
// panels hold, and a level read by the editor fills the panels. With FIZZLE_SCREEN_DIR set the
// panels are also drawn there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/SpritePainter.h"
#include "app/templates/EditorPanelTemplates.h"
#include "board/DataContainer.h"
#include "board/SpecialTileItemList.h"
#include "board/StageManager.h"
#include "editor/MapEditor.h"
#include "editor/TabletUI.h"
#include "platform/EngineFixture.h"
#include "platform/device/Screen.h"
#include "platform/input/InputSystem.h"
#include "platform/sdl/Png.h"
#include "platform/sdl/SceneDrawer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;

// Two screens side by side, played in row order, with a jam and a red-block mission.
StageMapData TwoScreens() {
    // The values come back in the tests' expectations: four basic blocks give a block count of 4,
    // and map size 21 is read as two screens across and one down.
    StageMapData r;
    r.stageNum = -1;
    r.moveCount = 25;
    r.mapSize = 21;
    r.basicBlocks = {250000, 250001, 250002, 250003};
    r.missions = {100116, 50000};  // 10 JAM, 5 red blocks
    // Two screens of 81 cells each make 162, so the tile list has to grow with the number of
    // screens.
    r.tiles.assign(162, 30);
    // A screen number is its column times ten plus its row: 0 is screen (0, 0) and 10 is screen
    // (1, 0). The position in the list gives the playing order.
    r.multimapOrder = {0, 10};
    return r;
}

// Sets up the loaded tables, a map editor and the panel hub on one canvas, with helpers that act
// as a user would, through pointer and key input. Each helper that sends input also runs a frame,
// so a test can check the result on its next line.
class EditorPanelsTest : public platform::testing::EngineTest {
protected:
    EditorPanelsTest() {
        // The stage number is static and outlives the fixture, and several tests move to another
        // stage. The old value is kept so that the destructor can put it back.
        savedStage_ = StageManager::StageNumber;
        StageManager::StageNumber = -1;
        // The window has the same size as the reference resolution given to the canvas below.
        platform::Screen::SetSize(1920, 1080);
        GameObject* tables = GameObject::Create("DataContainer");
        data = tables->AddComponent<DataContainer>();
        // The obstacle and base map tables are loaded before the editor and the panels are made.
        EXPECT_TRUE(data->LoadObstacleData());
        EXPECT_TRUE(data->LoadBaseMapData());
        editor = GameObject::Create("MapEditor")->AddComponent<MapEditor>();
        GameObject* canvasObject = GameObject::Create("Canvas");
        auto* canvas = canvasObject->AddComponent<platform::Canvas>();
        canvas->referenceResolution = {1920.f, 1080.f};
        hub = templates::BuildEditorPanels(canvasObject, *editor);
        runner.RunFrame();  // the hub starts
    }
    ~EditorPanelsTest() override {
        StageManager::StageNumber = savedStage_;
        // The screen size is global too, so it is set back to portrait for the tests that follow.
        platform::Screen::SetSize(1080, 1920);
    }

    // Passes a level record to the editor the way a test level is passed, then runs a frame so
    // that the panels can follow. The record is copied into a shared object, so the argument may
    // be a temporary.
    void Read(const StageMapData& record) {
        data->LoadTestMapData(std::make_shared<const StageMapData>(record));
        editor->Init();
        runner.RunFrame();
    }
    // Works out where the pointer must go to hit an object: its centre in canvas units, multiplied
    // by the root canvas's scale. An object under no canvas uses a scale of 1.
    static platform::Vector2 Centre(const GameObject& object) {
        const platform::Canvas* canvas = platform::Canvas::Of(object);
        const float scale = canvas ? canvas->rootCanvas()->ScaleFactor(platform::Screen::Size()) : 1.f;
        return platform::PlaceInCanvas(object, platform::CanvasSizeOf(object)).rect.center() * scale;
    }
    // Presses and releases at the object's centre with no frame in between, then runs one frame,
    // so the checks after a tap see the panels one frame later.
    void Tap(const GameObject& object) {
        platform::Input::PointerDown(Centre(object));
        platform::Input::PointerUp(Centre(object));
        runner.RunFrame();
    }
    // An object by name, or by "parent/child" below a named object.
    static const GameObject* Named(const std::string& path) {
        // Only the first slash splits the path: "Canvas/LeaveQuestion" looks up "Canvas" and then
        // its child "LeaveQuestion". With no slash the whole text is the name. A part that is not
        // found gives null, which callers have to check.
        const std::size_t slash = path.find('/');
        const GameObject* object = GameObject::Find(path.substr(0, slash));
        if (object && slash != std::string::npos) object = object->FindChild(path.substr(slash + 1));
        return object;
    }
    // A missing name is a fatal failure, but it ends only this helper. The calling test goes on
    // with its next line.
    void Tap(const std::string& name) {
        const GameObject* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        Tap(*object);
    }
    // Clicks the field, deletes what it holds, types the text and presses Return.
    void Type(const GameObject& field, const std::string& text) {
        Tap(field);
        if (const auto* input = field.GetComponent<platform::InputField>())
            for (std::size_t i = 0; i < input->text.size(); ++i) platform::Input::KeyDown(platform::Key::Backspace);
        platform::Input::TypeText(text);
        platform::Input::KeyDown(platform::Key::Return);
        runner.RunFrame();
    }
    void Type(const std::string& name, const std::string& text) {
        const GameObject* object = Named(name);
        ASSERT_NE(object, nullptr) << name;
        Type(*object, text);
    }

    // The fixture does not delete these three. They point to components made in the constructor
    // and hold for one test.
    DataContainer* data = nullptr;
    MapEditor* editor = nullptr;
    EditorToggleManager* hub = nullptr;
    // The stage number from before the test, written back by the destructor.
    int savedStage_ = 0;
};

// One palette choice and what the editor must hold after it. The mode decides which expectations
// count: id, colour and hit points for OBJECT, value for TILE and GRAVITY. The rows below are
// filled by position, so the order of the fields matters.
struct ChoiceCase {
    const char* name;
    const char* entry;   // the palette entry tapped
    int hpSlot;          // then this hit-point slot (-1: none)
    int colourSlot;      // then this colour slot (-1: none)
    EEditorMode mode;
    EID id;              // for objects
    EColor color;        // for objects
    int hp;              // for objects
    int value;           // the direction or the cell kind
};

// Slots count from 0, so slot 2 on the oak means three hit points. The colour slots do not always
// mean a colour: on the relic entry slot 2 picks the third relic kind, on the barricade it is a
// side stored in the colour, and under Gravity slot 1 means LEFT. With no slot tapped an entry
// keeps its own start value, such as 2 hit points for DOUBLE.
const ChoiceCase kChoices[] = {
    {"PlainBlockInBlue", "Object_NORMAL", -1, 3, EEditorMode::OBJECT, EID::NORMAL, EColor::BLUE, 1, 0},
    {"OakWithThreeHitPoints", "Object_OAK", 2, -1, EEditorMode::OBJECT, EID::OAK, EColor::NONE, 3, 0},
    {"DoubleStartsAtTwo", "Object_DOUBLE", -1, -1, EEditorMode::OBJECT, EID::DOUBLE, EColor::NONE, 2, 0},
    {"BarricadeRightSide", "Object_BARRICADE", -1, 2, EEditorMode::OBJECT, EID::BARRICADE, static_cast<EColor>(2), 1,
     0},
    {"ThirdDropRelic", "Object_DROP_RELIC1", -1, 2, EEditorMode::OBJECT, EID::DROP_RELIC3, EColor::RED, 1, 0},
    {"YellowTimeBomb", "Object_TIMEBOMB_ICE", -1, 1, EEditorMode::OBJECT, EID::TIMEBOMB_ICE, EColor::YELLOW, 1, 0},
    {"LadderCell", "Tile_4", -1, -1, EEditorMode::TILE, EID::NONE, EColor::NONE, 0,
     static_cast<int>(ETileKind::LADDER)},
    {"GravityDown", "Gravity", -1, -1, EEditorMode::GRAVITY, EID::NONE, EColor::NONE, 0,
     static_cast<int>(EDirection::DOWN)},
    {"GravityLeft", "Gravity", -1, 1, EEditorMode::GRAVITY, EID::NONE, EColor::NONE, 0,
     static_cast<int>(EDirection::LEFT)},
};

class EditorPaletteChoiceTest : public EditorPanelsTest, public ::testing::WithParamInterface<ChoiceCase> {};

// The entry is tapped before its slots, because what a slot means depends on the entry chosen.
TEST_P(EditorPaletteChoiceTest, TappingAnEntryAndItsSlotsHandsTheChoiceToTheEditor) {
    const ChoiceCase& c = GetParam();
    Tap(c.entry);
    if (c.hpSlot >= 0) Tap("HitPoints_" + std::to_string(c.hpSlot));
    if (c.colourSlot >= 0) Tap("Colours_" + std::to_string(c.colourSlot));
    EXPECT_EQ(editor->Mode(), c.mode);
    // Only the values that belong to the mode are compared, so the NONE and 0 fillers in the tile
    // and gravity rows are not checked.
    switch (c.mode) {
        case EEditorMode::OBJECT:
            EXPECT_EQ(editor->PreID(), c.id);
            EXPECT_EQ(editor->PreColor(), c.color);
            EXPECT_EQ(editor->Hp(), c.hp);
            break;
        case EEditorMode::TILE:
            EXPECT_EQ(static_cast<int>(editor->TileKind()), c.value);
            break;
        case EEditorMode::GRAVITY:
            EXPECT_EQ(static_cast<int>(editor->DropDirection()), c.value);
            break;
        default:
            break;
    }
}

// The row's name becomes part of the test's name, so it must be unique and hold no spaces or
// punctuation.
INSTANTIATE_TEST_SUITE_P(Entries, EditorPaletteChoiceTest, ::testing::ValuesIn(kChoices),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorPanelsTest, OnlyTheChoicesThatNeedThemShowTheTimerAndTheAddToSpawnButton) {
    Tap("Object_TIMEBOMB_LAVA");
    EXPECT_TRUE(hub->_etcChangeObj->activeSelf());
    EXPECT_TRUE(hub->_stageBlockAddBtn->activeSelf());
    Type("EtcValue", "7");
    EXPECT_EQ(editor->EtcValue(), 7);
    Tap("Object_JAM");
    EXPECT_FALSE(hub->_etcChangeObj->activeSelf());
    EXPECT_FALSE(hub->_stageBlockAddBtn->activeSelf());
    // A special tile's hit points give its value.
    Tap("Object_SPECIAL_TILE");
    // The 7 typed for the time bomb does not carry over to this choice.
    EXPECT_EQ(editor->EtcValue(), 0);
}

TEST_F(EditorPanelsTest, TheRailPanelHandsTheRailToolWithItsKindTrackAndStepsOrARailCover) {
    EditorRailItemController& rails = *hub->RailItemController;
    EXPECT_FALSE(rails._activeObj->activeSelf());
    Tap("Object_RAIL");
    // Fatal, because the taps that follow need the panel to be open.
    ASSERT_TRUE(rails._activeObj->activeSelf());
    Tap("RailKind_3");
    Type("RailPower", "4");
    Tap("RailTrack_3");
    EXPECT_EQ(editor->PreID(), EID::RAIL);
    ASSERT_TRUE(editor->PreRailProperty().has_value());
    // The 4 is the typed power, false means that removal is not chosen, and the two threes are the
    // tapped kind and track.
    EXPECT_EQ(*editor->PreRailProperty(), (RailProperty{4, false, 3, 3}));
    EXPECT_EQ(rails._RailImages.front()->color, (platform::Color{0.f, 1.f, 0.f, 0.5f})) << "tinted by the track";
    Tap("RailRemove");
    // Removal is a flag on the same rail property, so the property must still be there after the
    // tap.
    EXPECT_TRUE(editor->PreRailProperty()->isRemove);
    // An order of 9 gets a tint with an alpha of 0, which leaves nothing to see.
    EXPECT_EQ(EditorRailItemController::OrderTint(9).a, 0.f);

    // A cover is an ordinary object.
    Tap("RailKind_47");
    EXPECT_EQ(editor->PreID(), EID::RAIL_COVER);
    EXPECT_EQ(editor->Hp(), 1);
    EXPECT_EQ(editor->EtcValue(), 0);
    // The rail property is empty again, so having one tells a rail choice from an object choice,
    // even though both come from the same panel.
    EXPECT_FALSE(editor->PreRailProperty().has_value());

    // Closing clears the choice; another object closes the panel too.
    Tap("RailClose");
    EXPECT_FALSE(rails._activeObj->activeSelf());
    EXPECT_EQ(editor->PreID(), EID::NONE);
    Tap("Object_RAIL");
    Tap("Object_OAK");
    EXPECT_FALSE(rails._activeObj->activeSelf());
    EXPECT_FALSE(editor->PreRailProperty().has_value());
}

TEST_F(EditorPanelsTest, TheSpecialTileShowsItsOutcomesWhoseTypedChancesChangeTheTable) {
    // The table exists before the special tile is tapped. Its single list, at index 0, has two
    // outcomes, which become two rows in the same order.
    auto* table = GameObject::Create("SpecialTileItemList")->AddComponent<SpecialTileItemList>();
    table->specialItemLists.resize(1);
    table->specialItemLists[0].specialItemStatuses = {{BlockInfo(EID::OAK, EColor::NONE, 2, 0), 30},
                                                      {BlockInfo(EID::GIFTBOX, EColor::RED, 1, 0), 70}};
    EditorSpecialTileItemController& outcomes = *hub->SpecialTileItemController;
    Tap("Object_SPECIAL_TILE");
    ASSERT_TRUE(hub->_SpecialTileShowRect->activeSelf());
    ASSERT_EQ(outcomes.Rows().size(), 2u);
    EXPECT_EQ(outcomes.Rows()[0]->_perSentField->text, "30");
    EXPECT_EQ(outcomes.Rows()[0]->_itemImage->sprite.name, "OAK_NONE_2");
    EXPECT_EQ(outcomes.Rows()[1]->_perSentField->text, "70");
    // Typing 45 over 30 changes that one entry. The other stays at 70, so the chances are not
    // balanced against each other and now add up to 115.
    Type(outcomes.Rows()[0]->_perSentField->gameObject(), "45");
    EXPECT_EQ(table->specialItemLists[0].specialItemStatuses[0].persent, 45);
    EXPECT_EQ(table->specialItemLists[0].specialItemStatuses[1].persent, 70);
    // A value outside the table has no outcomes.
    outcomes.ChangeItem(3);
    // The table has only list 0, so 3 is outside it. The row can still be reached through Rows()
    // but is switched off.
    EXPECT_FALSE(outcomes.Rows()[0]->gameObject().activeSelf());
    Tap("Object_OAK");
    EXPECT_FALSE(hub->_SpecialTileShowRect->activeSelf());
}

TEST_F(EditorPanelsTest, AReadLevelFillsThePanelsAndTheMissionPanelShowsTheEditorsCounts) {
    Read(TwoScreens());
    const std::vector<MissionInfo> missions = hub->GetMissions();
    // The size check is fatal because the lines below index into the list.
    ASSERT_EQ(missions.size(), 2u);
    EXPECT_EQ(missions[0].eID, EID::JAM);
    EXPECT_EQ(missions[0].MissionCount, 10);
    EXPECT_EQ(missions[1].eID, EID::NORMAL);
    EXPECT_EQ(missions[1].eColor, EColor::RED);
    EXPECT_EQ(missions[1].MissionCount, 5);
    const auto rows = hub->SelectMissionObjectParent->Rows();
    EXPECT_EQ(rows[0]->MissionCountingText->text, "10");
    EXPECT_EQ(rows[1]->MissionCountingText->text, "5");
    EXPECT_EQ(GameObject::Find("MoveCount")->GetComponent<platform::InputField>()->text, "25");
    EXPECT_EQ(GameObject::Find("BlockCount")->GetComponent<platform::InputField>()->text, "4");
    // The screen list returns in playing order, exactly as the record gave it.
    EXPECT_EQ(hub->StageMultiMapController->GetMultiMapList(), (std::vector<int>{0, 10}));
    EXPECT_EQ(editor->GetMapSize(), (MapSize{2, 1}));

    // The editor's recount sets a row, or takes it away with 0.
    hub->SetMission(EID::JAM, EColor::NONE, 3);
    hub->SetMission(EID::NORMAL, EColor::RED, 0);
    runner.RunFrame();
    ASSERT_EQ(hub->GetMissions().size(), 1u);
    EXPECT_EQ(hub->GetMissions()[0].MissionCount, 3);

    // Typing into a row's field changes its count; adding the chosen plain colour sets it to 1.
    Type(hub->SelectMissionObjectParent->Rows()[0]->MissionCountingText->gameObject(), "12");
    EXPECT_EQ(hub->GetMissions()[0].MissionCount, 12);
    Tap("Object_NORMAL");
    Tap("Colours_3");
    Tap("AddMission");
    // The second tap on the same colour neither adds a row nor raises the count: there are still
    // two missions, and blue stays at 1.
    Tap("AddMission");
    ASSERT_EQ(hub->GetMissions().size(), 2u);
    EXPECT_EQ(hub->GetMissions()[1].eColor, EColor::BLUE);
    EXPECT_EQ(hub->GetMissions()[1].MissionCount, 1);
}

TEST_F(EditorPanelsTest, TypedMovesColoursAndStarScoresChangeWhatThePanelsHold) {
    Type("MoveCount", "30");
    Type("BlockCount", "5");
    Type("StageScore_0", "1000");
    Type("StageScore_2", "x9");  // the number filter keeps the 9
    EXPECT_EQ(hub->GetMoveCount(), 30);
    EXPECT_EQ(hub->StageFoundationController->GetBlockCount(), 5);
    EXPECT_EQ(hub->StageBlockController.Get() != nullptr, true);
    // The plain row's 100 % split over five colours.
    const std::vector<StageBlockInfo> spawn = hub->GetStageBlock_Debug();
    // The block count typed above sets the number of entries: 100 / 5 gives each of the colours 0
    // to 4 a share of 20.
    ASSERT_EQ(spawn.size(), 5u);
    for (int c = 0; c < 5; ++c) {
        EXPECT_EQ(spawn[static_cast<std::size_t>(c)].blockInfo.color, static_cast<EColor>(c));
        EXPECT_EQ(spawn[static_cast<std::size_t>(c)]._isPersent, 20);
    }
    const std::vector<int> scores = GameObject::Find("StagePanels")->GetComponent<EditorStageScoreController>()->GetScores();
    // The middle score was never typed and reads 0, so the list keeps one place for each field.
    EXPECT_EQ(scores, (std::vector<int>{1000, 0, 9}));
    Type("MoveCount", "");  // empty text changes nothing
    EXPECT_EQ(hub->GetMoveCount(), 30);
}

TEST_F(EditorPanelsTest, SpawnSharesLeaveThePlainRowTheRestAndTurnRedPastAHundred) {
    Tap("Object_OAK");
    Tap("AddSpawn");
    Tap("Object_GIFTBOX");
    Tap("AddSpawn");
    Tap("Object_OAK");
    Tap("AddSpawn");  // the same id and hit points: nothing more
    EditorStageBlockController& spawn = *hub->StageBlockController;
    // Row 0 is the plain row, row 1 the oak and row 2 the giftbox. The checks below rely on this
    // order.
    ASSERT_EQ(spawn.Rows().size(), 3u);
    EXPECT_FALSE(spawn.Rows()[0]->DestroyButton->activeSelf()) << "the plain row cannot be deleted";
    Type(spawn.Rows()[1]->GetInputField()->gameObject(), "30");
    Type(spawn.Rows()[2]->GetInputField()->gameObject(), "20");
    // The plain row takes what the others leave: 100 - 30 - 20 = 50.
    EXPECT_EQ(spawn.Rows()[0]->GetStageBlockInfo()._isPersent, 50);
    Type(spawn.Rows()[1]->GetInputField()->gameObject(), "90");
    // Now 90 + 20 = 110, which leaves no valid rest, so the plain share stays at its last value of
    // 50.
    EXPECT_EQ(spawn.Rows()[0]->GetStageBlockInfo()._isPersent, 50) << "past 100 the plain row keeps its share";
    // Green at 0 is the red marking. It covers the whole list, the plain row included, and not
    // just the row typed into.
    for (const auto* row : spawn.Rows()) EXPECT_EQ(row->_persentBackground->color.g, 0.f);
    // Deleting the giftbox gives its share back at once.
    Tap(*spawn.Rows()[2]->DestroyButton);
    ASSERT_EQ(spawn.Rows().size(), 2u);
    // With the giftbox's 20 gone the sum is valid again, and the plain row is worked out anew: 100
    // - 90 = 10.
    EXPECT_EQ(spawn.Rows()[0]->GetStageBlockInfo()._isPersent, 10);
    EXPECT_EQ(spawn.Rows()[0]->_persentBackground->color.g, 1.f);
}

TEST_F(EditorPanelsTest, ScreensTakeTheNextFreeOrderAndSharedOrdersAreMarked) {
    EditorMultiMapController& screens = *hub->StageMultiMapController;
    Tap("Screen_00/On");
    Tap("Screen_10/On");
    Tap("Screen_01/On");
    // The list follows the order of the taps, not the position of the screens: (0, 0), (1, 0),
    // then (0, 1).
    EXPECT_EQ(screens.GetMultiMapList(), (std::vector<int>{0, 10, 1}));
    // The size spans the furthest column and row in use, so it is 2 by 2 although screen (1, 1) is
    // off.
    EXPECT_EQ(editor->GetMapSize(), (MapSize{2, 2}));
    // Orders start at 1, so the taps gave 1, 2 and 3. Typing 1 here clashes with screen (0, 0),
    // and both are marked, while (1, 0) with order 2 is not.
    Type(screens._MultiMapStatuses[3]->_mField->gameObject(), "1");  // the status of (0, 1)
    EXPECT_EQ(screens._MultiMapStatuses[0]->_toggleBackground->color.g, 0.f);
    EXPECT_EQ(screens._MultiMapStatuses[3]->_toggleBackground->color.g, 0.f);
    EXPECT_EQ(screens._MultiMapStatuses[1]->_toggleBackground->color.g, 1.f);
    // Off gives the order back; the next screen on takes the smallest free number.
    Tap("Screen_10/On");
    Tap("Screen_22/On");
    // Switching (1, 0) off freed order 2. The two screens left both hold 1, so 2 is the smallest
    // free number.
    EXPECT_EQ(screens.StatusAt(2, 2)->IsOrder(), 2);
    // A level's screen numbers: more than two digits are refused; one digit is (0, y).
    ExpectErrors();
    screens.SetMultiMapSetting(120, 1);
    // The number 12 splits into column 1 and row 2. The second argument, 4, becomes that screen's
    // order as it is, without a search for a free one.
    screens.SetMultiMapSetting(12, 4);
    EXPECT_TRUE(screens.StatusAt(1, 2)->IsActive());
    EXPECT_EQ(screens.StatusAt(1, 2)->IsOrder(), 4);
}

TEST_F(EditorPanelsTest, TheTabletPickerHandsTheKindAsHitPointsAndTheTurnAsTheExtraValue) {
    TabletUI& picker = *hub->TabletController;
    EXPECT_FALSE(picker.IsOpen());
    Tap("Object_TABLET");
    ASSERT_TRUE(picker.IsOpen());
    EXPECT_EQ(editor->PreID(), EID::TABLET);
    // For a tablet the editor's hit points hold the chosen kind, so 0 is the first kind and not an
    // empty block.
    EXPECT_EQ(editor->Hp(), 0);
    EXPECT_EQ(editor->EtcValue(), 3) << "no turn to start with";
    EXPECT_TRUE(editor->IsBigMode());
    // There is one preview image for each tablet shape.
    ASSERT_EQ(picker.tabletTransforms.size(), TabletShapes().size());
    Tap("TabletKind_3");
    EXPECT_EQ(editor->Hp(), 3);
    Tap("TabletTurn_90");
    // The extra value is a code for the turn, not an angle, and does not grow with it: 90 degrees
    // is 1, 180 degrees is 0, and 3 is the start value.
    EXPECT_EQ(editor->EtcValue(), 1);
    EXPECT_EQ(editor->Hp(), 3) << "the kind stays";
    // The previews turn together, not just the one for the chosen kind.
    for (const auto& image : picker.tabletTransforms) EXPECT_FLOAT_EQ(image->transform().localRotationZ, 90.f);
    picker.RotateObj(5);  // not a turn: the previews stay, the value is handed on
    EXPECT_EQ(editor->EtcValue(), 5);
    EXPECT_FLOAT_EQ(picker.tabletTransforms.front()->transform().localRotationZ, 90.f);
    Tap("TabletTurn_180");
    hub->LogMessage();  // a picker handing on its choice leaves the tablet as the picker has it
    EXPECT_EQ(editor->Hp(), 3);
    EXPECT_EQ(editor->EtcValue(), 0);

    // Another object closes the picker; opening it again starts at the first kind, the turn kept.
    Tap("Object_OAK");
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(editor->PreID(), EID::OAK);
    Tap("Object_TABLET");
    EXPECT_EQ(editor->Hp(), 0);
    // The picker's own field still reads 3 while the editor was given 0, so the two can differ
    // right after opening.
    EXPECT_EQ(picker.kind, 3);
    // This 0 is the code of the 180 degree turn chosen before the picker was closed.
    EXPECT_EQ(editor->EtcValue(), 0);
    Tap("TabletClose");
    EXPECT_FALSE(picker.IsOpen());
    EXPECT_EQ(editor->PreID(), EID::NONE) << "nothing is chosen any more";
}

// One answer to the question about unsaved edits and its outcome. Cancelling sets neither flag:
// the question closes and the stage stays open.
struct LeaveCase {
    const char* name;
    const char* answer;  // the button tapped
    bool leaves;         // the next stage is opened
    bool asksStill;      // the question stays open
};
// Saving goes through the level writer; without one in this build the save fails, and nothing is
// lost: the question stays with the reason.
const LeaveCase kLeaves[] = {{"DiscardLeaves", "Leave_DISCARD", true, false},
                             {"CancelStays", "Leave_CANCEL", false, false},
                             {"AFailedSaveStaysAndSaysWhy", "Leave_SAVE", false, true}};

class EditorLeaveTest : public EditorPanelsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(EditorLeaveTest, LeavingAStageWithUnsavedEditsAsksFirst) {
    const LeaveCase& c = GetParam();
    Read(TwoScreens());
    EXPECT_FALSE(editor->HasUnsavedEdits()) << "as read";
    // The pointer is kept for the whole test, since the question is one object that is switched on
    // and off.
    const GameObject* question = Named("Canvas/LeaveQuestion");
    ASSERT_NE(question, nullptr);
    EXPECT_FALSE(question->activeSelf());
    Type("MoveCount", "30");
    ASSERT_TRUE(editor->HasUnsavedEdits());

    // Read before the button is tapped, so that the checks below compare with the stage being
    // left.
    const int stage = StageManager::StageNumber;
    Tap("NextStage");
    EXPECT_EQ(StageManager::StageNumber, stage) << "nothing happens before the answer";
    ASSERT_TRUE(question->activeSelf());
    // While it asks, the grid takes no strokes.
    editor->SetObjectMode(EID::GOLD, EColor::NONE, 1, 0);
    EXPECT_FALSE(editor->PaintViewCell(0));

    Tap(c.answer);
    EXPECT_EQ(StageManager::StageNumber, c.leaves ? stage + 1 : stage);
    EXPECT_EQ(question->activeSelf(), c.asksStill);
    EXPECT_EQ(editor->IsLeaveAsked(), c.asksStill);
    // Staying must cost nothing, whether by cancelling or through a failed save: the edits still
    // count as unsaved and the typed 30 moves are still in the panel.
    if (!c.leaves) {
        EXPECT_TRUE(editor->HasUnsavedEdits()) << "the edits are kept";
        EXPECT_EQ(hub->GetMoveCount(), 30);
    }
    if (c.asksStill) {
        EXPECT_FALSE(editor->LeaveError().empty());
        // The box shows the same text that the editor reports, so the user can read why the save
        // failed.
        EXPECT_EQ(Named("Canvas/LeaveQuestion")->FindChild("Box")->FindChild("LeaveError")->GetComponent<platform::Text>()->text,
                  editor->LeaveError());
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, EditorLeaveTest, ::testing::ValuesIn(kLeaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorPanelsTest, WithNothingUnsavedTheStageIsLeftAtOnceAndTheStageFieldOpensTheTypedStage) {
    Read(TwoScreens());
    const int stage = StageManager::StageNumber;
    Tap("PreStage");
    // No answer is needed here: the stage has already changed in the frame run by the tap.
    EXPECT_EQ(StageManager::StageNumber, stage - 1);
    EXPECT_FALSE(Named("Canvas/LeaveQuestion")->activeSelf());
    Type("StageNumber", "42");
    EXPECT_EQ(StageManager::StageNumber, 42);

    // With an edit the typed stage waits for the answer, and the field shows the open stage.
    editor->MarkEdited();
    Type("StageNumber", "7");
    EXPECT_EQ(StageManager::StageNumber, 42);
    EXPECT_EQ(Named("StageNumber")->GetComponent<platform::InputField>()->text, "42");
    // The typed 7 was kept while the question was open, although the field had gone back to 42.
    Tap("Leave_DISCARD");
    EXPECT_EQ(StageManager::StageNumber, 7);
}

TEST_F(EditorPanelsTest, ThePanelsAreDrawnBesideTheGridInALandscapeWindow) {
    // The painter is a global hook. It is set before the first picture and taken out with a null
    // pointer after the last one.
    art::InstallSpritePainter();
    platform::sdl::SceneDrawer drawer;
    platform::sdl::Framebuffer picture;
    picture.Resize(1920, 1080);
    // Runs five frames so that the panels can catch up with the latest taps, then draws the scene.
    // The drawing is done on each call, while a file is written only when the folder variable is
    // set, so an ordinary run still goes through the drawing code.
    auto shoot = [&](const std::string& name) {
        for (int i = 0; i < 5; ++i) runner.RunFrame();
        drawer.Draw(picture);
        if (const char* dir = std::getenv("FIZZLE_SCREEN_DIR")) {
            std::string error;
            EXPECT_TRUE(platform::sdl::WritePng(std::string(dir) + "/" + name, picture, &error)) << error;
        }
    };
    Read(TwoScreens());
    Tap("Object_OAK");
    Tap("AddSpawn");
    Tap("HitPoints_2");
    shoot("editor_panels.png");
    // Filled before the tap on the special tile, so that its outcome rows have something to show
    // in the picture.
    auto* table = GameObject::Create("SpecialTileItemList")->AddComponent<SpecialTileItemList>();
    table->specialItemLists.resize(1);
    table->specialItemLists[0].specialItemStatuses = {{BlockInfo(EID::OAK, EColor::NONE, 2, 0), 30},
                                                      {BlockInfo(EID::GIFTBOX, EColor::RED, 1, 0), 70}};
    Tap("Object_SPECIAL_TILE");
    shoot("editor_special_tile.png");
    Tap("Object_RAIL");
    Tap("RailTrack_2");
    shoot("editor_rail_panel.png");
    Tap("Object_TABLET");
    Tap("TabletKind_2");
    shoot("editor_tablet_picker.png");
    editor->MarkEdited();
    // Called directly instead of through the button. With an edit marked it only opens the
    // question, which the last picture needs.
    editor->NextStage();
    ASSERT_TRUE(Named("Canvas/LeaveQuestion")->activeSelf());
    shoot("editor_unsaved_question.png");
    platform::SetSpritePainter(nullptr);
    // Both columns stay inside the window and leave the middle free for the grid.
    for (const char* name : {"Palette", "StagePanels"}) {
        const platform::Rect r = platform::PlaceInCanvas(*GameObject::Find(name), {1920.f, 1080.f}).rect;
        EXPECT_GE(r.xMin(), 0.f) << name;
        EXPECT_LE(r.xMax(), 1920.f) << name;
        EXPECT_GE(r.yMin(), 0.f) << name;
        EXPECT_LE(r.yMax(), 1080.f) << name;
        // Each column must lie in an outer quarter of the window: 1920 / 4 = 480 on the left and
        // 1920 - 480 = 1440 on the right. This keeps the middle 960 units clear.
        EXPECT_TRUE(r.xMax() <= 480.f || r.xMin() >= 1440.f) << name;
    }
}

}  // namespace
