/*
 * Turns clicks in the palette into one current choice and hands it to the map editor. Choosing an
 * object refreshes the sub-panels and fills the hit point picker, whose first value goes through
 * SetHP to fill the colour picker; that step ends in LogMessage, which calls the editor. The order
 * matters, because the colour pictures are looked up by hit points and the editor must get a
 * complete choice. SelectObjectID and Exception work as a pair: an id of -1 means that Exception
 * and SelectValue describe the choice. The remaining methods pass the editor's stage settings on
 * to the panels, finding sprites where a row needs one.
 */
#include "editor/EditorToggleManager.h"

#include <algorithm>

#include "board/StageManager.h"
#include "editor/EditorAutoLog.h"
#include "editor/EditorAutoModeControll.h"
#include "editor/MapEditor.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"

namespace {

// The order must match the pictures of the drop direction row, since FillColorsForException uses
// one index for both. DOWN has to stay first, because that method selects slot 0 and sets
// SelectValue to DOWN separately.
constexpr EDirection kSlotDirections[] = {EDirection::DOWN, EDirection::LEFT, EDirection::RIGHT, EDirection::UP};

// Decides both whether ChangeObject shows the add-to-spawn button and whether StageBlockAdd
// accepts the id, so the two agree.
bool IsSpawnable(int id) {
    switch (static_cast<EID>(id)) {
        case EID::NORMAL:
        case EID::OAK:
        case EID::GLASS_COLOR:
        case EID::TIMEBOMB_ICE:
        case EID::TIMEBOMB_LAVA:
        case EID::GIFTBOX:
        case EID::CHAMELEON:
            return true;
        default:
            return false;
    }
}

// The sprite for hit points hp of a colour row (the first for 0 or less; the last when the row
// has fewer pictures than the id offers).
platform::Sprite SpriteOfRow(const HpColorMatrix& row, int hp) {
    if (row.hp.empty()) return {};
    // The lower clamp comes before the cast, as a negative number would become a huge unsigned
    // index. With two pictures, hp 3 gives min(2, 1) = 1, the last one, and hp -1 gives 0.
    const std::size_t index = std::min<std::size_t>(static_cast<std::size_t>(std::max(hp - 1, 0)), row.hp.size() - 1);
    return row.hp[index];
}

// The relic of the drop-relic entry's colour slot 0, 1 or 2; NONE for any other.
EID RelicOfColor(EColor color) {
    switch (static_cast<int>(color)) {
        case 0:
            return EID::DROP_RELIC1;
        case 1:
            return EID::DROP_RELIC2;
        case 2:
            return EID::DROP_RELIC3;
        default:
            return EID::NONE;
    }
}

}  // namespace

std::string TileKindName(int kind) {
    static constexpr const char* kNames[] = {"NORMAL", "VOID", "START", "END", "LADDER"};
    return kind >= 0 && kind < 5 ? kNames[kind] : "";
}

// ---------------------------------------------------------------- toggles and pickers

void TogglesStatus::Setsprite(const platform::Sprite& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->color = platform::Color::White();
}

void TogglesStatus::Settext(const std::string& label) {
    if (text) text->text = label;
}

void TogglesStatus::SetValue(int value) {
    _myStatus.Value = value;
    gameObject().SetActive(value >= 0);
}

// A slot past the end switches the toggles off and returns early; the fill methods pass
// slots.size() for "nothing chosen". The check mark is not hidden in that case, so a caller that
// wants it gone does it itself, as FillHP does.
void ToggleListControll::Choose(std::size_t slot) {
    for (std::size_t i = 0; i < OpenAndCloseObject.size(); ++i)
        if (TogglesStatus* s = OpenAndCloseObject[i].Get(); s && s->toggle) s->toggle->SetIsOnWithoutNotify(i == slot);
    if (slot >= OpenAndCloseObject.size() || !ToggleCheckImage || !OpenAndCloseObject[slot]) return;
    // The parent is set before the position, because anchoredPosition is relative to the parent
    // and zero must mean the new slot.
    ToggleCheckImage->SetParent(&OpenAndCloseObject[slot]->gameObject());
    if (auto* rt = ToggleCheckImage->GetComponent<platform::RectTransform>()) rt->anchoredPosition = {0.f, 0.f};
    ToggleCheckImage->SetActive(true);
}

