#pragma once
// The level editor's centre: the model of the level being edited (27 x 27 cells, up to 3 x 3
// screens of 9 x 9), one screen of it on view at a time, the editing mode and the palette's
// choice, the multi-cell things (big objects, barricades, tunnels, rails) in model coordinates,
// and the level record being edited. One per editor scene.
//
// Model and view: view cell k (0 to 80) shows model cell (9 * preMap.x + k % 9, 9 * preMap.y +
// k / 9) and holds its own copy of it. A stroke edits the copy and then copies it into the model
// (SetTileInfo); showing a screen copies the model into the view. The grid on screen draws the
// view copies and hears onScreenShown whenever they were all set afresh.
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "board/InterfaceLookup.h"
#include "board/StageHud.h"
#include "board/StageInfo.h"
#include "board/StageMapData.h"
#include "board/TabletContainer.h"
#include "common/Records.h"
#include "common/Singleton.h"
#include "editor/EditTile.h"
#include "editor/EditorPanels.h"
#include "platform/routines/Routine.h"
#include "platform/ui/UIEvent.h"

class EditorTestPanels;

class MapEditor : public Singleton<MapEditor>, public IEditorTestResults {
public:
    static constexpr int kModelCells = 27;  // a side of the model
    static constexpr int kViewCells = kScreenCells * kScreenCells;
    static constexpr const char* kSceneName = "PC_EditorScene";
    static constexpr const char* kStageSelectScene = "EditorStageSelectScene";
    // Asked of the level tables for the base record: never a stage, so they give their base.
    static constexpr int kBaseRecordStage = -2;

    using Block = EditTile::Block;

    // ---- scene values ----
    platform::Ref<TabletContainer> tabletContainer;  // tablet sizes; without it a tablet covers one cell
    // Told each time every view cell was set afresh (a screen shown, the view cleared) or the
    // markers of a kind look different (another rail track chosen).
    platform::UIEvent<> onScreenShown;
    // The test-play controls, result panels and save messages; without them nothing is shown.
    platform::Ref<EditorTestPanels> testPanels;
    // The editing objects that test play hides (the palette, the stage panels, the grid).
    std::vector<platform::Ref<platform::GameObject>> editUseObjects;

    bool IsBigMode() const { return isBigMode_; }
    void SetIsBigMode(bool value) { isBigMode_ = value; }
    bool IsMouseDown() const { return isMouseDown_; }
    void SetIsMouseDown(bool value) { isMouseDown_ = value; }

    // ---- start ----
    // Builds the 729 model cells (VOID, falling DOWN), fills the size, depth and mission tables and
    // reads the current stage. The stage progress reads the editor's record from then on.
    void Init();
    // The painting state back to its start; the colour and the chosen block stay.
    void EditSetting();

    // ---- the palette's choice ----
    void SetObjectMode(EID id, EColor color, int hp, int etc);
    void SetGravityMode(EDirection direction);
    void ChangeTileKind(ETileKind kind);
    void SetRailProperty(RailProperty property);

    EEditorMode Mode() const { return mode; }
    EDirection DropDirection() const { return dropDirection; }
    ETileKind TileKind() const { return tileKind; }
    EID PreID() const { return preID; }
    EColor PreColor() const { return preColor; }
    const BlockInfo& BlockINFO() const { return blockInfo; }
    EDepth Depth() const { return depth; }
    const std::optional<RailProperty>& PreRailProperty() const { return preRailData; }
    int Hp() const { return hp; }
    int EtcValue() const { return etcValue; }
    bool IsSpecialBlock(EID id) const;
    // The cells' drop-direction arrows draw over their blocks (while directions are painted) or
    // under them.
    void GravityRenderSetting(bool onTop);
    bool IsGravityOnTop() const { return gravityOnTop_; }

    // ---- stage navigation: each loads the editor scene afresh, which reads the stage again ----
    // With unsaved edits each first asks whether to save them, drop them or stay (Leave).
    void NextStage();
    void PreStage();
    void ReturnStage();
    // The stage-number field: that stage in the editor.
    void MoveStage(int stage);
    void GoMapSelectStage();
    // The editor closes (the back key).
    void QuitEditor();

