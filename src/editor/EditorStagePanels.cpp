/*
 * Keeps each stage panel's fields and stored numbers in step: setters write a field without
 * raising its handler and then store the value, while the handlers store what the designer typed.
 * The list panels keep no list of their own rows but collect them from the viewport's children on
 * each call. Changes to spawn shares go through CheckPersentValue, which rebalances the NORMAL
 * row. Changes to a screen's toggle or order go through CheckSameOrder, which hands the active
 * screens to the editor in play order.
 */
#include "editor/EditorStagePanels.h"

#include <algorithm>

#include "board/SpecialTileItemList.h"
#include "editor/MapEditor.h"
#include "platform/log/Log.h"

namespace {

// The live rows under a viewport, in child order; rows waiting to be destroyed are gone already.
template <class Row>
std::vector<Row*> RowsUnder(const platform::Ref<platform::GameObject>& viewPort) {
    std::vector<Row*> rows;
    // A panel without a viewport counts as an empty list, so callers need no check of their own.
    if (!viewPort) return rows;
    for (const auto& child : viewPort->children())
        if (Row* row = child->GetComponent<Row>(); row && !child->IsMarkedForDestroy()) rows.push_back(row);
    return rows;
}

// Writes without raising the field's handler, so a number set from code does not come back as if
// it had been typed. A missing field is skipped.
void ShowNumber(const platform::Ref<platform::InputField>& field, int value) {
    if (field) field->SetTextWithoutNotify(std::to_string(value));
}

}  // namespace

// ---------------------------------------------------------------- missions

void EditorMissionStatus::MissionSetting(const platform::Sprite& picture, EID id, EColor color, int count) {
    if (MissionImage) MissionImage->sprite = picture;
    missionInfo.eID = id;
    missionInfo.eColor = color;
    SetMissionCount(count);
}

void EditorMissionStatus::SetMissionCount(int count) {
    ShowNumber(MissionCountingText, count);
    // The count is read back from the field, so the stored number is the one on show even if the
    // field altered the text. Without a field the argument is kept as it came.
    missionInfo.MissionCount = MissionCountingText ? ReadNumber(MissionCountingText->text) : count;
}

void EditorMissionStatus::DestroyMission() { platform::Destroy(&gameObject()); }

std::vector<EditorMissionStatus*> EditorMissionListController::Rows() const {
    return RowsUnder<EditorMissionStatus>(_viewPort);
}

std::vector<MissionInfo> EditorMissionListController::GetMissions() const {
    std::vector<MissionInfo> missions;
    for (const EditorMissionStatus* row : Rows()) missions.push_back(row->GetInfo());
    return missions;
}

void EditorMissionListController::CreateMissionList(const platform::Sprite& picture, EID id, EColor color,
                                                    int count) {
    // Colour tells rows apart for NORMAL only. Another id passed with RED is searched and stored
    // under NONE, so a later call with a different colour finds the same row.
    const EColor rowColor = id == EID::NORMAL ? color : EColor::NONE;
    for (EditorMissionStatus* row : Rows())
        if (row->missionInfo.eID == id && row->missionInfo.eColor == rowColor) {
            if (count == 0)
                row->DestroyMission();
            else
                row->SetMissionCount(count);
            // At most one row is touched per call, and leaving here also keeps a removed mission
            // from being made again below.
            return;
        }
    // A count of 0 for a mission that is not listed has nothing to take away and must not leave an
    // empty row behind.
    if (count == 0 || !makeRow || !_viewPort) return;
    if (EditorMissionStatus* row = makeRow(*_viewPort)) {
        row->MissionSetting(picture, id, rowColor, count);
        row->gameObject().SetActive(true);
    }
}

// ---------------------------------------------------------------- spawn blocks

