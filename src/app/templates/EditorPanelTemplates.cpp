/*
 * Builds the stage editor's screen panels in code: the palette with the editing tools on the left,
 * the stage settings on the right, a bar above the grid and the question about unsaved edits.
 * BuildEditorPanels is the entry point. It finds or creates the sprite container, then builds the
 * palette first, because that step returns the hub that the other panels attach their controllers
 * to. Most widgets get a listener that hands the new value to a controller, the hub or the map
 * editor, which do the real work. The listeners hold plain pointers and references, so the hub,
 * the controllers and the editor must live as long as the widgets.
 */
#include "app/templates/EditorPanelTemplates.h"

#include <string>

#include "app/GearPainter.h"
#include "app/scenes/SpriteTables.h"
#include "app/templates/BigObjectTemplates.h"
#include "app/templates/UiBuilders.h"
#include "board/StageManager.h"
#include "editor/EditorUI.h"
#include "editor/MapEditor.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"

namespace templates {

namespace {

using platform::Color;
using platform::GameObject;

constexpr float kColumn = 460.f;  // width of the palette and of the stage panels
constexpr float kHeight = 1080.f;
// A slot is 52 units wide and the next begins 55 further on, which leaves a gap of 3. Eight steps
// take 440, and with the left margin of 13 the grid ends at 453, inside the 460 of the column.
constexpr float kSlot = 52.f;
constexpr float kStep = 55.f;
constexpr float kMargin = 13.f;

const Color kPanel{0.13f, 0.11f, 0.20f, 1.f};
const Color kList{0.07f, 0.06f, 0.12f, 1.f};
const Color kSlotBack{0.24f, 0.21f, 0.34f, 1.f};
const Color kChosen{1.f, 0.85f, 0.25f, 1.f};
const Color kInk{0.12f, 0.10f, 0.16f, 1.f};
const Color kButton{0.36f, 0.55f, 0.85f, 1.f};

// An object placed by its top-left corner from its parent's top-left corner, in canvas units.
GameObject* Box(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    // The position handed on is the rectangle's centre, and y is negated because canvas y grows
    // upwards while callers count down from the top. A box at x 13, y 50 with size 440 by 110 gets
    // its centre at (233, -105).
    return ui::Rect(name, parent, {0.f, 1.f}, {x + w / 2.f, -(y + h / 2.f)}, {w, h});
}

// The pointer passes through a fill unless the caller asks otherwise. Controls that must be
// clicked, and panels that must shield what lies under them, pass true. The returned image can
// serve as a toggle's graphic or be recoloured later.
platform::Image* Fill(GameObject& object, Color color, bool raycastTarget = false) {
    auto* image = object.AddComponent<platform::Image>();
    image->color = color;
    image->raycastTarget = raycastTarget;
    return image;
}

// The object is named after the text it starts with, so labels created empty share the name
// "Label_" until someone renames them. Changing the text later does not change the name.
platform::Text* Label(GameObject* parent, const std::string& text, float x, float y, float w, float h, int size = 22,
                      platform::TextAnchor alignment = platform::TextAnchor::MiddleLeft) {
    platform::Text* label = ui::AddText(*Box("Label_" + text, parent, x, y, w, h), text, size);
    label->alignment = alignment;
    return label;
}

// Builds an integer field of at most 6 characters, a limit callers may replace afterwards: the
// rail fields take 2 and the star scores 7. The background is written out only if the caller
// passes a pointer for it, as the spawn rows do to recolour it.
platform::InputField* NumberField(const std::string& name, GameObject* parent, float x, float y, float w, float h,
                                  platform::Image** background = nullptr) {
    GameObject* object = Box(name, parent, x, y, w, h);
    platform::Image* back = Fill(*object, Color::White(), true);
    if (background) *background = back;
    auto* field = object->AddComponent<platform::InputField>();
    field->contentType = platform::InputField::ContentType::IntegerNumber;
    field->characterLimit = 6;
    platform::Text* text = ui::AddText(*ui::Stretch("Text", object), "", 24);
    text->color = kInk;
    field->textComponent = text;
    return field;
}

// The backdrop takes the pointer and the caption sits in a stretched child. The rail panel relies
// on that child when it looks for the button's text to change its colour.
platform::Button* TextButton(const std::string& name, GameObject* parent, const std::string& label, float x, float y,
                             float w, float h) {
    GameObject* object = Box(name, parent, x, y, w, h);
    Fill(*object, kButton, true);
    ui::AddText(*ui::Stretch("Text", object), label, 22);
    return object->AddComponent<platform::Button>();
}

// A palette slot: a toggle of the group whose backdrop lights up while it is chosen, with a
// picture or a number.
TogglesStatus* Slot(const std::string& name, GameObject* parent, float x, float y,
                            platform::ToggleGroup& group, bool numbered) {
    GameObject* object = Box(name, parent, x, y, kSlot, kSlot);
    Fill(*object, kSlotBack, true);
    auto* toggle = object->AddComponent<platform::Toggle>();
    // The highlight is inset by 2 on each side, 48 by 48 inside the slot of 52, so the dark
    // backdrop stays visible as a frame around a chosen slot.
    toggle->graphic = Fill(*Box("Chosen", object, 2.f, 2.f, kSlot - 4.f, kSlot - 4.f), kChosen);
    toggle->SetIsOnWithoutNotify(false);
    auto* status = object->AddComponent<TogglesStatus>();
    status->toggle = toggle;
    if (numbered) {
        // A numbered slot gets a text and no picture, so status->image is left unset and setting a
        // sprite is meant for the other branch, which has both a picture and a caption.
        status->text = ui::AddText(*ui::Stretch("Number", object), "", 26);
    } else {
        status->image = ui::AddImage(*Box("Picture", object, 6.f, 6.f, kSlot - 12.f, kSlot - 12.f), "");
        // A caption for pictures that are hard to tell apart (the cell kinds).
        status->text = ui::AddText(*Box("Caption", object, 0.f, kSlot - 16.f, kSlot, 14.f), "", 10);
    }
    // The toggle is switched off before it joins the group, so no slot enters it as chosen.
    // Callers that want a starting choice switch on the group's first toggle once the slots exist,
    // which makes the order of building matter.
    toggle->SetGroup(&group);
    return status;
}

// A picker of count slots in one row; the hub fills them.
ToggleListControll* Picker(const std::string& name, GameObject* parent, float y, int count, bool numbered) {
    GameObject* row = Box(name, parent, kMargin, y, kStep * static_cast<float>(count), kSlot);
    auto* group = row->AddComponent<platform::ToggleGroup>();
    // The row may have no slot chosen. Clearing it switches a toggle off, and the listeners that
    // BuildPalette adds ignore that event.
    group->allowSwitchOff = true;
    auto* picker = row->AddComponent<ToggleListControll>();
    for (int i = 0; i < count; ++i)
        picker->OpenAndCloseObject.emplace_back(
            Slot(name + "_" + std::to_string(i), row, kStep * static_cast<float>(i), 0.f, *group, numbered));
    return picker;
}

// A scroll list: rows stack under the content, which is what the panel calls its viewport.
GameObject* ScrollList(const std::string& name, GameObject* parent, float x, float y, float w, float h) {
    // Nests three objects: the view takes the pointer and carries the scrolling, the viewport
    // clips, and the content moves inside it. The content is returned, since rows must be its
    // children to be stacked and scrolled.
    GameObject* view = Box(name, parent, x, y, w, h);
    Fill(*view, kList, true);
    auto* scroll = view->AddComponent<platform::ScrollRect>();
    scroll->horizontal = false;
    GameObject* viewport = ui::Stretch("Viewport", view);
    viewport->AddComponent<platform::RectMask2D>();
    GameObject* content = GameObject::Create("Content", viewport);
    auto* rt = content->AddComponent<platform::RectTransform>();
    // The content spans the viewport's width and hangs from its top edge. With the pivot on that
    // edge, added height extends downwards and the first row stays at the top. A width delta of 0
    // means exactly as wide as the viewport.
    rt->anchorMin = {0.f, 1.f};
    rt->anchorMax = {1.f, 1.f};
    rt->pivot = {0.5f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    auto* layout = content->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = 4.f;
    layout->paddingTop = layout->paddingBottom = 4.f;
    scroll->content = rt;
    scroll->viewport = viewport->GetComponent<platform::RectTransform>();
    return content;
}

// Rows are 56 high and the list adds 4 between them, so one row takes 60. In the mission list, 200
// high, three rows fit and the fourth begins at 4 + 3 * 60 = 184, showing its top 16 units.
GameObject* ListRow(const std::string& name, GameObject& list) {
    GameObject* row = GameObject::Create(name, &list);
    row->AddComponent<platform::RectTransform>()->sizeDelta = {0.f, 56.f};
    return row;
}

// A change the designer made in a panel: the stage now has edits to save.
void MarkEdited() {
    // Looks the editor up at the time of the edit and does nothing if there is none. Listeners
    // call it after the controller has taken the change.
    if (MapEditor* editor = MapEditor::GetInstance()) editor->MarkEdited();
}

// ---------------------------------------------------------------- the palette

struct Entry {
    // The kind decides how value is read: as an EID, as a tile kind's index or as an EDirection.
    // The same number means different things under different kinds, so the two must travel
    // together.
    StatusKinds kind;
    int value;
    platform::Sprite picture;
};

// The picture of a tablet kind as the board draws it, its footprint fitted into one square.
platform::Sprite TabletPicture(int kind) {
    const auto shapes = TabletShapes();
    // A kind outside the shape table yields an empty sprite instead of reading past the table.
    if (kind < 0 || static_cast<std::size_t>(kind) >= shapes.size()) return {};
    return TabletSprite(kind, shapes[static_cast<std::size_t>(kind)].width, shapes[static_cast<std::size_t>(kind)].height);
}

// Every object the sprite table draws, then the cell kinds and the drop direction. The tablet's
// kind and turn are chosen in its own picker.
std::vector<Entry> PaletteEntries(const SpriteContainer& container) {
    std::vector<Entry> entries;
    for (const BlockSpriteInfo& row : container.list) {
        // A row without a first colour or a first picture is left out, because front() on an empty
        // vector is undefined. This also applies to the gear, its core and the tablet, though
        // their pictures come from elsewhere: with an empty row they get no palette slot.
        if (row.colors.empty() || row.colors.front().hp.empty()) continue;
        // The gear is drawn by its ring and its core, as on the board; the tablet by its first kind.
        const platform::Sprite picture = row.id == EID::GEAR        ? platform::Sprite(art::kGearRingSprite)
                                         : row.id == EID::GEAR_CORE ? platform::Sprite(art::kGearClockwiseSprite)
                                         : row.id == EID::TABLET    ? TabletPicture(0)
                                                                    : row.colors.front().hp.front();
        // The order of the entries is the order of the slots, and BuildPalette switches on the
        // first one as the starting choice. Reordering the sprite table therefore changes what the
        // editor starts with.
        entries.push_back({StatusKinds::EID, static_cast<int>(row.id), picture});
    }
    for (const ExceptionSpriteInfo& row : container.exceptions) {
        if (row.colors.empty()) continue;
        const std::vector<platform::Sprite>& pictures = row.colors.front().hp;
        // A tile kind's number is its picture's position in the row, so the third picture becomes
        // kind 2. Inserting a picture in the middle would shift the kinds after it. Rows with
        // other Examples values add nothing here.
        if (row.Examples == ExceptionList::IDTILE)
            for (std::size_t k = 0; k < pictures.size(); ++k)
                entries.push_back({StatusKinds::ETileKind, static_cast<int>(k), pictures[k]});
        else if (row.Examples == ExceptionList::IDGRAVITY && !pictures.empty())
            entries.push_back({StatusKinds::EDirection, static_cast<int>(EDirection::DOWN), pictures.front()});
    }
    return entries;
}

// The rail tool's settings, laid over the lower part of the palette while a rail is chosen.
void BuildRailPanel(GameObject* palette, EditorToggleManager& hub, const SpriteContainer& container, float top) {
    // The panel reaches from top to the bottom edge of the palette, so with top at 390 it is 690
    // high. Positions below are counted from the panel's own corner, not the palette's.
    GameObject* panel = Box("RailPanel", palette, 0.f, top, kColumn, kHeight - top);
    Fill(*panel, kPanel, true);
    auto* rails = panel->AddComponent<EditorRailItemController>();
    rails->_activeObj = panel;
    // The controller reaches the hub through these two callbacks and is not given the hub itself.
    // Closing clears the palette's choice, so the rail tool does not stay selected behind a closed
    // panel.
    rails->onChanged = [&hub] { hub.LogMessage(); };
    rails->onClosed = [&hub] { hub.SelectIDClear(); };

    Label(panel, "POWER", kMargin, 0.f, 100.f, 48.f);
    rails->_powerInputField = NumberField("RailPower", panel, kMargin + 100.f, 0.f, 60.f, 48.f);
    Label(panel, "TRACK", kMargin + 200.f, 0.f, 100.f, 48.f);
    rails->_orderInputField = NumberField("RailOrder", panel, kMargin + 300.f, 0.f, 60.f, 48.f);
    for (auto* field : {rails->_powerInputField.Get(), rails->_orderInputField.Get()}) {
        // Two characters replace the usual six. The starting "1" is written without notification
        // and agrees with the tint of track 1 that the pictures get below.
        field->characterLimit = 2;
        field->SetTextWithoutNotify("1");
        field->onEndEdit.AddListener([rails, field](const std::string& text) { rails->ChangeText(*field, text); });
    }
    GameObject* remove = Box("RailRemove", panel, kMargin, 58.f, 44.f, 44.f);
    Fill(*remove, Color::White(), true);
    auto* removeToggle = remove->AddComponent<platform::Toggle>();
    removeToggle->graphic = Fill(*Box("Check", remove, 8.f, 8.f, 28.f, 28.f), {0.85f, 0.2f, 0.2f, 1.f});
    removeToggle->SetIsOnWithoutNotify(false);
    removeToggle->onValueChanged.AddListener([rails](bool on) { rails->ChangeRemove(on); });
    rails->_removeToggle = removeToggle;
    Label(panel, "REMOVE MARK", kMargin + 56.f, 56.f, 200.f, 48.f);

    // The rail kinds 1 to 12 and the covers (46 + hit points).
    struct Kind {
        int kind;
        platform::Sprite picture;
    };
    std::vector<Kind> kinds;
    // Rails are numbered from 1 by their position in a row, so hp[0] is kind 1. The limit of 12
    // counts the rails gathered from all rows together, not those of one row.
    for (const HpColorMatrix& row : container.GetCountOfContainer(EID::RAIL))
        for (std::size_t k = 0; k < row.hp.size() && kinds.size() < 12; ++k)
            kinds.push_back({static_cast<int>(k) + 1, row.hp[k]});
    // The first cover picture is kind 47, which is 46 plus one hit point, and hp[2] gives 49.
    // Covers are added after the rails, so the limit of 12 does not cut them.
    for (const HpColorMatrix& row : container.GetCountOfContainer(EID::RAIL_COVER))
        for (std::size_t k = 0; k < row.hp.size(); ++k) kinds.push_back({47 + static_cast<int>(k), row.hp[k]});
    GameObject* grid = Box("RailKinds", panel, kMargin, 116.f, kStep * 8.f, kStep * 2.f);
    auto* group = grid->AddComponent<platform::ToggleGroup>();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        const int kind = kinds[i].kind;
        // Kinds run in rows of eight: index 9 lands in column 1 of row 1, at (55, 55) in the grid.
        // With twelve rails present, the first cover has index 12 and follows in the fifth place
        // of the second row.
        TogglesStatus* slot = Slot("RailKind_" + std::to_string(kind), grid, kStep * static_cast<float>(i % 8),
                                   kStep * static_cast<float>(i / 8), *group, false);
        slot->_myStatus.Value = kind;
        slot->Setsprite(kinds[i].picture);
        slot->image->color = EditorRailItemController::OrderTint(1);
        // Rail kinds end at 12 and covers begin at 47, so any limit between them tells the two
        // apart.
        if (kind > 40) slot->Settext("COVER");
        // A toggle reports being switched off as well as on. Moving from one kind to another fires
        // for both slots, and without the test the old kind could overwrite the new one.
        slot->toggle->onValueChanged.AddListener([rails, kind](bool on) {
            if (on) rails->ChangeKind(kind);
        });
        rails->_RailImages.emplace_back(slot->image);
    }
    // The highlight is set without notification, so ChangeKind does not run. It matches the tool
    // only as long as the controller itself starts out with the first kind. The test keeps front()
    // off an empty group.
    if (!kinds.empty()) group->toggles().front()->SetIsOnWithoutNotify(true);

    // The track buttons, each in its track's colour.
    for (int order = 1; order <= 8; ++order) {
        platform::Button* button = TextButton("RailTrack_" + std::to_string(order), panel, std::to_string(order),
                                              kMargin + 54.f * static_cast<float>(order - 1), 246.f, 50.f, 48.f);
        // Alpha is forced to 1 so the button is opaque, whatever transparency OrderTint gives for
        // the pictures. The caption is then dark on tracks 1, 2, 3 and 5 and white on the others,
        // and has to be reconsidered if the tints change.
        Color tint = EditorRailItemController::OrderTint(order);
        tint.a = 1.f;
        button->GetComponent<platform::Image>()->color = tint;
        if (auto* label = button->gameObject().GetComponentInChildren<platform::Text>())
            label->color = order == 1 || order == 2 || order == 3 || order == 5 ? kInk : Color::White();
        button->onClick.AddListener([rails, order] { rails->ChangeOrderButton(order); });
    }
    TextButton("RailClose", panel, "CLOSE", kMargin, 310.f, 140.f, 48.f)->onClick.AddListener([rails] {
        rails->CloseButton();
    });
    panel->SetActive(false);
    hub.RailItemController = rails;
}

// The tablet picker, laid over the lower part of the palette while the tablet is chosen: the
// kinds with their shapes, and the four turns.
void BuildTabletPicker(GameObject* palette, EditorToggleManager& hub, float top) {
    GameObject* panel = Box("TabletPanel", palette, 0.f, top, kColumn, kHeight - top);
    Fill(*panel, kPanel, true);
    auto* picker = panel->AddComponent<TabletUI>();
    picker->_toggleMaster = &hub;
    Label(panel, "TABLET KIND", kMargin, 0.f, 300.f, 32.f);
    constexpr float kBox = 80.f;
    GameObject* kinds = Box("TabletKinds", panel, kMargin, 36.f, (kBox + 6.f) * 5.f, kBox);
    auto* group = kinds->AddComponent<platform::ToggleGroup>();
    const auto shapes = TabletShapes();
    // Five boxes of 80 with gaps of 6 fill the row of 430, so a sixth kind in the shape table
    // would get no box here.
    for (std::size_t kind = 0; kind < shapes.size() && kind < 5; ++kind) {
        GameObject* slot = Box("TabletKind_" + std::to_string(kind), kinds, (kBox + 6.f) * static_cast<float>(kind),
                               0.f, kBox, kBox);
        Fill(*slot, kSlotBack, true);
        auto* toggle = slot->AddComponent<platform::Toggle>();
        toggle->graphic = Fill(*Box("Chosen", slot, 2.f, 2.f, kBox - 4.f, kBox - 4.f), kChosen);
        // The first kind starts out chosen, but SelectObj is not called for it, so the picker has
        // to start with kind 0 by itself.
        toggle->SetIsOnWithoutNotify(kind == 0);
        toggle->SetGroup(group);
        // The shape in proportion: a cell of the largest tablet fills a third of the box.
        const float cell = (kBox - 12.f) / 3.f;
        // A cell is (80 - 12) / 3, about 22.7. A tablet of 2 by 1 cells is drawn about 45 by 23,
        // and one three cells wide takes 68 and leaves 6 on either side.
        const float w = cell * static_cast<float>(shapes[kind].width), h = cell * static_cast<float>(shapes[kind].height);
        GameObject* preview = ui::Rect("Preview", slot, {0.5f, 0.5f}, {0.f, 0.f}, {w, h});
        // The previews are stored in order of kind, so the index in tabletTransforms equals the
        // number passed to SelectObj.
        picker->tabletTransforms.emplace_back(ui::AddImage(*preview, TabletPicture(static_cast<int>(kind)).name));
        const int chosen = static_cast<int>(kind);
        toggle->onValueChanged.AddListener([picker, chosen](bool on) {
            if (on) picker->SelectObj(chosen);
        });
    }
    Label(panel, "TURN", kMargin, 128.f, 300.f, 32.f);
    // The number is the direction handed to RotateObj and not a count of quarter turns: the button
    // for no turn passes 3, and the one for 180 passes 0.
    const std::pair<const char*, int> turns[] = {{"NONE", 3}, {"90", 1}, {"180", 0}, {"270", 2}};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto [label, direction] = turns[i];
        // The direction is copied into a named capture, because a structured binding cannot be
        // captured directly before C++20.
        TextButton(std::string("TabletTurn_") + label, panel, label, kMargin + 108.f * static_cast<float>(i), 164.f,
                   100.f, 48.f)
            ->onClick.AddListener([picker, turn = direction] { picker->RotateObj(turn); });
    }
    TextButton("TabletClose", panel, "CLOSE", kMargin, 228.f, 140.f, 48.f)->onClick.AddListener([picker] {
        picker->CloseUI();
    });
    panel->SetActive(false);
    hub.TabletController = picker;
}

// Lays the palette out from top to bottom, with y as the running position. The number of sprite
// entries sets the height of the object grid and so moves all that follows. The returned hub has
// no mapEditor yet; BuildEditorPanels sets it.
EditorToggleManager* BuildPalette(GameObject* canvasRoot, SpriteContainer& container) {
    GameObject* palette = ui::Rect("Palette", canvasRoot, {0.f, 1.f}, {kColumn / 2.f, -kHeight / 2.f}, {kColumn, kHeight});
    Fill(*palette, kPanel);
    auto* hub = palette->AddComponent<EditorToggleManager>();
    hub->container = &container;

    Label(palette, "PALETTE", kMargin, 8.f, 160.f, 36.f, 28);
    hub->_chosenName = Label(palette, "", 180.f, 8.f, 267.f, 36.f, 22, platform::TextAnchor::MiddleRight);
    hub->_chosenName->color = kChosen;
    const std::vector<Entry> entries = PaletteEntries(container);
    constexpr int kColumns = 8;
    // Rounds up to whole rows: 16 entries need (16 + 7) / 8 = 2 rows and 17 need 3. With no
    // entries the grid is 0 high and the controls move up.
    const int rows = (static_cast<int>(entries.size()) + kColumns - 1) / kColumns;
    GameObject* grid = Box("Objects", palette, kMargin, 50.f, kStep * kColumns, kStep * static_cast<float>(rows));
    auto* group = grid->AddComponent<platform::ToggleGroup>();
    hub->SelectObjectGroup = group;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const Entry& e = entries[i];
        const std::string name =
            e.kind == StatusKinds::EID ? "Object_" + std::string(ToString(static_cast<EID>(e.value)))
            : e.kind == StatusKinds::ETileKind ? "Tile_" + std::to_string(e.value)
                                                        : std::string("Gravity");
        // Entry 10 goes to column 2 of row 1, which is (110, 55) from the grid's corner.
        TogglesStatus* slot = Slot(name, grid, kStep * static_cast<float>(i % kColumns),
                                           kStep * static_cast<float>(i / kColumns), *group, false);
        slot->_myStatus = {e.kind, e.value, EDirection::DOWN, ETileKind::NORMAL};
        slot->Setsprite(e.picture);
        if (e.kind == StatusKinds::ETileKind) slot->Settext(TileKindName(e.value));
        if (e.kind == StatusKinds::EDirection) slot->Settext("GRAVITY");
        // The hub is told that the choice changed but not which slot it is, so it has to find the
        // chosen one itself. The slot being switched off is ignored, which leaves one call for
        // each change.
        slot->toggle->onValueChanged.AddListener([hub](bool on) {
            if (on) hub->ChangeToggleObjectValue();
        });
    }
    // The starting choice (NORMAL) is the first entry.
    if (!entries.empty()) group->toggles().front()->SetIsOnWithoutNotify(true);