    // ---- unsaved edits ----
    // Whether the cells, the linked things, the layout or the stage panels changed since the
    // stage was read or saved.
    bool HasUnsavedEdits() const { return edited_; }
    void MarkEdited() { edited_ = true; }
    enum class LeaveAnswer { SAVE, DISCARD, CANCEL };
    // A way out of the stage: taken at once with nothing unsaved; otherwise held, and the
    // question is asked (onLeaveAsked) until the designer answers.
    void Leave(std::function<void()> go);
    bool IsLeaveAsked() const { return static_cast<bool>(pendingLeave_); }
    // SAVE leaves once the stage is saved; a failed save keeps the question open with the reason
    // (LeaveError) and loses nothing. DISCARD leaves, the edits dropped. CANCEL stays.
    void AnswerLeave(LeaveAnswer answer);
    const std::string& LeaveError() const { return leaveError_; }
    // Told when the question opens, closes or shows a failed save.
    platform::UIEvent<> onLeaveAsked;
    // Every mission row back to 0, then the base record is read in.
    void LoadBaseMap();

    // ---- screens ----
    // Shows screen sx * 10 + sy.
    void ChangePreMap(int screen);
    // The screen fields: a decimal integer; any other text changes nothing.
    void ChangePreX(const std::string& text);
    void ChangePreY(const std::string& text);
    // Takes over the layout: the active screens (sx * 10 + sy) in play order.
    void SetMapSize(const std::vector<int>& screens);
    // Every model cell of the screen loses its blocks and becomes VOID falling DOWN; the
    // multi-cell things on it stay.
    void ClearMultiMap(int screen);

    // ---- reading a level ----
    // Reads the current stage's record (or the base record) into the model, the lists, the
    // stage info and the panels, then shows the first screen in play order.
    void MapSetting(bool isBaseData);

    // ---- writing the level ----
    // Writes the editor's state (model, lists, panels) into the record, which becomes the level
    // tables' edit record that test play reads as stage -1.
    void ApplyData();
    // Applies, then writes the record to the stage's level file and shows the outcome on screen.
    // False, with the reason in error (when given) and nothing written, for a stage number
    // outside the game's stages, a record the level check refuses or a file that cannot be
    // written; an older file then stays as it was.
    bool SaveStage(std::string* error);
    // The save button.
    void SaveData() { SaveStage(nullptr); }

    // ---- test play ----
    // Starts a test play of the board being edited with the game's turn engine, or stops the
    // running one and returns to editing with the model as it was.
    void ClickGameTest();
    void ShowVictoryPopup() override;
    void ShowFailPopup() override;
    // The automatic test's hand-over: after 1 s the next stage when this one has its tries, after
    // another 1 s the running test stops or the next one starts.
    void AutoModeTestChange();

    // ---- the model and the view ----
    // Null outside the 27 x 27 model.
    EditTile* ModelTile(MapCell cell);
    const EditTile* ModelTile(MapCell cell) const;
    // Model cells row by row (y outer, x inner), the order the writer walks them in.
    const std::vector<EditTile>& Tiles() const { return tileDictionary; }
    EditTile& ViewTile(int k) { return viewTiles_.at(static_cast<std::size_t>(k)); }
    const EditTile& ViewTile(int k) const { return viewTiles_.at(static_cast<std::size_t>(k)); }
    // The view cell showing the model cell, or -1 when it is not on view.
    int ViewIndexOf(MapCell cell) const;
    // A stroke's closing copy: the model cell takes the view cell's blocks (the same objects, in
    // the view's order), position, kind and direction. Nothing outside the model.
    void SetTileInfo(MapCell cell, const EditTile& copy);
    // The view emptied; the model and the lists stay.
    void Clear();
    // The view emptied and every model cell's blocks and every list too; kinds and directions stay.
    void HardClear();
    // Shows the screen preMap on the (cleared) view.
    void SetPreMap();
    // Whether the object rule keeps a block of that layer off the cell: a FLOOR block on a rail,
    // or any block under a big object of its own layer.
    bool IsBlockedByLinkedThing(MapCell cell, EDepth layer) const;