void EditorStageBlockStatus::CreateStageBlock(const platform::Sprite& picture, EID id, EColor color, int hp,
                                              int percent, int etc) {
    _stageBlockInfo.blockInfo = BlockInfo(id, color, hp, etc);
    if (_stageBlockImage) _stageBlockImage->sprite = picture;
    // This overload sets the number only; the controller rebalances once the row is complete.
    BlockPersentChange(percent);
    if (DestroyButton) DestroyButton->SetActive(id != EID::NORMAL);
    // The NORMAL row's share is always what the others leave.
    if (_persentInput) _persentInput->interactable = id != EID::NORMAL;
}

// Sets the share from code and does not call the controller. CheckPersentValue uses it on the
// NORMAL row, so calling back from here would make the two run in a circle.
void EditorStageBlockStatus::BlockPersentChange(int percent) {
    ShowNumber(_persentInput, percent);
    _stageBlockInfo._isPersent = percent;
}

// A typed share is stored first and then balanced: with one other row at 20, typing 30 here leaves
// 50 for NORMAL.
void EditorStageBlockStatus::BlockPersentChange(const std::string& text) {
    _stageBlockInfo._isPersent = ReadNumber(text);
    if (StageBlockController) StageBlockController->CheckPersentValue();
}

void EditorStageBlockStatus::DestroyStageBlock() {
    // The share must be 0 before the check, because this row is still among the live rows then.
    // With rows of 30 and 20, deleting the 30 raises NORMAL from 50 to 80.
    BlockPersentChange(0);
    if (StageBlockController) StageBlockController->CheckPersentValue();
    platform::Destroy(&gameObject());
}

std::vector<EditorStageBlockStatus*> EditorStageBlockController::Rows() const {
    return RowsUnder<EditorStageBlockStatus>(_viewPort);
}

std::vector<StageBlockInfo> EditorStageBlockController::GetStageBlocks() const {
    std::vector<StageBlockInfo> blocks;
    for (const EditorStageBlockStatus* row : Rows()) blocks.push_back(row->GetStageBlockInfo());
    return blocks;
}

void EditorStageBlockController::CreateStageBlock(const platform::Sprite& picture, EID id, EColor color, int hp,
                                                  int percent, int etc) {
    for (const EditorStageBlockStatus* row : Rows()) {
        const BlockInfo& b = row->GetStageBlockInfo().blockInfo;
        // The listed row stays as it is, and the new share, colour and picture are dropped. The
        // same id with other hit points gets a row of its own.
        if (b.ID == id && b.HP == hp) return;
    }
    if (!makeRow || !_viewPort) return;
    EditorStageBlockStatus* row = makeRow(*_viewPort);
    if (!row) return;
    // The row's handlers reach the balance through this reference, so it is set before the row is
    // shown.
    row->StageBlockController = this;
    row->CreateStageBlock(picture, id, color, hp, percent, etc);
    row->gameObject().SetActive(true);
    // The new share has to come off the NORMAL row. A NORMAL row added here likewise trades its
    // given percentage for the rest, unless the shares already pass 100.
    CheckPersentValue();
}

// Shares of 30 and 25 leave a rest of 45 for NORMAL. Shares of 70 and 40 leave -10, which turns
// the fields red and skips the update. A rest of exactly 0 is still valid and sets NORMAL to 0.
void EditorStageBlockController::CheckPersentValue() {
    const std::vector<EditorStageBlockStatus*> rows = Rows();
    int rest = 100;
    for (const EditorStageBlockStatus* row : rows)
        if (row->GetStageBlockInfo().blockInfo.ID != EID::NORMAL) rest -= row->GetStageBlockInfo()._isPersent;
    for (EditorStageBlockStatus* row : rows) {
        if (row->_persentBackground)
            row->_persentBackground->color = rest < 0 ? platform::Color{1.f, 0.f, 0.f, 1.f} : platform::Color::White();
        if (rest >= 0 && row->GetStageBlockInfo().blockInfo.ID == EID::NORMAL) row->BlockPersentChange(rest);
    }
}