    // With six rows of objects the controls begin at 50 + 330 + 10 = 390. The value is kept in
    // railTop before y moves on, so that the rail and tablet panels cover these controls but leave
    // the object grid free for choosing another tool.
    float y = 50.f + kStep * static_cast<float>(rows) + 10.f;
    const float railTop = y;
    Label(palette, "HIT POINTS", kMargin, y, 300.f, 28.f);
    hub->SelectHPGroup = Picker("HitPoints", palette, y + 32.f, 6, true);
    y += 32.f + kStep + 8.f;
    Label(palette, "COLOUR / SIDE / DIRECTION", kMargin, y, 420.f, 28.f);
    hub->SelectColorGroup = Picker("Colours", palette, y + 32.f, 7, false);
    y += 32.f + kStep + 12.f;
    for (auto* picker : {hub->SelectHPGroup.Get(), hub->SelectColorGroup.Get()})
        for (const auto& slot : picker->OpenAndCloseObject)
            slot->toggle->onValueChanged.AddListener([hub, picker](bool on) {
                // One listener serves both rows and compares the picker with the hub's field to
                // tell hit points from colours. Both fields are set above, before a slot can fire.
                if (!on) return;
                if (picker == hub->SelectHPGroup.Get())
                    hub->ChangeObjectValueHP();
                else
                    hub->ChangeObjectValueColor();
            });

