/*
 * Implements board objects that cover several cells and lose their parts to side pops and bombs.
 * Setting places an object, SidePop and BombPop deal the hits, and Clear runs once no part is
 * active. BIG_SIDE lets a part play its damage animation first, so its Update notices the end; the
 * colour and direction kinds hide parts at once and test for the end in Damaged. For BIG_SIDE and
 * BIG_SIDE_COLOR, isDamagedOnce blocks further hits until EndBomb lowers it.
 */
#include "engine/objects/BigObject.h"

#include "board/BoardPresentation.h"
#include "board/StageManager.h"
#include "board/TileManager.h"
#include "engine/BlockManager.h"
#include "platform/animation/Animator.h"

namespace {

// The board's base sorting order, and the lift above the tutorial's dark overlay.
constexpr int kBoardOrder = 400;
constexpr int kLiftedOrder = 1400;

}  // namespace

// ---------------------------------------------------------------- parts

BigObjectSub::BigObjectSub() {
    // The end event of the damage animation hides the part, which is what takes it out of
    // ActivePartCount.
    RegisterAnimationEvent(kDamageEndEvent, [this] { SetActive(false); });
}

void BigObjectSub::SetSprite(const platform::Sprite& sprite) {
    if (platform::SpriteRenderer* r = subRenderer.Get()) r->sprite = sprite;
}

void BigObjectSub::PlayDamage() {
    platform::Animator* a = animator.Get();
    // Without a Damage state, or in an inactive hierarchy, no animation would run to send the end
    // event, so the part is hidden directly.
    if (a && a->HasState("Damage") && gameObject().activeInHierarchy()) {
        a->SetTrigger("Damage");
        return;
    }
    SetActive(false);
}

// ---------------------------------------------------------------- base

void BigObject::Setting(EColor /*color*/, MapCell matrix, CellSize sizeValue) {
    size = sizeValue;
    leftTopPosition = matrix;
    isDamaged.clear();
    // Keys are board cells, not offsets: a 2x2 object at (3, 4) gets (3, 4), (3, 5), (4, 4) and
    // (4, 5).
    for (int i = 0; i < size.width; ++i)
        for (int j = 0; j < size.height; ++j) isDamaged[MapCell{matrix.x + i, matrix.y + j}] = false;
    IsEndAnim = true;
    placed = true;
}

void BigObject::SidePop(EColor, EDirection, MapCell) {}
void BigObject::BombPop(MapCell) {}
void BigObject::Damaged() {}
void BigObject::SetHighlight(bool) {}
void BigObject::Clear() {}

void BigObject::EndBomb() {
    for (auto& entry : isDamaged) entry.second = false;
    isDamagedOnce = false;
}

void BigObject::SetTrigger(const char* trigger) {
    // An animator that lacks the parameter is left alone, so shared trigger names need not exist
    // on every object.
    if (platform::Animator* a = animator.Get(); a && a->HasParameter(trigger)) a->SetTrigger(trigger);
}

void BigObject::ShowParticle(EID id, EColor color, int hpValue) {
    if (IBoardEffects* effects = FindBoardEffects()) effects->ShowParticle(id, color, hpValue, transform().position());
}

int BigObject::ActivePartCount() const {
    int count = 0;
    for (const auto& ref : subParts)
        if (const BigObjectSub* part = ref.Get(); part && part->IsActive()) ++count;
    return count;
}

void BigObject::RememberSortingOrders(std::vector<platform::Ref<platform::SpriteRenderer>>& renderers,
                                      std::vector<int>& correctionValue) const {
    // Keeps each renderer's offset from the base order: 403 is stored as 3, which Spotlight turns
    // into 1403 when lifted and 403 when lowered. A lost renderer still adds a 0, so that both
    // lists keep the same indexes.
    for (const auto& ref : renderers)
        correctionValue.push_back(ref ? ref->sortingOrder - kBoardOrder : 0);
}

