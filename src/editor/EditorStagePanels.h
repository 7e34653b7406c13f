#pragma once
// The editor's panels for what is not painted on cells: the missions, the spawn blocks with their
// shares, the move and colour counts, the three star scores and the screens of a multi-screen
// layout with their play order. The palette hub (EditorToggleManager) fills them when a level is
// read and reads them back when it is written; the designer edits their fields directly.
// A list panel adds its rows under its viewport through makeRow, which the scene's template sets.
#include <functional>
#include <string>
#include <vector>

#include "common/Enums.h"
#include "board/StageMapData.h"
#include "common/Records.h"
#include "editor/EditorPanels.h"
#include "editor/EditorText.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"

// ---- missions ----

class EditorMissionStatus : public platform::Component {
public:
    platform::Ref<platform::Image> MissionImage;
    platform::Ref<platform::InputField> MissionCountingText;
    MissionInfo missionInfo;

    void MissionSetting(const platform::Sprite& picture, EID id, EColor color, int count);
    void SetMissionCount(int count);
    // The count field's handler.
    void MissionCounting(const std::string& text) { missionInfo.MissionCount = ReadNumber(text); }
    const MissionInfo& GetInfo() const { return missionInfo; }
    void DestroyMission();
};

class EditorMissionListController : public platform::Component {
public:
    platform::Ref<platform::GameObject> _viewPort;
    std::function<EditorMissionStatus*(platform::GameObject& viewPort)> makeRow;

    std::vector<MissionInfo> GetMissions() const;
    // A row per (id, colour); any id but NORMAL has the colour NONE. An existing row takes the
    // count, and a count of 0 takes it away; a new row is made only for a count above 0.
    void CreateMissionList(const platform::Sprite& picture, EID id, EColor color, int count);
    std::vector<EditorMissionStatus*> Rows() const;
};

// ---- spawn blocks ----

class EditorStageBlockController;

class EditorStageBlockStatus : public platform::Component {
public:
    platform::Ref<platform::Image> _stageBlockImage;
    platform::Ref<platform::InputField> _persentInput;
    platform::Ref<platform::Image> _persentBackground;
    platform::Ref<platform::GameObject> DestroyButton;
    platform::Ref<EditorStageBlockController> StageBlockController;
    StageBlockInfo _stageBlockInfo;

    void CreateStageBlock(const platform::Sprite& picture, EID id, EColor color, int hp, int percent, int etc);
    void BlockPersentChange(int percent);
    // The percentage field's handler.
    void BlockPersentChange(const std::string& text);
    // The delete button: its share goes back to the NORMAL row, then the row goes.
    void DestroyStageBlock();
    const StageBlockInfo& GetStageBlockInfo() const { return _stageBlockInfo; }
    platform::InputField* GetInputField() const { return _persentInput.Get(); }
};

class EditorStageBlockController : public platform::Component {
public:
    platform::Ref<platform::GameObject> _viewPort;
    std::function<EditorStageBlockStatus*(platform::GameObject& viewPort)> makeRow;

    std::vector<StageBlockInfo> GetStageBlocks() const;
    // Nothing when a row of that id and hit points is listed (whatever its colour).
    void CreateStageBlock(const platform::Sprite& picture, EID id, EColor color, int hp, int percent, int etc);
    // The NORMAL row takes what the others leave of 100; past 100 every field turns red and
    // the NORMAL row keeps its value.
    void CheckPersentValue();
    std::vector<EditorStageBlockStatus*> Rows() const;
};

// ---- moves and colours ----

class EditorStageFoundationController : public platform::Component {
public:
    platform::Ref<platform::InputField> Stage_MoveCount;
    platform::Ref<platform::InputField> Stage_BlockCount;
    int MoveCount = 0;
    int BlockCount = 0;

    void SetMoveCount(int n);
    void SetBlockCount(int n);
    // Either field's handler: empty text changes nothing.
    void ChangeText(const platform::InputField& field, const std::string& text);
    int GetMoveCount() const { return MoveCount; }
    int GetBlockCount() const { return BlockCount; }
};

// ---- star scores (no record carries them) ----

class EditorStageScoreController : public platform::Component {
public:
    platform::Ref<platform::InputField> StageScore[3];
    int Score[3] = {0, 0, 0};