    // The time bombs' fuse: the extra value.
    GameObject* etc = Box("EtcPanel", palette, kMargin, y, 434.f, 48.f);
    Label(etc, "TIMER", 0.f, 0.f, 120.f, 48.f);
    hub->EtcInputField = NumberField("EtcValue", etc, 130.f, 0.f, 120.f, 48.f);
    hub->EtcInputField->onEndEdit.AddListener([hub](const std::string& text) { hub->ChangeEtcValue(text); });
    // The hub holds the whole strip, label and field, as one object to switch. Its 60 units stay
    // reserved in the layout either way, so the buttons below do not move.
    hub->_etcChangeObj = etc;
    y += 60.f;

    TextButton("AddMission", palette, "ADD MISSION", kMargin, y, 205.f, 50.f)->onClick.AddListener([hub] {
        hub->ItemAdd();
        MarkEdited();
    });
    platform::Button* spawn = TextButton("AddSpawn", palette, "ADD TO SPAWN", kMargin + 229.f, y, 205.f, 50.f);
    spawn->onClick.AddListener([hub] {
        hub->StageBlockAdd();
        MarkEdited();
    });
    hub->_stageBlockAddBtn = &spawn->gameObject();
    y += 64.f;

    Label(palette, "STAGE", kMargin, y, 100.f, 48.f);
    TextButton("PreStage", palette, "<", kMargin + 100.f, y, 48.f, 48.f)->onClick.AddListener([] {
        // The editor is looked up on each click instead of being captured, since BuildPalette is
        // not given one.
        if (MapEditor* editor = MapEditor::GetInstance()) editor->PreStage();
    });
    platform::InputField* stage = NumberField("StageNumber", palette, kMargin + 156.f, y, 110.f, 48.f);
    stage->SetTextWithoutNotify(std::to_string(StageManager::StageNumber));
    stage->onEndEdit.AddListener([stage](const std::string& text) {
        const int n = ReadNumber(text);
        MapEditor* editor = MapEditor::GetInstance();
        // A text that reads as 0 is no stage to go to, so nothing moves.
        if (n == 0 || !editor) return;
        editor->MoveStage(n);
        // While the designer is asked about unsaved edits, the field shows the stage still open.
        if (editor->IsLeaveAsked()) stage->SetTextWithoutNotify(std::to_string(StageManager::StageNumber));
    });
    TextButton("NextStage", palette, ">", kMargin + 274.f, y, 48.f, 48.f)->onClick.AddListener([] {
        if (MapEditor* editor = MapEditor::GetInstance()) editor->NextStage();
    });
    y += 62.f;
    // The automatic play test: automatic mode, and the editor batch that goes on stage by stage.
    GameObject* autoMode = Box("AutoMode", palette, kMargin, y + 2.f, 44.f, 44.f);
    Fill(*autoMode, Color::White(), true);
    auto* autoToggle = autoMode->AddComponent<platform::Toggle>();
    autoToggle->graphic = Fill(*Box("Check", autoMode, 8.f, 8.f, 28.f, 28.f), kChosen);
    autoToggle->SetIsOnWithoutNotify(false);
    autoToggle->onValueChanged.AddListener([hub](bool on) { hub->AutoModeCheck(on); });
    hub->_toggle_Auto = autoToggle;
    Label(palette, "AUTO PLAY", kMargin + 56.f, y, 160.f, 48.f);
    TextButton("AutoFull", palette, "FULL AUTO RUN", kMargin + 229.f, y, 205.f, 48.f)->onClick.AddListener([hub] {
        hub->AutoFullSet();
    });
    y += 62.f;