int ToggleListControll::ChosenSlot() const {
    for (std::size_t i = 0; i < OpenAndCloseObject.size(); ++i) {
        const TogglesStatus* s = OpenAndCloseObject[i].Get();
        // The value is tested as well as the toggle, since SetValue(-1) hides a slot without
        // switching its toggle off.
        if (s && s->toggle && s->toggle->isOn() && s->GetStatus().Value >= 0) return static_cast<int>(i);
    }
    return -1;
}

// ---------------------------------------------------------------- the hub

void EditorToggleManager::Start() {
    if (EditorAutoModeControll::_isAutoFull) EditorAutoModeControll::_isAutoMode = true;
    Exception = ExceptionList::NONE;
    // Runs the whole refresh for the starting object, so the pickers are filled and the editor has
    // already received that object by the time Start ends.
    ChangeObject(SelectObjectID);
    SetStageBlock(EID::NORMAL, EColor::RED, 1, 0, 0);  // the spawn list always begins with plain blocks
    auto setAuto = [this](bool on) {
        // The toggle is changed silently and AutoModeCheck is called directly, so the mode is
        // applied once, and also when the scene has no toggle.
        if (_toggle_Auto) _toggle_Auto->SetIsOnWithoutNotify(on);
        AutoModeCheck(on);
    };
    if (EditorAutoModeControll::_isAutoMode) {
        setAuto(true);
        // A new stage of the batch: the finished stage's report is written first.
        if (EditorAutoModeControll::_isAutoFull && EditorAutoModeControll::_isStartStage != StageManager::StageNumber) {
            // Switching off runs the branch of AutoModeCheck that writes the report. Switching on
            // again restores automatic mode, which that branch has just cleared, and restarts the
            // waiting turn.
            setAuto(false);
            setAuto(true);
        }
        if (EditorAutoModeControll::_isAutoFull) StartRoutine(AutoStart());
    } else {
        setAuto(false);  // writes what an earlier run left
    }
    // Takes back the object that the refresh above sent, so the editor starts with nothing in hand
    // while the palette still shows its first choice.
    SelectIDClear();
}

platform::Routine EditorToggleManager::AutoStart() {
    co_await platform::WaitForSeconds(1.f);
    // The editor is looked up after the wait, so nothing happens if there is none by then.
    if (MapEditor* editor = MapEditor::GetInstance()) editor->ClickGameTest();
}

void EditorToggleManager::AutoModeCheck(bool on) {
    if (on) {
        EditorAutoModeControll::_isAutoMode = true;
        EditorAutoModeControll::RestartWaitingTurn();
        return;
    }
    EditorAutoModeControll::_isAutoMode = false;
    if (MapEditor* editor = Editor()) editor->StopAllRoutines();
    // Start also comes through here when automatic mode is off, so an empty result list must end
    // the call without a report.
    if (EditorAutoModeControll::_isChallengeInfo.empty()) return;
    if (EditorAutoLog* log = EditorAutoLog::GetInstance()) log->TestJson();
}

void EditorToggleManager::AutoFullSet() {
    EditorAutoModeControll::_isAutoFull = !EditorAutoModeControll::_isAutoFull;
    platform::Log::Info(EditorAutoModeControll::_isAutoFull ? "true" : "false");
}

// Both fields are set before ChangeObject, because the methods it reaches read them instead of the
// id passed in: Entries and IsSpawnable look at SelectObjectID, and ChangeColorSprites branches on
// Exception.
void EditorToggleManager::SetObjectID(int id) {
    SelectObjectID = id;
    Exception = ExceptionList::NONE;
    ChangeObject(id);
}

