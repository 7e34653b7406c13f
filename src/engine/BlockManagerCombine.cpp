// Combinations of the swapped pair: two special blocks, or a colour bomb and a plain block, whose
// codes add up to a key of the table set off a combined blast instead of a match.
#include "board/GameTile.h"
#include "engine/BlockManager.h"

void BlockManager::InitCombine() {
    // Codes are powers of four, so each sum names one pair whatever the order.
    combines.emplace(2, ECombine::CROSS);                // line + line
    combines.emplace(8, ECombine::CROSS);                // column + column
    combines.emplace(5, ECombine::CROSS);                // line + column
    combines.emplace(65, ECombine::ASTERISK);            // line + X
    combines.emplace(68, ECombine::ASTERISK);            // column + X
    combines.emplace(128, ECombine::X_X);                // X + X
    combines.emplace(17, ECombine::BIG_CROSS);           // line + rhombus
    combines.emplace(20, ECombine::BIG_CROSS);           // column + rhombus
    combines.emplace(80, ECombine::BIG_X);               // rhombus + X
    combines.emplace(32, ECombine::BIG_RHOMBUS);         // rhombus + rhombus
    combines.emplace(4352, ECombine::RAINBOW_NORMAL);    // colour bomb + plain
    combines.emplace(260, ECombine::RAINBOW_DIRECTION);  // colour bomb + column
    combines.emplace(257, ECombine::RAINBOW_DIRECTION);  // colour bomb + line
    combines.emplace(320, ECombine::RAINBOW_X);          // colour bomb + X
    combines.emplace(272, ECombine::RAINBOW_RHOMBUS);    // colour bomb + rhombus
    combines.emplace(512, ECombine::RAINBOW_RAINBOW);    // colour bomb + colour bomb
}

std::optional<int> BlockManager::CombineCode(EID id) {
    switch (id) {
        case EID::NORMAL:
            return static_cast<int>(EItem::NONE);
        case EID::HORIZONTAL:
            return static_cast<int>(EItem::HORIZONTAL_BOMB);
        case EID::VERTICAL:
            return static_cast<int>(EItem::VERTICAL_BOMB);
        case EID::RHOMBUS:
            return static_cast<int>(EItem::RHOMBUS_BOMB);
        case EID::X:
            return static_cast<int>(EItem::X_BOMB);
        case EID::COLOR_BOMB:
            return static_cast<int>(EItem::COLOR_BOMB);
        case EID::FISH:
            return static_cast<int>(EItem::FISH);
        default:
            return std::nullopt;
    }
}

bool BlockManager::IsCombineBlocks() {
    const GameBlock* dragged = firstBlock.Get();
    const GameBlock* partner = secondBlock.Get();
    if (!dragged || !partner) return false;
    const std::optional<int> first = CombineCode(dragged->ID());
    const std::optional<int> second = CombineCode(partner->ID());
    if (!first || !second) return false;
    auto it = combines.find(*first + *second);
    if (it == combines.end()) return false;
    combine = it->second;
    return true;
}

void BlockManager::ActiveCombine() {
    GameBlock* dragged = firstBlock.Get();
    GameBlock* partner = secondBlock.Get();
    if (!dragged || !partner) return;
    dragged->IsCombine = true;
    partner->IsCombine = true;

    // After the swap each block stands on the other's former cell.
    GameTile* cellA = dragged->Tile();
    GameTile* cellB = partner->Tile();
    if ((cellA && cellA->IsFreeJam()) || (cellB && cellB->IsFreeJam())) {
        hasJamInCombine = true;
        if (cellA) cellA->RegisterJamPop();
        if (cellB) cellB->RegisterJamPop();
    }

    switch (combine) {
        case ECombine::RAINBOW_NORMAL:
        case ECombine::RAINBOW_DIRECTION:
        case ECombine::RAINBOW_RHOMBUS:
        case ECombine::RAINBOW_X:
            // The colour bomb's lightning takes the other block's colour; both stay until it has run.
            if (dragged->ID() == EID::COLOR_BOMB) {
                if (cellA) cellA->RegisterCombinePop(combine, partner->Color());
            } else if (cellB) {
                cellB->RegisterCombinePop(combine, dragged->Color());
            }
            hasJamInCombine = false;
            return;
        default:
            break;
    }

    const GameBlock* onA = cellA ? cellA->NormalBlock() : nullptr;
    const EColor colour = onA ? onA->Color() : EColor::NONE;
    if (cellA) cellA->RemoveBlock(dragged);
    if (cellB) cellB->RemoveBlock(partner);
    if (cellA) cellA->RegisterCombinePop(combine, colour);
    dragged->Clear();
    partner->Clear();
    hasJamInCombine = false;
}

void BlockManager::MoneyItemJamApply(GameTile* cell) {
    if (cell && cell->IsFreeJam()) hasJamInCombine = true;
}