void BigObject::Spotlight(const std::vector<platform::Ref<platform::SpriteRenderer>>& renderers,
                          const std::vector<int>& correctionValue, bool value) {
    // Stops at the shorter list, so a BIG_SIDE object whose Clear has emptied the offsets is no
    // longer changed.
    for (std::size_t k = 0; k < renderers.size() && k < correctionValue.size(); ++k) {
        platform::SpriteRenderer* r = renderers[k].Get();
        if (!r) continue;
        r->sortingOrder = correctionValue[k] + (value ? kLiftedOrder : kBoardOrder);
        // A lifted renderer ignores sprite masks; a lowered one shows only inside them again.
        r->maskInteraction =
            value ? platform::SpriteMaskInteraction::None : platform::SpriteMaskInteraction::VisibleInsideMask;
    }
}

// ---------------------------------------------------------------- BIG_SIDE

void SideBigObject::Setting(EColor color, MapCell matrix, CellSize sizeValue) {
    BigObject::Setting(color, matrix, sizeValue);
    ID = EID::BIG_SIDE;
    size = CellSize{2, 2};
    for (const auto& ref : subParts)
        if (BigObjectSub* part = ref.Get()) part->SetActive(true);
    RememberSortingOrders(renderers, correctionValue);
}

void SideBigObject::Hit() {
    if (isDamagedOnce) return;
    // Raised before the damage, so a second side or a bomb in the same round costs no further
    // part.
    isDamagedOnce = true;
    Damaged();
}

void SideBigObject::SidePop(EColor, EDirection, MapCell) { Hit(); }
void SideBigObject::BombPop(MapCell) { Hit(); }

void SideBigObject::Damaged() {
    SetTrigger("Damage");
    for (const auto& ref : subParts) {
        BigObjectSub* part = ref.Get();
        // A marked part is still playing its animation, so the hit passes to the next unmarked
        // one.
        if (!part || !part->IsActive() || part->Damaged) continue;
        part->Damaged = true;
        // Holds the animation as unfinished until an Update finds no active part that is marked.
        IsEndAnim = false;
        ShowParticle(EID::BIG_SIDE, EColor::NONE, 2);
        part->PlayDamage();
        return;
    }
}

// Parts disappear later, through their end event, so the object's own end has to be polled here
// instead of being tested in Damaged.
void SideBigObject::Update() {
    if (!IsPlaced()) return;
    bool animating = false;
    for (const auto& ref : subParts)
        if (const BigObjectSub* part = ref.Get(); part && part->IsActive() && part->Damaged) animating = true;
    if (!animating) IsEndAnim = true;
    if (!isRemove && ActivePartCount() == 0) {
        // Set before Clear, so later updates cannot collect the mission a second time.
        isRemove = true;
        Clear();
    }
}

void SideBigObject::Clear() {
    if (TileManager* tiles = TileManager::GetInstance()) tiles->BigClear(this);
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::BIG_SIDE, EColor::NONE, &transform(), 0);
    ShowParticle(EID::BIG_SIDE, EColor::NONE, 0);
    correctionValue.clear();
}

void SideBigObject::SetHighlight(bool value) { Spotlight(renderers, correctionValue, value); }

// ---------------------------------------------------------------- BIG_SIDE_COLOR

void SideColorBigObject::Setting(EColor color, MapCell matrix, CellSize sizeValue) {
    BigObject::Setting(color, matrix, sizeValue);
    ID = EID::BIG_SIDE_COLOR;
    size = CellSize{2, 2};
    const BlockManager* blocks = BlockManager::GetInstance();
    constexpr EColor kRainbow[] = {EColor::RED, EColor::YELLOW, EColor::GREEN, EColor::BLUE, EColor::PURPLE};
    // A given colour goes to every part: with RED, each RED side pop takes off one part and any
    // other colour takes none.
    for (std::size_t k = 0; k < subParts.size(); ++k) {
        BigObjectSub* part = subParts[k].Get();
        if (!part) continue;
        part->SetActive(true);
        // With NONE the first five parts take one colour each; the template has exactly five.
        const EColor partColour = color != EColor::NONE ? color : k < 5 ? kRainbow[k] : part->Color;
        part->Color = partColour;
        if (blocks) part->SetSprite(blocks->GetBigSideColorSprite(partColour));
    }
    RememberSortingOrders(renderers, correctionValue);
}