    // What a special START cell creates instead of a plain block, with each outcome's chance.
    GameObject* special = Box("SpecialTileItems", palette, 0.f, y, kColumn, kHeight - y);
    Label(special, "SPECIAL TILE OUTCOMES (%)", kMargin, 0.f, 420.f, 28.f);
    auto* outcomes = special->AddComponent<EditorSpecialTileItemController>();
    // The list begins 32 below the panel's top and ends 8 above its bottom, hence the 40 taken off
    // the height that is left.
    outcomes->_viewPort = ScrollList("SpecialTileList", special, kMargin, 32.f, 434.f, kHeight - y - 40.f);
    outcomes->pictureOf = [hub](const BlockInfo& block) { return hub->GetSptieContainer(block); };
    // The controller calls this to get a new row. The listener reads status->item when the edit
    // ends, not when the row is built, so the item can be filled in after the row is returned.
    outcomes->makeRow = [outcomes](GameObject& list) {
        GameObject* row = ListRow("Outcome", list);
        auto* status = row->AddComponent<EditorSpecialTileItemStatus>();
        status->_itemImage = ui::AddImage(*Box("Picture", row, 8.f, 4.f, 48.f, 48.f), "");
        status->_perSentField = NumberField("Percent", row, 70.f, 6.f, 120.f, 44.f);
        status->_perSentField->onEndEdit.AddListener(
            [outcomes, status](const std::string& text) { outcomes->ChangeValue(status->item, ReadNumber(text)); });
        return status;
    };
    special->SetActive(false);
    hub->SpecialTileItemController = outcomes;
    hub->_SpecialTileShowRect = special;

