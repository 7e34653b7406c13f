// The editor's model: reading a level record of one to nine screens into the 27 x 27 cells, one
// screen at a time on the 81 view cells, and moving between screens without losing edits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "board/DataContainer.h"
#include "board/StageManager.h"
#include "common/DynamicObjectPool.h"
#include "editor/EditorEngine.h"
#include "editor/MapEditor.h"
#include "platform/EngineFixture.h"

namespace {

using platform::GameObject;

constexpr int kDown = 3;  // EDirection::DOWN in a tile code

// A level of w x h screens, all played in row order: plain cells falling down, and on each
// screen (sx, sy) one START cell falling LEFT at (1 + sx, 2 + sy) within the screen and an OAK with
// 1 + sx + 3 * sy hit points at (3, 4) within the screen.
StageMapData Layout(int w, int h) {
    StageMapData r;
    r.stageNum = -1;
    r.moveCount = 25;
    // Width stands in the tens and height in the ones, so 2 x 1 screens give 21 and 3 x 3 give 33.
    r.mapSize = w * 10 + h;
    // A spawn code is percent * 10000 + id * 10 + colour: 250003 reads as 25 % of id 0 in colour
    // 3, which the panel test sees as "spawn 0/3 hp1 25%".
    r.basicBlocks = {250000, 250001, 250002, 250003};
    // The same packing with a count in place of the percent: 10 * 10000 + 11 * 10 + 6, seen by the
    // panels as "mission 11/6 x10".
    r.missions = {100116};  // 10 JAM
    // The tens digit of a tile code is the falling direction and the ones digit the kind, so 30 is
    // a plain cell falling down.
    r.tiles.assign(static_cast<std::size_t>(81 * w * h), kDown * 10);
    for (int sy = 0; sy < h; ++sy)
        for (int sx = 0; sx < w; ++sx) {
            // A screen is named by column * 10 + row. Two by two screens give 0, 10, 1, 11.
            r.multimapOrder.push_back(sx * 10 + sy);
            // The START cell shifts by one with the screen's column and row, so a screen shown in
            // another's place is noticed. Screen (1, 0) has it at (9 + 1 + 1, 0 + 2 + 0) = (11,
            // 2).
            const MapCell start{9 * sx + 1 + sx, 9 * sy + 2 + sy};
            // Tiles run row by row over the whole width of the level, not screen by screen: with w
            // = 2, cell (11, 2) is entry 2 * 18 + 11 = 47.
            r.tiles[static_cast<std::size_t>(start.y * 9 * w + start.x)] = 1 * 10 + 2;  // LEFT, START
            const MapCell oak{9 * sx + 3, 9 * sy + 4};
            // A position packs as x * 100 + y. The OAK of screen (1, 0) stands at (12, 4) and is
            // written as 1204.
            r.object_XY.push_back(oak.x * 100 + oak.y);
            r.object_EtcID.push_back(static_cast<int>(EID::OAK));
            // The hit points run from 1 to 9 over a full 3 x 3 layout, so each OAK tells which
            // screen it came from.
            r.object_ColorHp.push_back(1 + sx + 3 * sy);
        }
    return r;
}

// The stage panels as the editor sees them: the multi-screen panel hands the layout back in play
// order, as the scene's panel does.
class RecordingPanels : public platform::Component, public IEditorPanels {
public:
    void SetMoveCount(int moves) override { calls.push_back("moves " + std::to_string(moves)); }
    void SetStageBlock(EID id, EColor color, int hp, int percent, int) override {
        calls.push_back("spawn " + std::to_string(static_cast<int>(id)) + "/" +
                        std::to_string(static_cast<int>(color)) + " hp" + std::to_string(hp) + " " +
                        std::to_string(percent) + "%");
    }
    void SetBlockCount(int colours) override { calls.push_back("colours " + std::to_string(colours)); }
    void SetMission(EID id, EColor color, int count) override {
        calls.push_back("mission " + std::to_string(static_cast<int>(id)) + "/" +
                        std::to_string(static_cast<int>(color)) + " x" + std::to_string(count));
    }
    // Hands back the whole list so far after each screen, so for the order {10, 0} the editor
    // hears [10] and then [10, 0]. It calls into the editor while the editor is still telling the
    // panels about the record.
    void SetMultiMapSetting(int screen, int order) override {
        calls.push_back("screen " + std::to_string(screen) + " #" + std::to_string(order));
        screens.push_back(screen);
        MapEditor::GetInstance()->SetMapSize(screens);
    }
    // The fixed answers here agree with the record Layout builds, 10 JAM and 25 moves. Change them
    // together.
    std::vector<MissionInfo> GetMissions() const override { return {{EID::JAM, EColor::NONE, 10}}; }
    int GetMoveCount() const override { return 25; }
    std::vector<StageBlockInfo> GetStageBlock_Debug() const override { return {}; }