// Switches the palette from objects to directions or cell kinds. For a cell kind the caller stores
// SelectValue first, since the colour refresh at the end shows that kind and sends it to the
// editor.
void EditorToggleManager::SetException(ExceptionList value) {
    Exception = value;
    SelectObjectID = -1;
    if (RailItemController) RailItemController->Hide();
    if (TabletController) TabletController->CloseUI();
    if (_SpecialTileShowRect) _SpecialTileShowRect->SetActive(false);
    if (_active_bottom) _active_bottom->color = {0.f, 0.f, 0.f, 0.2f};
    // The arrows stand over the blocks while drop directions are painted.
    if (MapEditor* editor = Editor()) editor->GravityRenderSetting(value == ExceptionList::IDGRAVITY);
    if (_cencelButton) _cencelButton->SetActive(false);
    if (_etcChangeObj) _etcChangeObj->SetActive(false);
    if (_stageBlockAddBtn) _stageBlockAddBtn->SetActive(false);
    // A direction or a cell kind has no hit points; the colour picker shows its choices.
    FillHP(-1);
    // With SelectObjectID at -1, FillHP returns before it reaches SetHP, so the colour refresh and
    // the editor call at its end have to be started here.
    SelectHP = 1;
    ChangeColorSprites(SelectHP);
}

void EditorToggleManager::SetHP(int hp) {
    SelectHP = hp;
    ChangeColorSprites(hp);
}

void EditorToggleManager::ChangeObject(int id) {
    if (_active_bottom) _active_bottom->color = {0.f, 0.f, 0.f, 0.2f};
    const EID eid = static_cast<EID>(id);
    // A rail's kind comes from its own panel, so the hit point and colour pickers are left as they
    // are. LogMessage is called directly because the chain that normally ends in it is skipped.
    if (eid == EID::RAIL) {
        if (RailItemController) RailItemController->OpenRailList();
        if (_active_bottom) _active_bottom->color = {0.f, 0.f, 0.f, 0.f};
        LogMessage();
        return;
    }
    if (RailItemController) RailItemController->Hide();
    if (eid == EID::TABLET) {
        // The tablet picker makes the choice: kind and turn.
        if (_SpecialTileShowRect) _SpecialTileShowRect->SetActive(false);
        if (_active_bottom) _active_bottom->color = {0.f, 0.f, 0.f, 0.f};
        if (_cencelButton) _cencelButton->SetActive(false);
        if (_etcChangeObj) _etcChangeObj->SetActive(false);
        if (_stageBlockAddBtn) _stageBlockAddBtn->SetActive(false);
        // This branch returns before the pickers are refilled, so the caption is refreshed here
        // and not through LogMessage.
        ShowChosenName();
        if (TabletController) TabletController->ActiveUI();
        return;
    }
    if (TabletController) TabletController->CloseUI();
    if (_SpecialTileShowRect) _SpecialTileShowRect->SetActive(eid == EID::SPECIAL_TILE);
    const bool big = eid == EID::BIG_SIDE || eid == EID::BIG_SIDE_COLOR || eid == EID::BIG_SIDE_DIRECTION ||
                     eid == EID::GEAR;
    if (_cencelButton) _cencelButton->SetActive(big);
    if (_etcChangeObj) _etcChangeObj->SetActive(eid == EID::TIMEBOMB_ICE || eid == EID::TIMEBOMB_LAVA);
    if (_stageBlockAddBtn) _stageBlockAddBtn->SetActive(IsSpawnable(SelectObjectID));
    const std::vector<HpColorMatrix> entries = container ? container->GetCountOfContainer(eid) : std::vector<HpColorMatrix>{};
    // The number of hit point choices is the picture count of the last row: three pictures offer
    // three steps. No rows at all gives -1, which hides the whole picker.
    FillHP(entries.empty() ? -1 : static_cast<int>(entries.back().hp.size()));
    if (MapEditor* editor = Editor()) editor->GravityRenderSetting(false);
}

