#pragma once
// The board's side of a rope: how a link's orientation joins it to its neighbours, what the board
// build asks of a rope link (ObConnection, a block kind of the engine), and the rope group that
// links the links of one order value together.
#include <span>
#include <vector>

#include "board/OneWay.h"
#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/core/Object.h"

class GameBlock;
class GameTile;


// The previous and next link (indexes into the group, -1 for none) of every link of one group:
// the link on the cell at the side of its orientation, found by cell alone (the neighbour's own
// orientation is not asked; of two links on one cell the later counts). A link without an
// orientation has neither. The board and the level check link ropes with this one rule.
struct RopeLinkIndex {
    int pre = -1;
    int next = -1;
};
std::vector<RopeLinkIndex> LinkRope(std::span<const ConnectionOnMatrix> group);

// What the board build asks of a rope link.
class IConnectionLink {
public:
    virtual ~IConnectionLink() = default;
    // Binds the link to its cell and record values; its directions and rope pieces follow its
    // orientation.
    virtual void SettingConnection(GameTile* tile, const ConnectionOnMatrix& connectionOnMatrix) = 0;
    virtual const ConnectionOnMatrix& ConnectionProperty() const = 0;
    virtual IConnectionLink* PreConnection() const = 0;
    virtual IConnectionLink* NextConnection() const = 0;
    virtual void SetPreConnection(IConnectionLink* link) = 0;
    virtual void SetNextConnection(IConnectionLink* link) = 0;
    // Hides the rope pieces that would lead past a missing neighbour.
    virtual void WrapUpConnection() = 0;
};

// The rope link a block is, or null.
IConnectionLink* ConnectionOf(GameBlock* block);

// The links of one rope group (one order value). Once connected, an open rope's list runs from its
// head (the link without a previous link) along the next links; a closed loop's list is sorted by
// column, highest first, then by row.
class ObConnectionUnion {
public:
    explicit ObConnectionUnion(int order = 0) : order_(order) {}

    std::vector<platform::Ref<GameBlock>> connections;
    bool isCircle = true;

    int Order() const { return order_; }
    void SetOrder(int value) { order_ = value; }

    void AddConnection(GameBlock* link);
    // Links every link of the group to its neighbours and orders the list. Data that is no well-
    // formed rope (the level check refuses it) is linked all the same, with an error logged, and
    // the walk along the next links stops where it would come round again.
    void ConnectConnections();

private:
    int order_ = 0;
};