    // Every setter adds one line of text, so a single comparison checks both the values and the
    // order of the calls.
    std::vector<std::string> calls;
    // Play order as heard so far. Clearing calls does not clear this list, so a second load adds
    // to the first one's screens.
    std::vector<int> screens;
};

class MapEditorTest : public platform::testing::EngineTest {
protected:
    // The stage number is static and outlives the test, so it is kept here and put back by the
    // destructor, also for a test that sets another stage.
    MapEditorTest() {
        savedStage_ = StageManager::StageNumber;
        StageManager::StageNumber = -1;  // the editor's own record
        GameObject* tables = GameObject::Create("DataContainer");
        data = tables->AddComponent<DataContainer>();
        // The tables are filled before the editor is created. EXPECT is used because ASSERT
        // returns from the function, which a constructor does not allow.
        EXPECT_TRUE(data->LoadObstacleData());
        EXPECT_TRUE(data->LoadBaseMapData());
        editor = GameObject::Create("MapEditor")->AddComponent<MapEditor>();
    }
    ~MapEditorTest() override { StageManager::StageNumber = savedStage_; }

    // Puts the record into the tables as stage -1 and lets the editor load from there. This relies
    // on StageNumber still being -1; with another number Init would look for that stage instead.
    void Read(const StageMapData& record) {
        data->LoadTestMapData(std::make_shared<const StageMapData>(record));
        editor->Init();
    }
    // The model cell's kind and the HP of its block at NORMAL (0 without one), as "kind:hp".
    static std::string Describe(const EditTile& tile) {
        const EditTile::Block b = tile.GetObjectOrNull(EDepth::NORMAL);
        return std::to_string(static_cast<int>(tile.TileKind())) + ":" + std::to_string(b ? b->HP : 0);
    }

    DataContainer* data = nullptr;
    MapEditor* editor = nullptr;
    int savedStage_ = 0;
};

struct LayoutCase {
    const char* name;
    int w, h;
};
// The 3 x 3 case fills all 27 x 27 model cells and the smaller ones leave a rest outside the
// level, so both situations are covered.
const LayoutCase kLayouts[] = {{"OneScreen", 1, 1}, {"TwoByTwo", 2, 2}, {"ThreeByThree", 3, 3}};

class MapEditorLayoutTest : public MapEditorTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(MapEditorLayoutTest, TheRecordFillsTheModelInsideItsAreaAndEachScreenShowsItsOwnCells) {
    const auto [name, w, h] = GetParam();
    Read(Layout(w, h));
    EXPECT_EQ(editor->GetMapSize(), (MapSize{w, h}));
    EXPECT_EQ(editor->IsMultiMap(), w * h > 1);
    EXPECT_EQ(editor->PreMap(), (ScreenPos{0, 0}));
    EXPECT_EQ(editor->GetStageInfo().moveCount, 25);
    EXPECT_EQ(editor->GetStageInfo().GetColorCount(), 4);

    // The walk covers the whole model, not just the level's area, so that a tile written past the
    // area is caught as well.
    for (int y = 0; y < MapEditor::kModelCells; ++y)
        for (int x = 0; x < MapEditor::kModelCells; ++x) {
            const EditTile& tile = *editor->ModelTile({x, y});
            ASSERT_EQ(tile.Matrix(), (MapCell{x, y}));
            const bool inside = x < 9 * w && y < 9 * h;
            const int sx = x / 9, sy = y / 9;
            // Layout's placing turned round: for x = 11, y = 2 the screen is (1, 0), and 11 % 9 =
            // 2 = 1 + sx, 2 % 9 = 2 = 2 + sy.
            const bool start = inside && x % 9 == 1 + sx && y % 9 == 2 + sy;
            EXPECT_EQ(tile.TileKind(), !inside ? ETileKind::VOID
                                       : start ? ETileKind::START
                                               : ETileKind::NORMAL)
                << x << "," << y;
            // Cells outside the level must face DOWN too, although no tile of the record sets
            // them.
            EXPECT_EQ(tile.DropDirection(), start ? EDirection::LEFT : EDirection::DOWN) << x << "," << y;
            const bool oak = inside && x % 9 == 3 && y % 9 == 4;
            // Cutting two characters drops the kind and the colon. It works while a kind prints as
            // one digit. A cell without a block gives 0.
            EXPECT_EQ(Describe(tile).substr(2), std::to_string(oak ? 1 + sx + 3 * sy : 0)) << x << "," << y;
        }

