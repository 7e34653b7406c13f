#include "board/SpriteContainer.h"

#include "platform/loop/Engine.h"

namespace {

const platform::Sprite kNoSprite;

// The image of the colour row of that colour with enough images; else the row's first image.
// Handed out by reference: a copy of the name would allocate on every block's look.
const platform::Sprite& PickFromRow(const std::vector<HpColorMatrix>& colors, EColor color, int hp) {
    if (hp >= 1)
        for (const HpColorMatrix& row : colors)
            if (row.color == color && static_cast<int>(row.hp.size()) >= hp)
                return row.hp[static_cast<std::size_t>(hp - 1)];
    // The scene's rows always hold a first image; an empty row shows nothing rather than read past it.
    if (colors.empty() || colors.front().hp.empty()) return kNoSprite;
    return colors.front().hp.front();
}

}  // namespace

const platform::Sprite& SpriteContainer::GetSpriteOrNull(EID id, EColor color, int hp) const {
    for (const BlockSpriteInfo& row : list)
        if (row.id == id) return PickFromRow(row.colors, color, hp);
    return kNoSprite;
}

const platform::Sprite& SpriteContainer::GetSpriteOrNull(ExceptionList value, EColor color, int hp) const {
    for (const ExceptionSpriteInfo& row : exceptions)
        if (row.Examples == value) return PickFromRow(row.colors, color, hp);
    return kNoSprite;
}

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(EID id) const {
    std::vector<HpColorMatrix> out;
    for (const BlockSpriteInfo& row : list)
        if (row.id == id) out.insert(out.end(), row.colors.begin(), row.colors.end());
    return out;
}

std::vector<HpColorMatrix> SpriteContainer::GetCountOfContainer(ExceptionList value) const {
    std::vector<HpColorMatrix> out;
    for (const ExceptionSpriteInfo& row : exceptions)
        if (row.Examples == value) out.insert(out.end(), row.colors.begin(), row.colors.end());
    return out;
}

platform::Sprite SpriteContainer::GetMissionImage(EID id) const {
    platform::Sprite found;
    for (const MissionImage& image : MissionImages)
        if (image.eID == id) found = image.MissionSprite;
    if (found.IsNone()) return GetSpriteOrNull(id, EColor::RED, 1);
    return found;
}

SpriteContainer* SpriteContainer::Find() {
    if (!platform::Engine::HasCurrent()) return nullptr;
    platform::GameObject* object = platform::Engine::Current().FindObjectByName(kObjectName);
    return object ? object->GetComponent<SpriteContainer>() : nullptr;
}