    // ---- painting: what a stroke of the pointer does to one view cell ----
    // The stroke step of the current mode on view cell k, then its closing copy into the model
    // and the mission recount. False, with nothing changed or recounted, when the cell refuses
    // it: an object on a VOID or LADDER cell, nothing chosen, or a cell that shows nothing.
    bool PaintViewCell(int k);
    // The button went down on view cell k: a chosen big object is placed with the cell as its
    // top-left when it fits; when it does not, the preview goes and a placed big object it
    // overlaps is taken away.
    void TileMouseDown(int k);
    // The pointer came over view cell k: the preview of a chosen big object there.
    void TileMouseEnter(int k);
    // Whether the chosen big object fits with its top-left at the model cell: every cell of its
    // footprint on view, free at its layer and under no big object of that layer.
    bool CheckBigAble(MapCell cell, const BlockInfo& block) const;
    // The cells of the preview (view indexes) and whether the object fits there; empty when none.
    const std::vector<int>& PreviewCells() const { return previewCells_; }
    bool PreviewFits() const { return previewFits_; }
    void ClearGreenRedTile() { previewCells_.clear(); }
    // The missions counted from the level after a stroke, told to the mission panel.
    void ModifySpecialMission();
    // Blocks of that id at every layer of every model cell, plus the big objects with it.
    int GetCountMissionObj(EID id) const;
    // NORMAL, START and END cells within the layout's bounding box.
    int GetTileKindCount() const;
    // The tunnel ends and rails on the cell go.
    void RemoveAtMatrix(MapCell cell);

    // ---- multi-cell things, in model coordinates ----
    // A big object or tablet by its top-left cell; a second one there of the same layer replaces
    // the first.
    void CreateBigObjInData(MapCell cell, Block block);
    // Whether a big object whose layer in the block table is depth covers the cell.
    bool IsBigObject(int x, int y, EDepth layer) const;
    CellSize BigObjectSize(const BlockInfo& block) const;
    // A barricade edge: horizontal on the cell's top edge, vertical on its left; once each.
    void AddBarricadeData(MapCell cell, bool vertical);
    // An entrance waits for its exit; an exit pairs with the first waiting entrance and is refused
    // (false) when none waits.
    bool AddTunnelInfo(MapCell cell, bool isEntrance);
    // Added unless an identical rail is there.
    void AddRailInfo(const RailOnMatrix& rail);
    // Whether a rail of that track (any track for -1) lies on the cell.
    bool CheckRailExist(MapCell cell, int order) const;

    // ---- barricades, tunnels and rails painted by a stroke ----
    // The barricade on one side of the cell (0 up, 1 left, 2 right, 3 down; the palette's colour
    // value): drawn when that edge is free, taken away when it holds one. Other sides do nothing.
    void BarricadeActiveImage(MapCell cell, int side);
    bool CheckBarricadeAble(MapCell edge, bool vertical) const;
    // A tunnel end of that kind on the cell is taken away with its partner; else one is added.
    void TouchTunnel(MapCell cell, bool isEntrance);
    bool CheckTunnelExist(MapCell cell, bool isEntrance) const;
    // The first end of that kind on the cell goes, and its partner with it.
    void RemoveTunnelInfo(MapCell cell, bool isEntrance);
    // The place of the cell's end of that kind in its list, counted from 0 (its marker's label);
    // -1 when there is none.
    int TunnelNumber(MapCell cell, bool isEntrance) const;
    // The rail tool on the cell: the eraser (kind 0) lifts every rail there; otherwise a rail of
    // the tool's track there is lifted, or the tool's rail laid (never on a FLOOR block).
    void TouchRail(MapCell cell);
    // The rail markers of that track stand out; the others are drawn faint.
    void ChangeRailOrder(int order);
    std::optional<int> HighlightedRailOrder() const { return highlightedRailOrder_; }

    // A barricade marker on view: the view cell it hangs under and its offset from the cell's
    // centre in editor units (80 a cell); turned a quarter for the top and bottom edges.
    struct BarricadeMark {
        MapCell edge;
        bool vertical = false;
        int viewCell = -1;
        int x = 0, y = 0;
    };
    const std::vector<BarricadeMark>& BarricadeMarks() const { return barricadeMarks_; }