    // All nine screens are visited even for a 1 x 1 level, where the other eight show the model's
    // VOID cells.
    for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
            editor->ChangePreMap(sx * 10 + sy);
            for (int k = 0; k < MapEditor::kViewCells; ++k) {
                // View cells run row by row, nine to a row: k = 39 is column 3, row 4 of the
                // screen.
                const MapCell cell{9 * sx + k % 9, 9 * sy + k / 9};
                ASSERT_EQ(editor->ViewTile(k).Matrix(), cell) << "screen " << sx << sy << " cell " << k;
                EXPECT_EQ(editor->ViewIndexOf(cell), k);
                EXPECT_EQ(Describe(editor->ViewTile(k)), Describe(*editor->ModelTile(cell)));
            }
            // The view copy shares the model's block objects.
            const int oak = 4 * 9 + 3;
            // Equal here means the very same block object, not equal contents. On a screen outside
            // the level both sides are null.
            EXPECT_EQ(editor->ViewTile(oak).GetObjectOrNull(EDepth::NORMAL),
                      editor->ModelTile({9 * sx + 3, 9 * sy + 4})->GetObjectOrNull(EDepth::NORMAL));
        }
}

// The name becomes part of the test's name, so it may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Layouts, MapEditorLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapEditorTest, MovingAmongTheScreensOfAThreeByThreeLevelKeepsEveryScreensEdits) {
    Read(Layout(3, 3));
    // On every screen the cell at (k % 9, k / 9) with k = 10 * sx + sy + 20 becomes a ladder
    // holding a GOLD floor block, edited on the view copy and copied into the model.
    auto edited = [](int sx, int sy) { return 10 * sx + sy + 20; };
    for (int sy = 0; sy < 3; ++sy)
        for (int sx = 0; sx < 3; ++sx) {
            // Each change of screen fills the view anew, which is the moment an edit left only in
            // the view would be lost.
            editor->ChangePreMap(sx * 10 + sy);
            EditTile& copy = editor->ViewTile(edited(sx, sy));
            copy.SetTileKind(ETileKind::LADDER);
            ASSERT_TRUE(copy.InputBlock(EDepth::FLOOR, std::make_shared<BlockInfo>(EID::GOLD, EColor::NONE, 1, 0)));
            // The edit above touches just the view's copy. This call carries it to the model cell
            // that the copy names as its own.
            editor->SetTileInfo(copy.Matrix(), copy);
        }
    // The loop ended on screen (2, 2), so x is set to the value it has and the refused "x" must
    // leave y at 2.
    editor->ChangePreX("2");
    editor->ChangePreY("x");  // not a number: nothing changes
    EXPECT_EQ(editor->PreMap(), (ScreenPos{2, 2}));

    // Going back in reverse order shows each screen again after others have been in the view. The
    // edited cell is different on every screen, from 20 to 42, so an edit carried over from
    // another screen would stand out.
    for (int sy = 2; sy >= 0; --sy)
        for (int sx = 2; sx >= 0; --sx) {
            editor->ChangePreMap(sx * 10 + sy);
            for (int k = 0; k < MapEditor::kViewCells; ++k) {
                const EditTile& view = editor->ViewTile(k);
                const bool mine = k == edited(sx, sy);
                EXPECT_EQ(view.TileKind() == ETileKind::LADDER, mine) << sx << sy << " cell " << k;
                EXPECT_EQ(view.IsExistBlock(EDepth::FLOOR), mine) << sx << sy << " cell " << k;
            }
        }
}

TEST_F(MapEditorTest, AScreenOutsideTheModelShowsNoCellsAndTheBaseRecordKeepsTheKindsOutsideItsArea) {
    Read(Layout(3, 3));
    // Screen x = 3 would begin at cell (27, 0), one past the model's last column 26.
    editor->ChangePreMap(30);
    EXPECT_EQ(editor->ViewIndexOf({27, 0}), -1);
    EXPECT_EQ(editor->ViewTile(0).GetObjectDictionary().size(), 0u);

    editor->LoadBaseMap();
    EXPECT_EQ(editor->PreMapData(), *data->GetBaseData());
    EXPECT_EQ(editor->ModelTile({26, 26})->TileKind(), ETileKind::NORMAL) << "outside the base area, as it was";
    // Cell (12, 13) held the OAK of screen (1, 1) before the base record was loaded.
    EXPECT_FALSE(editor->ModelTile({12, 13})->IsExistBlock(EDepth::NORMAL)) << "but every block is gone";
}