std::vector<HpColorMatrix> EditorToggleManager::Entries() const {
    if (!container) return {};
    if (SelectObjectID == -1) return container->GetCountOfContainer(Exception);
    if (static_cast<EID>(SelectObjectID) != EID::DROP_RELIC1)
        return container->GetCountOfContainer(static_cast<EID>(SelectObjectID));
    // The drop relic's variants 0, 1 and 2 are the three relics, each with its own picture.
    std::vector<HpColorMatrix> relics;
    for (int variant = 0; variant < 3; ++variant) {
        const std::vector<HpColorMatrix> rows = container->GetCountOfContainer(RelicOfColor(static_cast<EColor>(variant)));
        if (rows.empty()) continue;
        // The variant number is stored as the colour, so a relic without pictures can be skipped
        // without shifting the others. If only variants 0 and 2 have rows, the second slot still
        // carries 2 and RelicOfColor still returns DROP_RELIC3.
        relics.push_back({static_cast<EColor>(variant), rows.front().hp});
    }
    return relics;
}

// Offers up to n hit point values, selects the lowest and passes it to SetHP, which carries the
// refresh on to the colours and the editor. An n of zero or less offers none.
void EditorToggleManager::FillHP(int n) {
    ToggleListControll* picker = SelectHPGroup.Get();
    if (!picker) {
        if (n > 0) SetHP(1);
        return;
    }
    const EID eid = static_cast<EID>(SelectObjectID);
    const bool fromTwo = eid == EID::DOUBLE || eid == EID::CLAM;
    auto& slots = picker->OpenAndCloseObject;
    int next = fromTwo ? 2 : 1;
    for (std::size_t a = 0; a < slots.size(); ++a) {
        TogglesStatus* slot = slots[a].Get();
        if (!slot) continue;
        slot->_myStatus._status = StatusKinds::EHP;
        // For DOUBLE and CLAM the first slot stays hidden and numbering starts at 2, so slot
        // positions and values still line up. With n = 3 they show 2 and 3 in slots 1 and 2, while
        // another object shows 1, 2 and 3 in slots 0 to 2.
        if ((fromTwo && a == 0) || static_cast<int>(a) >= n) {
            slot->SetValue(-1);
            continue;
        }
        slot->SetValue(next);
        slot->Settext(std::to_string(next));
        ++next;
    }
    const std::size_t first = fromTwo ? 1 : 0;
    const bool offered = first < slots.size() && slots[first] && slots[first]->GetStatus().Value >= 0;
    if (!offered) {
        if (picker->MasterText) picker->MasterText->text = "-";
        if (picker->ToggleCheckImage) picker->ToggleCheckImage->SetActive(false);
        // An object without hit points still needs this call, because it fills the colours and
        // reaches the editor. SpriteOfRow reads -1 as the first picture. For directions and cell
        // kinds SetException does the refresh itself.
        if (SelectObjectID != -1) SetHP(-1);
        return;
    }
    picker->Choose(first);
    const int hp = slots[first]->GetStatus().Value;
    if (picker->MasterText) picker->MasterText->text = std::to_string(hp);
    SetHP(hp);
}

void EditorToggleManager::ChangeColorSprites(int hp) {
    const std::vector<HpColorMatrix> entries = Entries();
    // Entries chooses its rows by SelectObjectID while this branch goes by Exception, so the two
    // must be changed together, as SetObjectID and SetException do.
    if (Exception == ExceptionList::NONE)
        FillColorsForObject(entries, hp);
    else
        FillColorsForException(entries, hp);
}