    // The two overlays are added after the controls they cover, because later children are drawn
    // on top. Both start hidden and take the pointer while shown, so the controls underneath
    // cannot be clicked through them.
    BuildRailPanel(palette, *hub, container, railTop);
    BuildTabletPicker(palette, *hub, railTop);
    return hub;
}

// ---------------------------------------------------------------- the stage panels

void BuildStagePanels(GameObject* canvasRoot, EditorToggleManager& hub) {
    // Anchored to the canvas's top right corner, so the centre lies half a column to the left and
    // half the height down, at (-230, -540).
    GameObject* panel =
        ui::Rect("StagePanels", canvasRoot, {1.f, 1.f}, {-kColumn / 2.f, -kHeight / 2.f}, {kColumn, kHeight});
    Fill(*panel, kPanel);

    // Moves and colours.
    auto* foundation = panel->AddComponent<EditorStageFoundationController>();
    Label(panel, "MOVES", kMargin, 10.f, 100.f, 44.f);
    foundation->Stage_MoveCount = NumberField("MoveCount", panel, kMargin + 100.f, 10.f, 90.f, 44.f);
    Label(panel, "COLOURS", kMargin + 206.f, 10.f, 130.f, 44.f);
    foundation->Stage_BlockCount = NumberField("BlockCount", panel, kMargin + 344.f, 10.f, 90.f, 44.f);
    for (auto* field : {foundation->Stage_MoveCount.Get(), foundation->Stage_BlockCount.Get()})
        field->onEndEdit.AddListener([foundation, field](const std::string& text) {
            // Moves and colours share one handler, and the controller tells them apart by the
            // field it is given. The edit is marked after the value has been handed over.
            foundation->ChangeText(*field, text);
            MarkEdited();
        });
    hub.StageFoundationController = foundation;

    // Star scores.
    auto* scores = panel->AddComponent<EditorStageScoreController>();
    Label(panel, "STARS", kMargin, 64.f, 100.f, 44.f);
    for (int i = 0; i < 3; ++i) {
        platform::InputField* field = NumberField("StageScore_" + std::to_string(i), panel,
                                                  kMargin + 100.f + 112.f * static_cast<float>(i), 64.f, 100.f, 44.f);
        field->characterLimit = 7;
        field->onEndEdit.AddListener([scores, field](const std::string& text) { scores->ChangeScore(*field, text); });
        // The index is the star's place from left to right, so field 0 belongs to the first star
        // and the three places in StageScore are filled in that order.
        scores->StageScore[i] = field;
    }

    // Missions.
    Label(panel, "MISSIONS", kMargin, 120.f, 300.f, 30.f, 24);
    auto* missions = panel->AddComponent<EditorMissionListController>();
    missions->_viewPort = ScrollList("MissionList", panel, kMargin, 154.f, 434.f, 200.f);
    missions->makeRow = [](GameObject& list) {
        GameObject* row = ListRow("Mission", list);
        auto* status = row->AddComponent<EditorMissionStatus>();
        status->MissionImage = ui::AddImage(*Box("Picture", row, 8.f, 4.f, 48.f, 48.f), "");
        status->MissionCountingText = NumberField("Count", row, 70.f, 6.f, 120.f, 44.f);
        // The listener is bound to its own row's status, so a count goes to the right mission
        // without a search through the list.
        status->MissionCountingText->onEndEdit.AddListener([status](const std::string& text) {
            status->MissionCounting(text);
            MarkEdited();
        });
        return status;
    };
    hub.SelectMissionObjectParent = missions;

    // Spawn blocks.
    Label(panel, "SPAWN BLOCKS (%)", kMargin, 364.f, 300.f, 30.f, 24);
    auto* spawn = panel->AddComponent<EditorStageBlockController>();
    spawn->_viewPort = ScrollList("SpawnList", panel, kMargin, 398.f, 434.f, 230.f);
    spawn->makeRow = [](GameObject& list) {
        GameObject* row = ListRow("Spawn", list);
        auto* status = row->AddComponent<EditorStageBlockStatus>();
        status->_stageBlockImage = ui::AddImage(*Box("Picture", row, 8.f, 4.f, 48.f, 48.f), "");
        platform::Image* back = nullptr;
        // NumberField hands its backdrop out through back, so the row's status can recolour the
        // field.
        status->_persentInput = NumberField("Percent", row, 70.f, 6.f, 120.f, 44.f, &back);
        status->_persentBackground = back;
        status->_persentInput->onEndEdit.AddListener([status](const std::string& text) {
            status->BlockPersentChange(text);
            MarkEdited();
        });
        platform::Button* remove = TextButton("Delete", row, "X", 360.f, 6.f, 44.f, 44.f);
        // MarkEdited reads nothing from the row, so it does not matter to it that the row's block
        // has just been removed.
        remove->onClick.AddListener([status] {
            status->DestroyStageBlock();
            MarkEdited();
        });
        status->DestroyButton = &remove->gameObject();
        return status;
    };
    hub.StageBlockController = spawn;

    // The screens of the layout: the toggle puts a screen in, the field gives its play order,
    // the button shows it.
    Label(panel, "SCREENS (ON, ORDER, SHOW)", kMargin, 640.f, 420.f, 30.f, 24);
    auto* screens = panel->AddComponent<EditorMultiMapController>();
    // Screens are stored row by row, so screen (x, y) is at index y * 3 + x: (2, 1) is entry 5 and
    // stands at (305, 800). The last row ends at 674 + 252 + 120 = 1046, inside the height of
    // 1080.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const std::string name = "Screen_" + std::to_string(x) + std::to_string(y);
            GameObject* cell = Box(name, panel, kMargin + 146.f * static_cast<float>(x),
                                   674.f + 126.f * static_cast<float>(y), 140.f, 120.f);
            Fill(*cell, kList);
            auto* status = cell->AddComponent<EditorMultiMapStatus>();
            status->x = x;
            status->y = y;
            status->_MultiMapContoller = screens;
            GameObject* toggleObject = Box("On", cell, 6.f, 6.f, 44.f, 44.f);
            status->_toggleBackground = Fill(*toggleObject, Color::White(), true);
            auto* toggle = toggleObject->AddComponent<platform::Toggle>();
            toggle->graphic = Fill(*Box("Check", toggleObject, 8.f, 8.f, 28.f, 28.f), {0.2f, 0.7f, 0.3f, 1.f});
            // The toggle starts off without notification, and the order field and SHOW button
            // under it start hidden to match. A change of one starting state needs the same change
            // in the other.
            toggle->SetIsOnWithoutNotify(false);
            toggle->onValueChanged.AddListener([status](bool on) { status->ToggleChange(on); });
            status->_isToggle = toggle;
            Label(cell, std::to_string(x) + "," + std::to_string(y), 56.f, 6.f, 78.f, 44.f, 22,
                  platform::TextAnchor::MiddleCenter);
            // The order field and the SHOW button share one parent, so a single SetActive shows or
            // hides both.
            GameObject* shown = Box("WhileOn", cell, 0.f, 56.f, 140.f, 60.f);
            status->_mField = NumberField("Order", shown, 6.f, 4.f, 56.f, 48.f);
            status->_mField->onEndEdit.AddListener(
                [status](const std::string& text) { status->FieldValueChange(text); });
            TextButton("Show", shown, "SHOW", 68.f, 4.f, 66.f, 48.f)->onClick.AddListener([status] {
                status->CameraMoveMultiMap();
            });
            shown->SetActive(false);
            status->_mChangeActiveObj = shown;
            screens->_MultiMapStatuses.emplace_back(status);
        }
    hub.StageMultiMapController = screens;
}

