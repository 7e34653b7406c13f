/*
 * Keeps a cell's blocks in a short list of layer and block pairs, searched from the front.
 * InputBlock turns away a null block or a taken layer, so a layer has one entry at most and the
 * first match is the right one.
 */
#include "editor/EditTile.h"

#include <algorithm>

const std::pair<EDepth, EditTile::Block>* EditTile::Find(EDepth depth) const {
    const auto it = std::find_if(blockDictionary.begin(), blockDictionary.end(),
                                 [depth](const auto& entry) { return entry.first == depth; });
    // This points into the vector, so use it before the next insert, erase or Clone.
    return it == blockDictionary.end() ? nullptr : &*it;
}

EditTile::Block EditTile::GetObjectOrNull(EDepth depth) const {
    const auto* entry = Find(depth);
    return entry ? entry->second : nullptr;
}

EditTile::Block EditTile::PopBlockOrNull(EDepth depth) {
    const auto it = std::find_if(blockDictionary.begin(), blockDictionary.end(),
                                 [depth](const auto& entry) { return entry.first == depth; });
    if (it == blockDictionary.end()) return nullptr;
    // Moved out first, because the erase destroys the entry.
    Block block = std::move(it->second);
    blockDictionary.erase(it);
    return block;
}

bool EditTile::InputBlock(EDepth depth, Block block) {
    if (!block || IsExistBlock(depth)) return false;
    blockDictionary.emplace_back(depth, std::move(block));
    return true;
}

void EditTile::Clone(const EditTile& other) {
    if (&other == this) return;
    blockDictionary = other.blockDictionary;
    tile.Setting(other.Matrix(), other.TileKind(), other.DropDirection());
}
