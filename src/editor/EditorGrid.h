#pragma once
// The editor's grid on screen: the 81 view cells of one screen, each drawing its view copy (cell
// picture, drop-direction arrow, a marker per block), the big objects whose top-left is on view,
// and the big-object preview. A press on a cell starts a stroke; the drags of that press paint
// every cell the pointer comes over, once per entry, until the release.
#include <array>
#include <map>
#include <utility>
#include <vector>

#include "board/SpriteContainer.h"
#include "editor/MapEditor.h"
#include "platform/input/Pointer.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"

// One row of the editor's picture table.
struct EditSprites {
    EEditImage editImage = EEditImage::TILE_NORMAL;
    platform::Sprite sprite;
};

// The editor's cell pictures by key.
class EditSpriteContainer : public platform::Component {
public:
    std::vector<EditSprites> list;
    // The sprite of the first row with that key; none without one.
    platform::Sprite GetSpriteOrNull(EEditImage key) const;
};

// The marker of one placed object on a view cell.
class EditFieldObject : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> objectRender;
    // A child of the cell at its centre, drawn with the objects of its layer.
    void Setting(platform::GameObject& cell, EDepth layer);
};

class EditorGrid;

// One view cell: its picture, its arrow and the markers of the blocks its view copy holds.
class EditImageTile : public platform::Component, public platform::IPointerHandler {
public:
    int index = 0;  // the view cell, 0 to 80
    platform::Ref<platform::SpriteRenderer> tileImage;
    platform::Ref<platform::SpriteRenderer> gravityRenderer;
    platform::Ref<EditorGrid> grid;
    // Painted during the present pass of the pointer over it.
    bool isMouseActive = false;

    // Redraws the picture, the arrow and the markers from the view copy.
    void ApplyImage(const EditTile& tile, const EditSpriteContainer* pictures, const SpriteContainer* sprites);
    // The markers' blocks, in the cell's order.
    std::vector<EditTile::Block> MarkedBlocks() const;

    void OnPointerDown(const platform::PointerEventData& event) override;
    void OnPointerDrag(const platform::PointerEventData& event) override;
    void OnPointerUp(const platform::PointerEventData& event) override;

private:
    std::vector<std::pair<EditTile::Block, platform::Ref<EditFieldObject>>> objects;
};

class EditorGrid : public platform::Component {
public:
    static constexpr float kPitch = 0.8f;  // world units from one cell to the next

    platform::Ref<MapEditor> editor;
    platform::Ref<EditSpriteContainer> pictures;
    platform::Ref<SpriteContainer> sprites;
    // The pictures of the big objects that are not tablets (tablets take theirs from the tablet
    // table), sized to their footprint.
    std::map<EID, platform::Sprite> bigSprites;

    // Builds the 81 cells with their colliders as children of the grid's object.
    void BuildCells();
    EditImageTile* Cell(int k) const;
    // The view cell under a world point; -1 off the grid.
    int CellAt(platform::Vector3 world) const;
    // The centre of view cell k in world units.
    platform::Vector3 CellCentre(int k) const;
    // The big objects' markers on view (their top-left cells), in placing order.
    std::vector<std::pair<int, EID>> BigMarkers() const;
    // The markers of the barricades, tunnel ends and rails on view, each a child of its cell:
    // barricades first, then entrances, exits and rails in their lists' order.
    const std::vector<platform::Ref<platform::SpriteRenderer>>& LinkedMarkers() const { return linkedMarkers_; }

    void Press(int k);
    void Drag(platform::Vector3 world);
    void Release();
    // Every cell, marker and the preview drawn again from the editor.
    void RedrawAll();

    void Start() override;

private:
    void Enter(int k);
    void Over(int k);
    void RedrawBigObjects();
    void RedrawLinked();
    void RedrawPreview();
    platform::SpriteRenderer* AddLinkedMarker(int k, const platform::Sprite& sprite, platform::Vector3 at, float turn,
                                              int order);

    std::array<platform::Ref<EditImageTile>, MapEditor::kViewCells> cells_{};
    std::vector<std::pair<int, platform::Ref<platform::SpriteRenderer>>> bigMarkers_;
    std::vector<platform::Ref<platform::SpriteRenderer>> linkedMarkers_;
    int hover_ = -1;
    int listening_ = -1;
};