    const std::vector<std::pair<MapCell, Block>>& BigObjects() const { return bigObjMatrixDictionary; }
    const std::vector<MapCell>& BarricadesHorizontal() const { return barricadesHorizontal; }
    const std::vector<MapCell>& BarricadesVertical() const { return barricadesVertical; }
    const std::vector<std::shared_ptr<Tunnel>>& TunnelEntrances() const { return tunnelEntrances; }
    const std::vector<std::shared_ptr<Tunnel>>& TunnelExits() const { return tunnelExits; }
    const std::vector<RailOnMatrix>& Rails() const { return railOnMatrices; }

    // ---- the stage ----
    const StageInfo& GetStageInfo() const { return *stageInfo; }
    // The editor's own copy of the record it read; the level tables keep theirs unchanged.
    const StageMapData& PreMapData() const { return preMapdata; }
    ScreenPos PreMap() const { return preMap; }
    MapSize GetMapSize() const { return mapSize; }
    bool IsMultiMap() const { return isMultiMap; }
    bool IsTestStart() const { return isTestStart; }

    // The block table's layer of an id; NORMAL for an id without a row.
    static EDepth DepthOf(EID id);

private:
    IEditorPanels* Panels() { return panels_.Get(); }
    // The object step of a stroke; false when the cell refuses it.
    bool PaintObject(EditTile& cell);
    void AddBarricadeMark(MapCell edge, bool vertical, int viewCell, int x, int y);
    // One block onto a view cell: the same object again takes it away, another takes its place.
    void InputObject(EditTile& cell, EDepth layer, Block block);
    // The cells a big object with that top-left covers.
    std::vector<MapCell> Footprint(MapCell cell, const BlockInfo& block) const;
    BlockInfo ChosenBlock() const { return BlockInfo(preID, preColor, hp, etcValue); }
    static void LoadEditorScene();

    bool isBigMode_ = false;
    bool isMouseDown_ = false;

    std::vector<EditTile> tileDictionary;  // 27 x 27, row by row
    std::array<EditTile, kViewCells> viewTiles_{};
    std::array<bool, kViewCells> viewShown_{};  // the view cell shows a model cell
    std::map<EID, CellSize> bigSizeDictionary;
    std::map<EID, EDepth> bigObjDepth;
    std::vector<EID> specialBlocks;
    std::vector<std::pair<MapCell, Block>> bigObjMatrixDictionary;  // in placing order
    std::vector<MapCell> barricadesHorizontal;
    std::vector<MapCell> barricadesVertical;
    std::vector<std::shared_ptr<Tunnel>> tunnelEntrances;
    std::vector<std::shared_ptr<Tunnel>> tunnelExits;
    std::optional<RailProperty> preRailData;
    std::vector<RailOnMatrix> railOnMatrices;
    std::vector<int> previewCells_;
    bool previewFits_ = false;
    std::vector<BarricadeMark> barricadeMarks_;
    std::optional<int> highlightedRailOrder_;
    bool edited_ = false;
    bool gravityOnTop_ = false;
    std::function<void()> pendingLeave_;
    std::string leaveError_;

    std::shared_ptr<StageInfo> stageInfo = std::make_shared<StageInfo>();
    ScreenPos preMap{0, 0};
    MapSize mapSize{1, 1};
    BlockInfo blockInfo{EID::NONE, EColor::NONE, 1, 0};
    bool isMultiMap = false;
    bool isTestStart = false;
    EEditorMode mode = EEditorMode::NONE;
    EDirection dropDirection = EDirection::DOWN;
    ETileKind tileKind = ETileKind::NORMAL;
    EID preID = EID::NONE;
    EColor preColor = EColor::NONE;
    int hp = 1;
    int etcValue = 0;
    EDepth depth = EDepth::NORMAL;
    StageMapData preMapdata;

    InterfaceLookup<IEditorPanels> panels_;

    // What the spawn and mission panels showed right after the level was read into empty
    // panels, and the record's entries then. While the panels still show that, the writer keeps
    // the entries as read: the panels' percentages cannot hold every weight table (such as five
    // colours of 25 each). None when the panels held rows of their own before the read.
    std::optional<std::vector<StageBlockInfo>> readSpawnRows_;
    std::optional<std::vector<MissionInfo>> readMissionRows_;
    std::vector<int> readBasicBlocks_, readMissions_;

    // The record's parts written by ApplyData.
    void ApplyBasicBlock();
    void ApplyMission();
    void ApplyObjects();
    void ShowEditUseObjects(bool shown);
    platform::Routine AutoModeTestRoutine();
};