TEST_F(MapEditorTest, LinkedThingsAreReadIntoTheirListsAndTunnelsPairByOrder) {
    StageMapData r = Layout(2, 1);
    // Adds one object in the record's packed form, with the etc number in the thousands above the
    // id. Records are read in the order of these calls, which the tunnel pairs depend on.
    auto place = [&](MapCell c, EID id, int etc, int colorHp) {
        r.object_XY.push_back(c.x * 100 + c.y);
        r.object_EtcID.push_back(etc * 1000 + static_cast<int>(id));
        r.object_ColorHp.push_back(colorHp);
    };
    place({5, 5}, EID::TUNNEL_EXIT, 0, 0);        // X
    place({6, 6}, EID::TUNNEL_EXIT, 0, 0);        // Y
    place({1, 1}, EID::TUNNEL_ENTRANCE, 0, 0);    // B
    // The colour-hp value decides here, not the id: 0 and 1 leave an entrance an entrance, while
    // 601 turns it into an exit. The exits are then X, Y and this one, the entrances B and A.
    place({2, 2}, EID::TUNNEL_ENTRANCE, 0, 601);  // read as an exit, and left without an entrance
    place({0, 0}, EID::TUNNEL_ENTRANCE, 0, 1);    // A
    place({4, 4}, EID::BARRICADE, 0, 0);
    // The etc number chooses the edge of the cell: 0 and 3 end up in different lists, one entry in
    // each.
    place({4, 4}, EID::BARRICADE, 3, 0);
    place({4, 4}, EID::BARRICADE, 0, 0);  // the same edge again
    // The etc number 21 is power 2 and remove flag 1; the value 205 is order 2 and kind 5. The
    // repeat below must not add a second rail.
    place({7, 1}, EID::RAIL, 21, 205);    // order 2, remove flag, power 2, kind 5
    place({7, 1}, EID::RAIL, 21, 205);
    place({7, 1}, EID::GOLD, 0, 1);  // a floor block on a rail: kept, but not shown
    // This object covers columns 10 and 11 of rows 0 and 1, so the two blocks placed at (11, 1)
    // lie under it.
    place({10, 0}, EID::BIG_SIDE, 0, 1);
    place({11, 1}, EID::OAK, 0, 2);  // under the 2x2 object, in its layer: kept, but not shown
    place({11, 1}, EID::JAM, 0, 1);  // another layer: shown
    place({3, 4}, EID::BOX, 0, 1);   // the OAK's layer is taken: dropped
    place({40, 3}, EID::BOX, 0, 1);  // off the model: dropped
    Read(r);

    ASSERT_EQ(editor->TunnelEntrances().size(), 2u);
    ASSERT_EQ(editor->TunnelExits().size(), 2u) << "the third exit found no entrance";
    EXPECT_EQ(editor->TunnelExits()[0]->OppenentTunnel()->Matrix(), (MapCell{1, 1})) << "X with B";
    EXPECT_EQ(editor->TunnelExits()[1]->OppenentTunnel()->Matrix(), (MapCell{0, 0})) << "Y with A";
    // The link must lead both ways: the second entrance, A, points back at Y.
    EXPECT_EQ(editor->TunnelEntrances()[1]->OppenentTunnel()->Matrix(), (MapCell{6, 6}));
    EXPECT_EQ(editor->BarricadesHorizontal(), (std::vector<MapCell>{{4, 4}}));
    EXPECT_EQ(editor->BarricadesVertical(), (std::vector<MapCell>{{4, 4}}));
    ASSERT_EQ(editor->Rails().size(), 1u);
    EXPECT_EQ(editor->Rails()[0].property, (RailProperty{2, true, 2, 5}));
    ASSERT_EQ(editor->BigObjects().size(), 1u);
    EXPECT_EQ(editor->BigObjects()[0].first, (MapCell{10, 0}));
    EXPECT_EQ(editor->ModelTile({3, 4})->GetObjectOrNull(EDepth::NORMAL)->ID, EID::OAK);

    EXPECT_TRUE(editor->ModelTile({7, 1})->IsExistBlock(EDepth::FLOOR));
    EXPECT_FALSE(editor->ViewTile(1 * 9 + 7).IsExistBlock(EDepth::FLOOR));
    editor->ChangePreMap(10);
    // Cell (11, 1) is column 2, row 1 of screen (1, 0). The NORMAL block is hidden there by the
    // big object, while the FLOOR block is in a layer that object leaves free.
    const int covered = 1 * 9 + 2;
    EXPECT_TRUE(editor->ModelTile({11, 1})->IsExistBlock(EDepth::NORMAL));
    EXPECT_FALSE(editor->ViewTile(covered).IsExistBlock(EDepth::NORMAL));
    EXPECT_TRUE(editor->ViewTile(covered).IsExistBlock(EDepth::FLOOR));
}