void EditorToggleManager::ShowFace(const ToggleListControll& picker, int slot) {
    if (!picker.MasterObject) return;
    // A slot of -1 clears the face. Other values index the list unchecked, so the slot must lie
    // inside the picker.
    const TogglesStatus* chosen = slot >= 0 ? picker.OpenAndCloseObject[static_cast<std::size_t>(slot)].Get() : nullptr;
    picker.MasterObject->sprite = chosen && chosen->image ? chosen->image->sprite : platform::Sprite();
}

void EditorToggleManager::FillColorsForObject(const std::vector<HpColorMatrix>& entries, int hp) {
    ToggleListControll* picker = SelectColorGroup.Get();
    const bool barricade = static_cast<EID>(SelectObjectID) == EID::BARRICADE;
    if (!picker) {
        SelectColor = barricade ? EColor::RED : entries.empty() ? EColor::NONE : entries.front().color;
        LogMessage();
        return;
    }
    auto& slots = picker->OpenAndCloseObject;
    for (std::size_t i = 0; i < slots.size(); ++i) {
        TogglesStatus* slot = slots[i].Get();
        if (!slot) continue;
        slot->_myStatus._status = StatusKinds::EColor;
        // The side number travels in the colour field: slot 2 makes SelectColor 2, which
        // ShowChosenName reads as "BARRICADE RIGHT". The four slots share the picture of the first
        // row.
        if (barricade && i < 4) {
            // The four sides of a barricade (up, left, right, down) in place of colours.
            slot->SetValue(static_cast<int>(i));
            slot->Setsprite(entries.empty() ? platform::Sprite() : SpriteOfRow(entries.front(), hp));
        } else if (!barricade && i < entries.size()) {
            // The value is the row's own colour, not the slot number, since the rows need not
            // start at colour 0 or be consecutive.
            slot->SetValue(static_cast<int>(entries[i].color));
            slot->Setsprite(SpriteOfRow(entries[i], hp));
            slot->Settext("");
        } else {
            slot->SetValue(-1);
        }
    }
    const bool any = !slots.empty() && slots[0] && slots[0]->GetStatus().Value >= 0;
    picker->Choose(any ? 0 : slots.size());
    ShowFace(*picker, any ? 0 : -1);
    // Each refill selects the first slot, so a change of hit points also puts the colour back to
    // the first one offered.
    SelectColor = any ? static_cast<EColor>(slots[0]->GetStatus().Value) : EColor::NONE;
    LogMessage();
}

void EditorToggleManager::FillColorsForException(const std::vector<HpColorMatrix>& entries, int hp) {
    (void)hp;
    ToggleListControll* picker = SelectColorGroup.Get();
    // The exception rows hold one picture per direction or per cell kind.
    const std::vector<platform::Sprite> pictures = entries.empty() ? std::vector<platform::Sprite>{} : entries.front().hp;
    const bool gravity = Exception == ExceptionList::IDGRAVITY;
    // Slot 0, selected below, stands for DOWN, so the value is set to match it. This replaces the
    // direction that ChangeToggleObjectValue stored; another one is then picked in the colour
    // picker.
    if (gravity) SelectValue = static_cast<int>(EDirection::DOWN);
    if (picker) {
        auto& slots = picker->OpenAndCloseObject;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            TogglesStatus* slot = slots[i].Get();
            if (!slot) continue;
            slot->Settext("");
            if (gravity && i < 4 && i < pictures.size()) {
                slot->_myStatus._status = StatusKinds::EDirection;
                slot->_myStatus.direction = kSlotDirections[i];
                slot->SetValue(static_cast<int>(kSlotDirections[i]));
                slot->Setsprite(pictures[i]);
            } else if (!gravity && i == 0 && static_cast<std::size_t>(SelectValue) < pictures.size()) {
                // Only the chosen kind stays in the picker.
                slot->_myStatus._status = StatusKinds::ETileKind;
                slot->_myStatus.tileKind = static_cast<ETileKind>(SelectValue);
                slot->SetValue(SelectValue);
                slot->Setsprite(pictures[static_cast<std::size_t>(SelectValue)]);
            } else {
                slot->SetValue(-1);
            }
        }
        const bool any = !slots.empty() && slots[0] && slots[0]->GetStatus().Value >= 0;
        picker->Choose(any ? 0 : slots.size());
        ShowFace(*picker, any ? 0 : -1);
    }
    SelectColor = EColor::NONE;
    LogMessage();
}