// ---------------------------------------------------------------- moves and colours

void EditorStageFoundationController::SetMoveCount(int n) {
    ShowNumber(Stage_MoveCount, n);
    MoveCount = n;
}

void EditorStageFoundationController::SetBlockCount(int n) {
    ShowNumber(Stage_BlockCount, n);
    BlockCount = n;
}

// One handler serves both fields and tells them apart by address, so the field passed in must be
// the panel's own object; any other changes nothing.
void EditorStageFoundationController::ChangeText(const platform::InputField& field, const std::string& text) {
    // A field is empty for a moment while its number is being retyped; the old count stands until
    // there is text again.
    if (text.empty()) return;
    if (&field == Stage_MoveCount.Get())
        MoveCount = ReadNumber(text);
    else if (&field == Stage_BlockCount.Get())
        BlockCount = ReadNumber(text);
}

// ---------------------------------------------------------------- star scores

void EditorStageScoreController::SetScore(int member, int score) {
    if (member < 0 || member > 2) return;
    ShowNumber(StageScore[member], score);
    Score[member] = score;
}

void EditorStageScoreController::ChangeScore(const platform::InputField& field, const std::string& text) {
    if (text.empty()) return;
    // The field's address picks the member, as in the foundation panel.
    for (int i = 0; i < 3; ++i)
        if (&field == StageScore[i].Get()) Score[i] = ReadNumber(text);
}

// ---------------------------------------------------------------- special tiles

void EditorSpecialTileItemStatus::SetItemStatus(const platform::Sprite& picture, std::size_t index, int percent) {
    item = index;
    if (_itemImage) _itemImage->sprite = picture;
    ShowNumber(_perSentField, percent);
}

// Rows that are switched off are returned too, which lets ChangeItem use them again instead of
// making new ones.
std::vector<EditorSpecialTileItemStatus*> EditorSpecialTileItemController::Rows() const {
    std::vector<EditorSpecialTileItemStatus*> rows;
    if (!_viewPort) return rows;
    for (const auto& child : _viewPort->children())
        if (auto* row = child->GetComponent<EditorSpecialTileItemStatus>(); row && !child->IsMarkedForDestroy())
            rows.push_back(row);
    return rows;
}

namespace {
// Points into the table itself, so a write through it changes the table. It is looked up anew on
// each call because the pointer is good only while the table's lists stay in place. Null without a
// table or for a value outside it.
std::vector<SpecialItemStatus>* OutcomesOf(int value) {
    SpecialTileItemList* table = SpecialTileItemList::GetInstance();
    if (!table || value < 0 || static_cast<std::size_t>(value) >= table->specialItemLists.size()) return nullptr;
    return &table->specialItemLists[static_cast<std::size_t>(value)].specialItemStatuses;
}
}  // namespace

// Rows are reused between values. With 3 rows present, a value with 5 outcomes makes 2 more, and a
// following value with 2 outcomes hides the last 3.
void EditorSpecialTileItemController::ChangeItem(int value) {
    _etcValue = value;
    const std::vector<SpecialItemStatus>* items = OutcomesOf(value);
    const std::size_t count = items ? items->size() : 0;
    std::vector<EditorSpecialTileItemStatus*> rows = Rows();
    while (rows.size() < count && makeRow && _viewPort) {
        EditorSpecialTileItemStatus* row = makeRow(*_viewPort);
        // Without this stop, a template that gives no row would keep the loop running for ever,
        // since the row count would not grow.
        if (!row) break;
        rows.push_back(row);
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool shown = i < count;
        rows[i]->gameObject().SetActive(shown);
        // A hidden row has no outcome: its index lies past the list, or there is no list at all,
        // so the lines below must not run for it.
        if (!shown) continue;
        const SpecialItemStatus& outcome = (*items)[i];
        rows[i]->SetItemStatus(pictureOf ? pictureOf(outcome.blockInfo) : platform::Sprite(), i, outcome.persent);
    }
}