// ---------------------------------------------------------------- over the grid

// The stage label and the gravity tool's arrow, above the grid to the right of the save and test
// buttons; a test play hides them with the palette.
void BuildEditorDisplay(GameObject* canvasRoot, MapEditor& editor) {
    GameObject* bar = ui::Rect("EditorUI", canvasRoot, {0.5f, 1.f}, {230.f, -40.f}, {520.f, 44.f});
    auto* display = bar->AddComponent<EditorUI>();
    display->editor = &editor;
    // The label is created empty, and EditorUI holds it and the arrow to fill them in.
    display->stageText = Label(bar, "", 0.f, 0.f, 320.f, 44.f, 28);
    display->stageText->color = kChosen;
    Label(bar, "GRAVITY", 326.f, 0.f, 140.f, 44.f, 20, platform::TextAnchor::MiddleRight);
    GameObject* arrow = Box("GravityImage", bar, 472.f, 0.f, 44.f, 44.f);
    display->gravityImage = ui::AddImage(*arrow, "EDIT_DIRECTION");
    editor.editUseObjects.emplace_back(bar);
}

// The question before unsaved edits are left behind: save them, drop them, or stay.
void BuildLeaveQuestion(GameObject* canvasRoot, MapEditor& editor) {
    GameObject* shade = ui::Stretch("LeaveQuestion", canvasRoot);
    Fill(*shade, {0.f, 0.f, 0.f, 0.6f}, true);  // nothing under it takes the pointer
    GameObject* box = ui::Rect("Box", shade, {0.5f, 0.5f}, {0.f, 0.f}, {720.f, 300.f});
    Fill(*box, kPanel, true);
    Label(box, "UNSAVED EDITS", 0.f, 24.f, 720.f, 44.f, 32, platform::TextAnchor::MiddleCenter)->color = kChosen;
    platform::Text* message = Label(box, "", 30.f, 80.f, 660.f, 40.f, 24, platform::TextAnchor::MiddleCenter);
    platform::Text* error = Label(box, "", 30.f, 124.f, 660.f, 60.f, 20, platform::TextAnchor::MiddleCenter);
    error->color = {1.f, 0.55f, 0.5f, 1.f};
    // Both labels were created with empty text and would otherwise share the name "Label_", so
    // they get names of their own to be found by.
    error->gameObject().name = "LeaveError";
    message->gameObject().name = "LeaveMessage";
    const std::pair<const char*, MapEditor::LeaveAnswer> answers[] = {{"SAVE", MapEditor::LeaveAnswer::SAVE},
                                                                      {"DISCARD", MapEditor::LeaveAnswer::DISCARD},
                                                                      {"CANCEL", MapEditor::LeaveAnswer::CANCEL}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto [label, answer] = answers[i];
        // Buttons 190 wide at steps of 220 cover 45 to 235, 265 to 455 and 485 to 675, which
        // leaves the same 45 free on both sides of the box.
        TextButton(std::string("Leave_") + label, box, label, 45.f + 220.f * static_cast<float>(i), 210.f, 190.f, 60.f)
            ->onClick.AddListener([&editor, choice = answer] { editor.AnswerLeave(choice); });
    }
    shade->SetActive(false);
    // The one handler both shows and hides the question, following IsLeaveAsked, so the event has
    // to fire when the question ends as well as when it begins. The stage number and the error are
    // read afresh each time, which lets an error appear while the question stays open.
    editor.onLeaveAsked.AddListener(shade, [&editor, shade, message, error] {
        message->text = "Stage " + std::to_string(StageManager::StageNumber) + " has edits that are not saved.";
        error->text = editor.LeaveError();
        shade->SetActive(editor.IsLeaveAsked());
    });
}

}  // namespace

EditorToggleManager* BuildEditorPanels(GameObject* canvasRoot, MapEditor& editor) {
    SpriteContainer* container = SpriteContainer::Find();
    // An existing container is used as it is. It is created and filled just when none is found, so
    // building the panels again does not fill the table twice.
    if (!container) {
        container = GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        scenes::FillSpriteContainer(*container);
    }
    EditorToggleManager* hub = BuildPalette(canvasRoot, *container);
    // The hub gets its editor after the palette is built. The starting choices there are set
    // without notification, so the palette's listeners wait for the designer's input and do not
    // run before this line.
    hub->mapEditor = &editor;
    BuildStagePanels(canvasRoot, *hub);
    BuildEditorDisplay(canvasRoot, editor);
    BuildLeaveQuestion(canvasRoot, editor);  // last: drawn over everything
    return hub;
}

}  // namespace templates