    // Members 0 to 2; any other does nothing.
    void SetScore(int member, int score);
    void ChangeScore(const platform::InputField& field, const std::string& text);
    std::vector<int> GetScores() const { return {Score[0], Score[1], Score[2]}; }
};

// ---- the outcomes of a special START cell, edited in the level tables' special-tile table ----

class EditorSpecialTileItemStatus : public platform::Component {
public:
    platform::Ref<platform::Image> _itemImage;
    platform::Ref<platform::InputField> _perSentField;
    std::size_t item = 0;  // the outcome's place in the table's list

    void SetItemStatus(const platform::Sprite& picture, std::size_t index, int percent);
};

class EditorSpecialTileItemController : public platform::Component {
public:
    platform::Ref<platform::GameObject> _viewPort;
    std::function<EditorSpecialTileItemStatus*(platform::GameObject& viewPort)> makeRow;
    // The picture of an outcome's block (the palette's sprite, or its red one).
    std::function<platform::Sprite(const BlockInfo&)> pictureOf;
    int _etcValue = 0;

    // Shows the outcomes of the special-tile value; a value outside the table has none.
    void ChangeItem(int value);
    // The outcome at that place of the value on show takes the percentage.
    void ChangeValue(std::size_t item, int percent);
    std::vector<EditorSpecialTileItemStatus*> Rows() const;
};

// ---- rails: the rail tool's kind, track, steps per move and remove mark ----

class EditorRailItemController : public platform::Component {
public:
    platform::Ref<platform::InputField> _powerInputField, _orderInputField;
    platform::Ref<platform::Toggle> _removeToggle;
    platform::Ref<platform::GameObject> _activeObj;  // the panel
    std::vector<platform::Ref<platform::Image>> _RailImages;  // tinted by the track
    // Hands the rail tool to the editor again (the palette's LogMessage); the template sets it.
    std::function<void()> onChanged;
    // The close button: the palette's choice is cleared.
    std::function<void()> onClosed;
    bool _isRemove = false;
    int _powerValue = 1;
    int _orderValue = 1;
    int _raileKind = 1;  // 1 to 12 a rail, above 40 a rail cover

    void ChangeText(const platform::InputField& field, const std::string& text);
    void ChangeRemove(bool on);
    void ChangeKind(int kind);
    // The track buttons: the pictures take the track's tint.
    void ChangeOrderButton(int order);
    void OpenRailList();
    void CloseButton();
    void Hide();
    RailProperty GetStatus() const { return {_powerValue, _isRemove, _orderValue, _raileKind}; }
    // The tint of a track: 1 white to 8 black; any other number is see-through.
    static platform::Color OrderTint(int order);

private:
    void Changed() {
        if (onChanged) onChanged();
    }
};

// ---- the screens of the layout ----

class EditorMultiMapController;

class EditorMultiMapStatus : public platform::Component {
public:
    platform::Ref<platform::InputField> _mField;
    platform::Ref<platform::Toggle> _isToggle;
    platform::Ref<platform::Image> _toggleBackground;
    platform::Ref<platform::GameObject> _mChangeActiveObj;
    platform::Ref<EditorMultiMapController> _MultiMapContoller;
    int x = 0, y = 0;  // the screen's place in the 3 x 3 layout
    int _isOrder = 0;  // 0 while off

    bool IsActive() const { return _isToggle && _isToggle->isOn(); }
    int IsOrder() const { return _isOrder; }
    int Screen() const { return x * 10 + y; }

    // The toggle's handler.
    void ToggleChange(bool on);
    // The order field's handler.
    void FieldValueChange(const std::string& text);
    void SetMultiMapStatus(int order);
    void MapOrderChange(int order);
    // The screen's button: the editor shows it.
    void CameraMoveMultiMap();
};

class EditorMultiMapController : public platform::Component {
public:
    std::vector<platform::Ref<EditorMultiMapStatus>> _MultiMapStatuses;

    // The active screens (x * 10 + y) by order; equal orders keep the statuses' order.
    std::vector<int> GetMultiMapList() const;
    // The smallest number from 1 on that no active screen has as its order.
    int GetMultiMapOrder() const;
    // Marks the active screens that share an order red, then the editor takes the layout.
    void CheckSameOrder();
    void SetMultiMapSetting(int x, int y, int order);
    // A screen number as a level writes it (x * 10 + y); more than two digits is refused.
    void SetMultiMapSetting(int screen, int order);
    EditorMultiMapStatus* StatusAt(int x, int y) const;
};