// Works on the value last given to ChangeItem. The percentage goes into the table's entry, so it
// is there again when that value is next shown.
void EditorSpecialTileItemController::ChangeValue(std::size_t item, int percent) {
    std::vector<SpecialItemStatus>* items = OutcomesOf(_etcValue);
    if (items && item < items->size()) (*items)[item].persent = percent;
}

// ---------------------------------------------------------------- rails

void EditorRailItemController::ChangeText(const platform::InputField& field, const std::string& text) {
    if (&field == _powerInputField.Get())
        _powerValue = ReadNumber(text);
    else if (&field == _orderInputField.Get())
        _orderValue = ReadNumber(text);
    else
        return;
    // Reached only when one of the two known fields changed; a foreign field has returned above
    // and hands nothing on.
    Changed();
}

void EditorRailItemController::ChangeRemove(bool on) {
    _isRemove = on;
    Changed();
}

void EditorRailItemController::ChangeKind(int kind) {
    _raileKind = kind;
    Changed();
}

platform::Color EditorRailItemController::OrderTint(int order) {
    switch (order) {
        case 1:
            return {1.f, 1.f, 1.f, 0.5f};
        case 2:
            return {1.f, 1.f, 0.f, 0.5f};
        case 3:
            return {0.f, 1.f, 0.f, 0.5f};
        case 4:
            return {0.f, 0.f, 1.f, 0.5f};
        case 5:
            return {0.f, 1.f, 1.f, 0.5f};
        case 6:
            return {1.f, 0.f, 0.f, 0.5f};
        case 7:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case 8:
            return {0.f, 0.f, 0.f, 0.5f};
        // With an alpha of 0, a track number outside 1 to 8 makes the tinted pictures vanish.
        default:
            return {0.f, 0.f, 0.f, 0.f};
    }
}

// The new track is stored before Changed, so that a listener reading GetStatus gets it. The field
// is written silently, which keeps ChangeText from raising Changed a second time.
void EditorRailItemController::ChangeOrderButton(int order) {
    _orderValue = order;
    ShowNumber(_orderInputField, order);
    for (const auto& image : _RailImages)
        if (image) image->color = OrderTint(order);
    Changed();
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ChangeRailOrder(order);
}

void EditorRailItemController::OpenRailList() {
    if (_activeObj) _activeObj->SetActive(true);
}

void EditorRailItemController::Hide() {
    if (_activeObj) _activeObj->SetActive(false);
}

// Hide alone leaves the palette's choice standing; only this path also reports the closing.
void EditorRailItemController::CloseButton() {
    Hide();
    if (onClosed) onClosed();
}

// ---------------------------------------------------------------- screens

void EditorMultiMapStatus::ToggleChange(bool on) {
    if (_mChangeActiveObj) _mChangeActiveObj->SetActive(on);
    if (on) {
        // A screen without an order takes the smallest free one: with 1 and 3 in use it gets 2.
        // One that already has an order keeps it.
        if (_isOrder == 0 && _MultiMapContoller) MapOrderChange(_MultiMapContoller->GetMultiMapOrder());
        return;
    }
    // Back to 0, so that switching the screen on again asks for a free order.
    MapOrderChange(0);
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ClearMultiMap(Screen());
    // MapOrderChange has already run one check; this one hands the layout over again after the
    // screen was cleared.
    if (_MultiMapContoller) _MultiMapContoller->CheckSameOrder();
}

void EditorMultiMapStatus::FieldValueChange(const std::string& text) {
    _isOrder = ReadNumber(text);
    if (_MultiMapContoller) _MultiMapContoller->CheckSameOrder();
}