TEST_F(MapEditorTest, ThePanelsHearTheRecordAndTheirLayoutIsTheOneTheEditorTakes) {
    // The panels have to exist before Read, because the editor calls them while it loads the
    // record.
    auto* panels = GameObject::Create("Palette")->AddComponent<RecordingPanels>();
    StageMapData r = Layout(2, 1);
    r.basicBlocks.push_back(50240);  // 5 % GIFTBOX
    r.multimapOrder = {10, 0};
    Read(r);
    // Five spawn rows but "colours 4": only the plain blocks count as colours, not the GIFTBOX.
    // The screens come in play order, numbered from 1.
    EXPECT_EQ(panels->calls,
              (std::vector<std::string>{"moves 25", "spawn 0/0 hp1 25%", "spawn 0/1 hp1 25%", "spawn 0/2 hp1 25%",
                                        "spawn 0/3 hp1 25%", "spawn 24/0 hp1 5%", "colours 4", "mission 11/6 x10",
                                        "screen 10 #1", "screen 0 #2"}));
    EXPECT_EQ(editor->PreMap(), (ScreenPos{1, 0})) << "the first screen in play order";
    EXPECT_EQ(editor->PreMapData().mapSize, 21);
    EXPECT_EQ(*data->GetMapDataOrNULL(-1), r) << "the tables keep their record unchanged";

    // Emptied so that front() is the first call of the second load, not of the first.
    panels->calls.clear();
    editor->LoadBaseMap();
    EXPECT_EQ(panels->calls.front(), "mission 11/6 x0") << "the mission rows are emptied first";
}

TEST_F(MapEditorTest, ThePalettesChoiceSetsTheModeTheLayerAndWhetherTheObjectIsBig) {
    Read(Layout(1, 1));
    // Set first so that the object choice has a rail tool to drop.
    editor->SetRailProperty({1, false, 2, 3});
    editor->SetObjectMode(EID::GEAR, EColor::NONE, 1, 1);
    EXPECT_EQ(editor->Mode(), EEditorMode::OBJECT);
    EXPECT_TRUE(editor->IsBigMode());
    EXPECT_EQ(editor->Depth(), EDepth::FLOOR);
    EXPECT_FALSE(editor->PreRailProperty().has_value()) << "an object choice drops the rail tool";
    editor->SetObjectMode(EID::ICE, EColor::RED, 2, 0);
    EXPECT_FALSE(editor->IsBigMode());
    EXPECT_EQ(editor->Depth(), EDepth::TOP);
    EXPECT_EQ(editor->BlockINFO().HP, 2);
    editor->SetGravityMode(EDirection::LEFT);
    EXPECT_EQ(editor->Mode(), EEditorMode::GRAVITY);
    // Leaving the tools clears the mode and the object but not the colour, which is still the RED
    // chosen along with ICE.
    editor->EditSetting();
    EXPECT_EQ(editor->Mode(), EEditorMode::NONE);
    EXPECT_EQ(editor->PreID(), EID::NONE);
    EXPECT_EQ(editor->PreColor(), EColor::RED) << "the colour stays";
    EXPECT_TRUE(editor->IsSpecialBlock(EID::TURN_BOX));
    EXPECT_FALSE(editor->IsSpecialBlock(EID::OAK));
}

TEST_F(MapEditorTest, TheEditorSceneStartsTheTablesTheStageProgressThePoolAndThenTheEditor) {
    // Any stage but -1 will do: it shows that the scene opens the stage asked for and not the
    // editor's own record.
    StageManager::StageNumber = 3;
    GameObject* start = GameObject::Create("EditorEngine");
    auto* stage = start->AddComponent<StageManager>();
    start->AddComponent<DynamicObjectPool>();
    // The editor is assigned before the first frame, since the scene's start runs in that frame
    // and has to find it.
    start->AddComponent<EditorEngine>()->editor = editor;
    runner.RunFrame();
    EXPECT_TRUE(stage->IsEditorMode());
    EXPECT_EQ(editor->PreMapData(), *data->GetMapDataOrNULL(3));
    EXPECT_EQ(*data->GetFirstMapData(), *data->GetMapDataOrNULL(3));
}

}  // namespace