void EditorToggleManager::ShowChosenName() {
    if (!_chosenName) return;
    static constexpr const char* kSides[] = {"UP", "LEFT", "RIGHT", "DOWN"};
    const int side = static_cast<int>(SelectColor);
    if (SelectObjectID == -1)
        _chosenName->text = Exception == ExceptionList::IDGRAVITY ? "DROP DIRECTION" : "CELL " + TileKindName(SelectValue);
    else if (static_cast<EID>(SelectObjectID) == EID::BARRICADE && side >= 0 && side < 4)
        _chosenName->text = std::string("BARRICADE ") + kSides[side];
    else
        _chosenName->text = std::string(ToString(static_cast<EID>(SelectObjectID)));
}

// Every path that changes the choice is meant to end here, with a separate branch for ids whose
// data does not fit the plain id, colour, hit points and extra value. The caption is refreshed
// first, so it is right even without an editor.
void EditorToggleManager::LogMessage() {
    ShowChosenName();
    MapEditor* editor = Editor();
    if (!editor) return;
    const EID id = static_cast<EID>(SelectObjectID);
    if (id == EID::SPECIAL_TILE) {
        // A special tile's variant is picked through the hit points, counted from 1, while the
        // extra value counts from 0: hit points 3 send 2. This overwrites a typed extra value.
        // There is no return, so the tile goes out through the last call of the method.
        EtcValue = SelectHP - 1;
        if (SpecialTileItemController) SpecialTileItemController->ChangeItem(EtcValue);
    }
    if (id == EID::TABLET) {
        // The tablet picker holds the kind and the turn; the other pickers say nothing of them.
        if (TabletController) TabletController->SelectObj(TabletController->kind);
        return;
    }
    if (id == EID::DROP_RELIC1) {
        const EID relic = RelicOfColor(SelectColor);
        // The colour slot has done its work by naming the relic, so the relic's own id is sent
        // with a fixed RED. A slot that names no relic sends nothing.
        if (relic != EID::NONE) editor->SetObjectMode(relic, EColor::RED, SelectHP, EtcValue);
        return;
    }
    if (id == EID::RAIL) {
        editor->SetObjectMode(id, SelectColor, SelectHP, EtcValue);
        if (!RailItemController) return;
        const RailProperty rail = RailItemController->GetStatus();
        // Kinds above 40 are sent as RAIL_COVER, with the kind less 46 in place of the hit points,
        // so 47 sends 1. This call comes after the RAIL one above, so the cover is the last object
        // mode the editor receives.
        if (rail.railKind > 40)
            editor->SetObjectMode(EID::RAIL_COVER, EColor::NONE, rail.railKind - 46, 0);
        else
            editor->SetRailProperty(rail);
        return;
    }
    if (SelectObjectID == -1) {
        if (Exception == ExceptionList::IDGRAVITY)
            editor->SetGravityMode(static_cast<EDirection>(SelectValue));
        else if (Exception == ExceptionList::IDTILE)
            editor->ChangeTileKind(static_cast<ETileKind>(SelectValue));
        else
            editor->SetObjectMode(EID::NONE, static_cast<EColor>(0), 0, 0);
        return;
    }
    editor->SetObjectMode(id, SelectColor, SelectHP, EtcValue);
}

// Clears only what the editor holds; the palette's own fields and pickers keep their values.
void EditorToggleManager::SelectIDClear() {
    if (MapEditor* editor = Editor()) editor->SetObjectMode(EID::NONE, EColor::RED, 0, 0);
}

