#pragma once
// The editor's palette: the designer picks an object id, its colour variant and hit points, or a
// drop direction, or a cell kind, and the hub hands the finished choice to the editor. It is also
// the one object through which the editor reaches the stage panels (IEditorPanels).
#include <string>
#include <vector>

#include "board/SpriteContainer.h"
#include "editor/EditorPanels.h"
#include "editor/EditorStagePanels.h"
#include "editor/MapEditor.h"
#include "editor/TabletUI.h"
#include "platform/objects/GameObject.h"
#include "platform/routines/Routine.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

// The name of a cell kind (0 to 4) for the palette's captions; empty for any other number.
std::string TileKindName(int kind);

enum class StatusKinds : int { EID = 0, EColor = 1, EHP = 2, EDirection = 3, ETileKind = 4 };

// What one toggle of the palette selects; a Value of -1 marks an empty slot of a picker.
struct ToggleStatus {
    StatusKinds _status = StatusKinds::EID;
    int Value = -1;
    EDirection direction = EDirection::DOWN;
    ETileKind tileKind = ETileKind::NORMAL;
};

class TogglesStatus : public platform::Component {
public:
    ToggleStatus _myStatus;
    platform::Ref<platform::Toggle> toggle;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> text;

    const ToggleStatus& GetStatus() const { return _myStatus; }
    // The sprite, white and upright; shown only while the slot holds a value.
    void Setsprite(const platform::Sprite& sprite);
    void Settext(const std::string& label);
    // Writes the value; a slot holding -1 hides.
    void SetValue(int value);
};

// A picker: a row of slots in a toggle group, the face showing the chosen one and a check mark
// under it.
class ToggleListControll : public platform::Component {
public:
    std::vector<platform::Ref<TogglesStatus>> OpenAndCloseObject;
    platform::Ref<platform::Image> MasterObject;
    platform::Ref<platform::Text> MasterText;
    platform::Ref<platform::GameObject> ToggleCheckImage;

    // Switches the slot on without telling anyone, and puts the check mark under it.
    void Choose(std::size_t slot);
    // The first slot on that holds a value, or -1.
    int ChosenSlot() const;
};

class EditorToggleManager : public platform::Component, public IEditorPanels {
public:
    // ---- scene values ----
    platform::Ref<platform::ToggleGroup> SelectObjectGroup;
    platform::Ref<ToggleListControll> SelectColorGroup, SelectHPGroup;
    platform::Ref<SpriteContainer> container;
    platform::Ref<MapEditor> mapEditor;  // the scene's editor; without it, the one running
    platform::Ref<EditorMissionListController> SelectMissionObjectParent;
    platform::Ref<EditorStageBlockController> StageBlockController;
    platform::Ref<EditorStageFoundationController> StageFoundationController;
    platform::Ref<EditorMultiMapController> StageMultiMapController;
    platform::Ref<EditorRailItemController> RailItemController;
    platform::Ref<EditorSpecialTileItemController> SpecialTileItemController;
    platform::Ref<TabletUI> TabletController;
    platform::Ref<platform::GameObject> _SpecialTileShowRect;
    platform::Ref<platform::InputField> EtcInputField;
    platform::Ref<platform::Image> _active_bottom;
    platform::Ref<platform::Text> _chosenName;  // names the choice: several markers look alike
    platform::Ref<platform::GameObject> _etcChangeObj, _stageBlockAddBtn, _cencelButton;
    platform::Ref<platform::Toggle> _toggle_Auto;  // automatic mode on or off

    // ---- the choice ----
    int SelectHP = 1;
    EColor SelectColor = EColor::NONE;
    int SelectObjectID = 0;  // an EID; -1 while a direction or a cell kind is chosen
    int SelectValue = 0;     // the chosen direction or cell kind
    int EtcValue = 0;
    ExceptionList Exception = ExceptionList::NONE;

    void Start() override;

    void SetObjectID(int id);
    void SetException(ExceptionList value);
    void SetHP(int hp);
    // The object refresh: sub-panels, the add-to-spawn button, then the HP and colour pickers.
    void ChangeObject(int id);
    void ChangeColorSprites(int hp);
    // Hands the choice to the editor.
    void LogMessage();
    void SelectIDClear();
    // The add-mission and add-to-spawn buttons.
    void ItemAdd();
    void StageBlockAdd();
    // The extra-value field's handler.
    void ChangeEtcValue(const std::string& text);

    // ---- the automatic play test ----
    // The automatic-mode toggle: on, the waiting turn plays the hint's move at once; off, the
    // editor's routines stop and the results so far are written to the report.
    void AutoModeCheck(bool on);
    // The full automatic run: the stage's first test starts a second after the palette.
    platform::Routine AutoStart();
    // Flips the editor batch on or off and logs the new value.
    void AutoFullSet();

    // ---- the pickers' handlers ----
    void ChangeToggleObjectValue();
    void ChangeObjectValueHP();
    void ChangeObjectValueColor();

    // ---- what the editor asks of the panels ----
    void SetMoveCount(int moves) override;
    void SetStageBlock(EID id, EColor color, int hp, int percent, int etc) override;
    void SetBlockCount(int colours) override;
    void SetMission(EID id, EColor color, int count) override;
    void SetMultiMapSetting(int screen, int order) override;
    std::vector<MissionInfo> GetMissions() const override;
    int GetMoveCount() const override;
    // The spawn rows for the record: the NORMAL row split evenly over the stage's colours.
    std::vector<StageBlockInfo> GetStageBlock_Debug() const override;
    // The sprite of the block, or its RED one; none when neither exists.
    platform::Sprite GetSptieContainer(const BlockInfo& block) const;

private:
    MapEditor* Editor() const { return mapEditor ? mapEditor.Get() : MapEditor::GetInstance(); }
    void FillHP(int n);
    void FillColorsForObject(const std::vector<HpColorMatrix>& entries, int hp);
    void FillColorsForException(const std::vector<HpColorMatrix>& entries, int hp);
    void ShowFace(const ToggleListControll& picker, int slot);
    void ShowChosenName();
    std::vector<HpColorMatrix> Entries() const;
};