// The part is hidden at once, with no damage animation, so the count that Damaged takes next
// already leaves it out.
void SideColorBigObject::TakeOff(BigObjectSub& part) {
    ShowParticle(EID::BIG_SIDE_COLOR, part.Color, 0);
    if (StageManager* stage = StageManager::GetInstance())
        stage->CollectMission(EID::BIG_SIDE_COLOR, part.Color, &transform(), 0);
    part.SetActive(false);
    isDamagedOnce = true;
}

void SideColorBigObject::SidePop(EColor color, EDirection, MapCell) {
    if (isDamagedOnce) return;
    for (const auto& ref : subParts) {
        BigObjectSub* part = ref.Get();
        if (!part || !part->IsActive() || part->Color != color) continue;
        TakeOff(*part);
        Damaged();
        return;
    }
    // A colour with no active part only plays this reaction and leaves isDamagedOnce down, so a
    // matching colour can still hit in the same round.
    SetTrigger("Around");
}

void SideColorBigObject::BombPop(MapCell) {
    if (isDamagedOnce) return;
    for (const auto& ref : subParts) {
        BigObjectSub* part = ref.Get();
        // Bombs ignore colour and take the first part still active, in list order.
        if (!part || !part->IsActive()) continue;
        TakeOff(*part);
        break;
    }
    Damaged();
}

void SideColorBigObject::Damaged() {
    SetTrigger("Damage");
    // The object's own hit sound wins; the colour box sound is the fallback.
    if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(hitSound ? hitSound : sound->ColorBox);
    if (ActivePartCount() == 0) Clear();
}

void SideColorBigObject::Clear() {
    ShowParticle(EID::BIG_SIDE_COLOR, EColor::NONE, 0);
    if (TileManager* tiles = TileManager::GetInstance()) tiles->BigClear(this);
}

void SideColorBigObject::SetHighlight(bool value) { Spotlight(renderers, correctionValue, value); }

// ---------------------------------------------------------------- BIG_SIDE_DIRECTION

void SideDirectionBigObject::Setting(EColor color, MapCell matrix, CellSize sizeValue) {
    BigObject::Setting(color, matrix, sizeValue);
    ID = EID::BIG_SIDE_DIRECTION;
}

void SideDirectionBigObject::SidePop(EColor, EDirection direction, MapCell matrix) {
    // Parts store their cell relative to the left top one: for an object at (3, 4), a pop at (4,
    // 4) looks for parts at (1, 0).
    const MapCell r{matrix.x - leftTopPosition.x, matrix.y - leftTopPosition.y};
    for (const auto& ref : subParts) {
        BigObjectSub* part = ref.Get();
        // Cell and direction must both match, and one call removes at most one part. With no
        // isDamagedOnce test here, several sides can be hit in the same round.
        if (!part || !part->IsActive() || !(part->Matrix == r) || part->Direction != direction) continue;
        part->SetActive(false);
        break;
    }
    Damaged();
}

void SideDirectionBigObject::BombPop(MapCell matrix) {
    const MapCell r{matrix.x - leftTopPosition.x, matrix.y - leftTopPosition.y};
    // A bomb removes every part on the struck cell, whatever its direction; parts on other cells
    // stay.
    for (const auto& ref : subParts)
        if (BigObjectSub* part = ref.Get(); part && part->IsActive() && part->Matrix == r) part->SetActive(false);
    Damaged();
}

void SideDirectionBigObject::Damaged() {
    if (ActivePartCount() == 0) Clear();
}

void SideDirectionBigObject::Clear() {
    // Unlike the other kinds, this one calls neither BigClear nor CollectMission here, but hands
    // itself to BlockManager.
    if (BlockManager* blocks = BlockManager::GetInstance()) blocks->AddRainbowBox(this);
}