void EditorToggleManager::ItemAdd() {
    const EID id = static_cast<EID>(SelectObjectID);
    if (SelectObjectID == -1) {
        platform::Log::Error("SelectObject ID = " + std::string(ToString(id)) + " Plase Select ObjectID");
        return;
    }
    EID missionId = id;
    EColor missionColor = SelectColor;
    platform::Sprite picture;
    // A mission for a relic is identified by the relic's id alone, so the colour slot is used to
    // find it and the mission itself carries NONE.
    if (id == EID::DROP_RELIC1) {
        missionId = RelicOfColor(SelectColor);
        missionColor = EColor::NONE;
        if (missionId != EID::NONE && container) picture = container->GetMissionImage(missionId);
    } else if (id == EID::NORMAL) {
        // Plain blocks are collected by colour, so their picture depends on the chosen colour;
        // other objects use one mission picture per id.
        if (container) picture = container->GetSpriteOrNull(EID::NORMAL, SelectColor, SelectHP);
    } else if (container) {
        picture = container->GetMissionImage(id);
    }
    // An empty sprite name means that no picture was found. Such a mission is refused here, before
    // a row without a picture can be made.
    if (picture.name.empty()) {
        platform::Log::Error("This mission should not add SpriteContainer");
        return;
    }
    if (SelectMissionObjectParent) SelectMissionObjectParent->CreateMissionList(picture, missionId, missionColor, 1);
}

void EditorToggleManager::StageBlockAdd() {
    if (SelectObjectID == -1) {
        platform::Log::Error("SelectObject ID = NONE Plase Select ObjectID");
        return;
    }
    if (!IsSpawnable(SelectObjectID) || !container || !StageBlockController) return;
    const EID id = static_cast<EID>(SelectObjectID);
    platform::Sprite picture = container->GetMissionImage(id);
    // Without a mission picture the RED block's sprite stands in. The new row starts at 0 percent
    // and with no colour.
    if (picture.name.empty()) picture = container->GetSpriteOrNull(id, EColor::RED, SelectHP);
    StageBlockController->CreateStageBlock(picture, id, EColor::NONE, SelectHP, 0, EtcValue);
}

void EditorToggleManager::ChangeEtcValue(const std::string& text) {
    EtcValue = ReadNumber(text);
    LogMessage();
}

// ---------------------------------------------------------------- handlers

void EditorToggleManager::ChangeToggleObjectValue() {
    if (!SelectObjectGroup) return;
    for (platform::Toggle* toggle : SelectObjectGroup->ActiveToggles()) {
        const TogglesStatus* status = toggle->GetComponent<TogglesStatus>();
        if (!status) {
            platform::Log::Error("Plase Add To SpriteContainer this ObjectID");
            continue;
        }
        const ToggleStatus& s = status->GetStatus();
        switch (s._status) {
            case StatusKinds::EID:
                SetObjectID(s.Value);
                break;
            case StatusKinds::EDirection:
                SelectValue = s.Value;
                SetException(ExceptionList::IDGRAVITY);
                break;
            case StatusKinds::ETileKind:
                // Stored before SetException, whose refresh reads it to choose the picture and to
                // tell the editor the cell kind.
                SelectValue = s.Value;
                SetException(ExceptionList::IDTILE);
                break;
            default:
                break;
        }
    }
}

void EditorToggleManager::ChangeObjectValueHP() {
    ToggleListControll* picker = SelectHPGroup.Get();
    if (!picker) return;
    const int slot = picker->ChosenSlot();
    if (slot < 0) return;
    // Choose switches the other slots off and moves the check mark. SetHP then refills the colour
    // pictures for these hit points and informs the editor.
    picker->Choose(static_cast<std::size_t>(slot));
    const int hp = picker->OpenAndCloseObject[static_cast<std::size_t>(slot)]->GetStatus().Value;
    if (picker->MasterText) picker->MasterText->text = std::to_string(hp);
    SetHP(hp);
}