void EditorMultiMapStatus::SetMultiMapStatus(int order) {
    // The toggle goes on before the order is set, because MapOrderChange ends in CheckSameOrder,
    // which counts only active screens. The other way round, the editor would get a layout without
    // this screen.
    if (_isToggle) _isToggle->SetIsOnWithoutNotify(true);
    if (_mChangeActiveObj) _mChangeActiveObj->SetActive(true);
    MapOrderChange(order);
}

void EditorMultiMapStatus::MapOrderChange(int order) {
    ShowNumber(_mField, order);
    // Read back from the field for the same reason as a mission's count.
    _isOrder = _mField ? ReadNumber(_mField->text) : order;
    if (_MultiMapContoller) _MultiMapContoller->CheckSameOrder();
}

void EditorMultiMapStatus::CameraMoveMultiMap() {
    platform::Log::Info(std::to_string(Screen()));
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ChangePreMap(Screen());
}

EditorMultiMapStatus* EditorMultiMapController::StatusAt(int x, int y) const {
    for (const auto& status : _MultiMapStatuses)
        if (status && status->x == x && status->y == y) return status.Get();
    return nullptr;
}

std::vector<int> EditorMultiMapController::GetMultiMapList() const {
    std::vector<const EditorMultiMapStatus*> active;
    for (const auto& status : _MultiMapStatuses)
        if (status && status->IsActive()) active.push_back(status.Get());
    // The sort must be stable for ties to stay predictable. Screens 0, 1 and 10 with orders 2, 1
    // and 2 come out as 1, 0, 10.
    std::stable_sort(active.begin(), active.end(),
                     [](const auto* a, const auto* b) { return a->IsOrder() < b->IsOrder(); });
    std::vector<int> screens;
    for (const EditorMultiMapStatus* status : active) screens.push_back(status->Screen());
    return screens;
}

// Orders 1, 2 and 4 give 3. The loop ends, since n active screens can fill at most n numbers and
// one of the first n + 1 is free.
int EditorMultiMapController::GetMultiMapOrder() const {
    for (int order = 1;; ++order) {
        const bool used = std::any_of(_MultiMapStatuses.begin(), _MultiMapStatuses.end(), [order](const auto& s) {
            return s && s->IsActive() && s->IsOrder() == order;
        });
        if (!used) return order;
    }
}

void EditorMultiMapController::CheckSameOrder() {
    for (const auto& status : _MultiMapStatuses) {
        if (!status) continue;
        const bool twice = status->IsActive() &&
                           std::any_of(_MultiMapStatuses.begin(), _MultiMapStatuses.end(), [&](const auto& other) {
                               // A status must not be compared with itself, or every active screen
                               // would count as a duplicate.
                               return other && other.Get() != status.Get() && other->IsActive() &&
                                      other->IsOrder() == status->IsOrder();
                           });
        if (status->_toggleBackground)
            status->_toggleBackground->color = twice ? platform::Color{1.f, 0.f, 0.f, 1.f} : platform::Color::White();
    }
    // Shared orders are marked but do not hold the layout back; the editor gets the list in any
    // case.
    if (MapEditor* editor = MapEditor::GetInstance()) editor->SetMapSize(GetMultiMapList());
}

void EditorMultiMapController::SetMultiMapSetting(int x, int y, int order) {
    // A place that no status stands for is ignored.
    if (EditorMultiMapStatus* status = StatusAt(x, y)) status->SetMultiMapStatus(order);
}

void EditorMultiMapController::SetMultiMapSetting(int screen, int order) {
    const std::string digits = std::to_string(screen);
    // The sign needs its own test, because "-1" also has just two characters.
    if (screen < 0 || digits.size() > 2) {
        platform::Log::Info("Fail intValue");
        return;
    }
    // 12 is x 1, y 2. A single digit such as 5 is x 0, y 5, since a number carries no leading
    // zero.
    if (digits.size() == 2)
        SetMultiMapSetting(screen / 10, screen % 10, order);
    else
        SetMultiMapSetting(0, screen, order);
}

