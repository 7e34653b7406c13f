/*
 * Binds rails to their cells, links the rails of a track and carries blocks along them.
 * ConnectRail passes the cells and kinds to LinkRailTrack and stores the answer in the rails and
 * the union. Moving follows those stored next links, so ConnectRail has to run first.
 */
#include "board/Rail.h"

#include "board/BoardRules.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "board/RailTrack.h"
#include "services/SoundManager.h"

void Rail::Setting(GameTile* cell, const RailOnMatrix& value) {
    tile = cell;
    railOnMatrix = value;
    const RailSides sides = RailSidesOf(value.property.railKind);
    if (sides.pre == EDirection::NONE) return;
    preDirection = sides.pre;
    nextDirection = sides.next;
    if (platform::SpriteRenderer* r = railRenderer.Get())
        if (const IBoardRules* rules = IBoardRules::Current())
            r->sprite = rules->GetBlockSprite(EID::RAIL, EColor::NONE, value.property.railKind);
}

void Rail::SetHighlight(bool value) {
    platform::SpriteRenderer* r = railRenderer.Get();
    if (!r) return;
    r->sortingOrder = value ? kHighlightOrder : kOrder;
    r->maskInteraction =
        value ? platform::SpriteMaskInteraction::None : platform::SpriteMaskInteraction::VisibleInsideMask;
}

std::string RailUnion::ConnectRail() {
    std::vector<MapCell> cells;
    std::vector<int> kinds;
    std::vector<Rail*> live;
    for (const platform::Ref<Rail>& ref : rails)
        if (Rail* rail = ref.Get()) {
            // The indices in links count positions in live, not in rails, because a rail whose
            // reference has died is skipped.
            live.push_back(rail);
            cells.push_back(rail->RailProperty().matrix);
            kinds.push_back(rail->RailProperty().property.railKind);
        }
    const RailTrackLinks links = LinkRailTrack(cells, kinds);
    for (std::size_t i = 0; i < live.size(); ++i) {
        const int pre = links.pre[i], next = links.next[i];
        live[i]->SetPreRail(pre >= 0 ? live[static_cast<std::size_t>(pre)] : nullptr);
        live[i]->SetNextRail(next >= 0 ? live[static_cast<std::size_t>(next)] : nullptr);
    }
    isCircle = links.isCircle;
    rails.clear();
    for (int i : links.order) rails.emplace_back(live[static_cast<std::size_t>(i)]);
    // Read after the reordering, so an open line takes the power of its head; with no rails the
    // earlier value stays.
    if (!rails.empty()) power = rails.front()->RailProperty().property.power;
    return links.problem;
}

// Blocks in hand are put down on the next cell once that cell's own blocks have been picked up.
// With A, B and C on rails 0, 1 and 2 of a loop, A goes to 1, B to 2 and C to 0. A null in hand
// puts nothing down, which is how a gap travels.
void RailUnion::Moving() {
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->Gear);
    // rails[0] is the head of an open line; on a loop it only decides the order of the moves.
    Rail* start = rails.empty() ? nullptr : rails.front().Get();
    GameTile* startCell = start ? start->Tile() : nullptr;
    if (!startCell) return;
    GameBlock* normal = startCell->NormalBlock();
    GameBlock* top = startCell->GetTopBlockOrNull();
    Rail* rail = start;
    // On a loop the next links never run out, so the count is what ends the walk.
    for (std::size_t i = 0; i < rails.size() && rail; ++i) {
        Rail* next = rail->NextRail();
        GameTile* target = next ? next->Tile() : startCell;
        if (!target) break;
        // Both residents must be read before anything is placed here, or the arriving block would
        // be taken for the resident and carried on again.
        GameBlock* nextNormal = target->NormalBlock();
        GameBlock* nextTop = target->GetTopBlockOrNull();

        target->RemoveBlock(nextNormal);
        if (normal) {
            // Out of the open end and in again at the first rail, through a tunnel.
            if (next)
                normal->Drop(target);
            else
                normal->EnterTunnel(target, rail->NextDirection(), rail->NextDirection());
        }
        // A cover is carried over the cells, also from the open end back to the first rail.
        target->RemoveBlock(nextTop);
        if (top) top->Move(target);

        normal = nextNormal;
        top = nextTop;
        rail = next;
    }
}