void EditorToggleManager::ChangeObjectValueColor() {
    ToggleListControll* picker = SelectColorGroup.Get();
    if (!picker) return;
    const int slot = picker->ChosenSlot();
    if (slot < 0) return;
    picker->Choose(static_cast<std::size_t>(slot));
    ShowFace(*picker, slot);
    const ToggleStatus& s = picker->OpenAndCloseObject[static_cast<std::size_t>(slot)]->GetStatus();
    // The same picker shows colours, directions and cell kinds, so the slot's own status, written
    // by the fill methods, tells which field the number belongs to.
    if (s._status == StatusKinds::EDirection || s._status == StatusKinds::ETileKind) {
        SelectValue = s.Value;
        SelectColor = EColor::NONE;
    } else {
        SelectColor = static_cast<EColor>(s.Value);
    }
    LogMessage();
}

// ---------------------------------------------------------------- the editor's side

void EditorToggleManager::SetMoveCount(int moves) {
    if (StageFoundationController) StageFoundationController->SetMoveCount(moves);
}

void EditorToggleManager::SetBlockCount(int colours) {
    if (StageFoundationController) StageFoundationController->SetBlockCount(colours);
}

int EditorToggleManager::GetMoveCount() const {
    return StageFoundationController ? StageFoundationController->GetMoveCount() : 0;
}

// A block without a sprite is left out silently, unlike SetMission, which logs an error.
void EditorToggleManager::SetStageBlock(EID id, EColor color, int hp, int percent, int etc) {
    if (!container || !StageBlockController) return;
    const platform::Sprite sprite = container->GetSpriteOrNull(id, color, hp);
    if (!sprite.name.empty()) StageBlockController->CreateStageBlock(sprite, id, color, hp, percent, etc);
}

void EditorToggleManager::SetMission(EID id, EColor color, int count) {
    platform::Sprite sprite;
    if (container)
        sprite = id == EID::NORMAL ? container->GetSpriteOrNull(EID::NORMAL, color, 1) : container->GetMissionImage(id);
    if (sprite.name.empty()) {
        platform::Log::Error("This mission should not add SpriteContainer");
        return;
    }
    if (SelectMissionObjectParent) SelectMissionObjectParent->CreateMissionList(sprite, id, color, count);
}

void EditorToggleManager::SetMultiMapSetting(int screen, int order) {
    if (StageMultiMapController) StageMultiMapController->SetMultiMapSetting(screen, order);
}

std::vector<MissionInfo> EditorToggleManager::GetMissions() const {
    return SelectMissionObjectParent ? SelectMissionObjectParent->GetMissions() : std::vector<MissionInfo>{};
}

std::vector<StageBlockInfo> EditorToggleManager::GetStageBlock_Debug() const {
    std::vector<StageBlockInfo> rows;
    if (!StageBlockController) return rows;
    const int colours = StageFoundationController ? StageFoundationController->GetBlockCount() : 0;
    for (const StageBlockInfo& row : StageBlockController->GetStageBlocks()) {
        if (row.blockInfo.ID != EID::NORMAL) {
            rows.push_back(row);
            continue;
        }
        // With 3 colours, a NORMAL row of 60 becomes three rows of 20 for colours 0, 1 and 2, each
        // with the row's hit points and extra value. With 0 colours the loop does not run, so the
        // row disappears and nothing is divided by zero.
        for (int c = 0; c < colours; ++c)
            rows.push_back({BlockInfo(EID::NORMAL, static_cast<EColor>(c), row.blockInfo.HP, row.blockInfo.ETC),
                            row._isPersent / colours});
    }
    return rows;
}

platform::Sprite EditorToggleManager::GetSptieContainer(const BlockInfo& block) const {
    if (!container) return {};
    platform::Sprite sprite = container->GetSpriteOrNull(block.ID, block.color, block.HP);
    if (sprite.name.empty()) sprite = container->GetSpriteOrNull(block.ID, EColor::RED, block.HP);
    return sprite;
}

