#pragma once
// Board objects that cover a rectangle of cells with one picture: the base every big object
// shares (the three 2x2 side kinds here, the tablet and the gear in their own files) and the
// parts it shows, hides and animates. A cell block of the object's id stands on every covered
// cell; the tile manager hands the hits those blocks take to the object that owns them.
#include <map>
#include <vector>

#include "board/BoardBigObject.h"
#include "board/StageMapData.h"
#include "common/Enums.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/objects/GameObject.h"
#include "platform/render/Renderer.h"
#include "services/SoundManager.h"

namespace platform {
class Animator;
}

struct MapCellLess {
    bool operator()(const MapCell& a, const MapCell& b) const { return a.x != b.x ? a.x < b.x : a.y < b.y; }
};

// One part of a big object: a side piece of a side object.
class BigObjectSub : public platform::Component, public platform::AnimationEventTarget {
public:
    static constexpr const char* kDamageEndEvent = "EndPartDamage";

    BigObjectSub();

    platform::Ref<platform::SpriteRenderer> subRenderer;
    platform::Ref<platform::Animator> animator;
    EColor Color = EColor::NONE;  // BIG_SIDE_COLOR only
    MapCell Matrix{0, 0};         // the part's cell relative to the object's left-top cell
    platform::Ref<platform::SpriteRenderer> Renderer;
    EDirection Direction = EDirection::NONE;  // travel of the side hit that takes it off
    bool Damaged = false;                     // its damage animation has started (BIG_SIDE only)

    void SetSprite(const platform::Sprite& sprite);
    bool IsActive() const { return gameObject().activeSelf(); }
    void SetActive(bool value) { gameObject().SetActive(value); }
    // Starts the part's damage animation, which ends with the part inactive (at once when it
    // has no such animation, so the object never waits for one that cannot end).
    void PlayDamage();
};

class BigObject : public platform::Component, public IBoardBigObject {
public:
    bool IsEndAnim = false;
    EID ID = EID::NONE;
    std::vector<platform::Ref<BigObjectSub>> subParts;
    platform::Ref<platform::Animator> animator;

    CellSize Size() const { return size; }
    MapCell LeftTopPosition() const { return leftTopPosition; }
    bool IsDamagedOnce() const { return isDamagedOnce; }

    // --- virtual operations, in slot order ---
    void Setting(EColor color, MapCell matrix, CellSize sizeValue) override;
    void SidePop(EColor color, EDirection direction, MapCell matrix) override;
    void BombPop(MapCell matrix) override;
    virtual void Damaged();
    void SetHighlight(bool value) override;
    virtual void Clear();

    void EndBomb() override;

    bool AnimationEnded() const override { return IsEndAnim; }
    EID Kind() const override { return ID; }
    MapCell LeftTop() const override { return leftTopPosition; }

protected:
    // Whether Setting has placed the object on the board.
    bool IsPlaced() const { return placed; }
    void SetTrigger(const char* trigger);
    // The object's pop particle of its kind at its position.
    void ShowParticle(EID id, EColor color, int hp);
    // The parts still shown, in subParts order.
    int ActivePartCount() const;
    // The sorting orders of the lifted renderers, less the board's base of 400.
    void RememberSortingOrders(std::vector<platform::Ref<platform::SpriteRenderer>>& renderers,
                               std::vector<int>& correctionValue) const;
    static void Spotlight(const std::vector<platform::Ref<platform::SpriteRenderer>>& renderers,
                          const std::vector<int>& correctionValue, bool value);

    CellSize size{2, 2};
    MapCell leftTopPosition{0, 0};
    int hp = 1;
    std::map<MapCell, bool, MapCellLess> isDamaged;
    bool isDamagedOnce = false;

private:
    bool placed = false;
};

// BIG_SIDE: any side pop or blast takes one part off, at most one a pop phase; it counts once for
// its mission when the last part has gone.
class SideBigObject : public BigObject {
public:
    std::vector<platform::Ref<platform::SpriteRenderer>> renderers;
    std::vector<int> correctionValue;
    bool isRemove = false;

    void Setting(EColor color, MapCell matrix, CellSize sizeValue) override;
    void SidePop(EColor color, EDirection direction, MapCell matrix) override;
    void BombPop(MapCell matrix) override;
    void Damaged() override;
    void SetHighlight(bool value) override;
    void Clear() override;
    void Update() override;

private:
    void Hit();
};

// BIG_SIDE_COLOR: a side pop takes a part of the popping block's colour, a blast any part, at most
// one a pop phase; each part counts for the mission as it goes.
class SideColorBigObject : public BigObject {
public:
    std::vector<platform::Ref<platform::SpriteRenderer>> renderers;
    SoundManager::Clip hitSound = nullptr;  // none: the sound manager's colour-box clip
    std::vector<int> correctionValue;

    void Setting(EColor color, MapCell matrix, CellSize sizeValue) override;
    void SidePop(EColor color, EDirection direction, MapCell matrix) override;
    void BombPop(MapCell matrix) override;
    void Damaged() override;
    void SetHighlight(bool value) override;
    void Clear() override;

private:
    void TakeOff(BigObjectSub& part);
};

// BIG_SIDE_DIRECTION: each part sits on one cell and faces one way; a side pop from that way takes
// it, a blast takes every part of its cell, with no limit a phase. With no part left the object
// becomes a rainbow box that the block registry opens.
class SideDirectionBigObject : public BigObject {
public:
    void Setting(EColor color, MapCell matrix, CellSize sizeValue) override;
    void SidePop(EColor color, EDirection direction, MapCell matrix) override;
    void BombPop(MapCell matrix) override;
    void Damaged() override;
    void Clear() override;
};
