/*
 * Maps a special block or a combination to the set of pooled effects shown for it. Both ShowBomb
 * overloads choose the angles and cell offsets; Rocket places, turns and triggers one rocket, and
 * StillEffect fetches the object from the pool and parents it. A missing pool or template gives
 * null, which callers pass on or skip, so the rest of the explosion still runs. The two big
 * combination effects also raise AnimationManager::AnimCount, which links them to the state of the
 * board.
 */
#include "ingame/BombEffects.h"

#include "board/BoardGrid.h"
#include "board/BoardPresentation.h"
#include "board/GameTile.h"
#include "board/StageManager.h"
#include "common/AnimationManager.h"
#include "common/DynamicObjectPool.h"
#include "ingame/ParticleManager.h"
#include "platform/animation/Animator.h"
#include "services/SoundManager.h"

using platform::GameObject;
using platform::Vector3;

namespace {

// A stage tutorial runs while the stage progress's tutorial controller is active.
bool TutorialRunning() {
    const StageManager* stage = StageManager::GetInstance();
    const platform::Component* tutorial = stage ? stage->tutorialController.Get() : nullptr;
    // A tutorial object that is active itself but sits under an inactive parent counts as not
    // running.
    return tutorial && tutorial->gameObject().activeInHierarchy();
}

// Lifts the effect above the tutorial's dark layer.
void Highlight(GameObject* effect) {
    // Null is accepted so that the result of Rocket can be passed on without a check.
    if (!effect) return;
    if (IHighlight* highlight = effect->GetComponent<IHighlight>()) {
        highlight->Init();
        highlight->SetHighlight(true);
    }
}

platform::Vector2 BoardCellSize() {
    const IBoardGrid* grid = IBoardGrid::Current();
    // Without a grid, cells count as 0.8 by 0.8 units, so offset rockets still spread out.
    return grid ? grid->TileSize() : platform::Vector2{0.8f, 0.8f};
}

// The exact comparison works because the callers pass these literals. Any other angle, even 225,
// takes the straight trigger.
bool IsDiagonal(float angle) { return angle == 45.f || angle == 135.f; }

}  // namespace

std::string BombEffects::RocketTemplate(EColor color) { return "RocketH" + std::to_string(static_cast<int>(color)); }

GameObject* BombEffects::StillEffect(const std::string& name, const GameTile& cell) {
    DynamicObjectPool* pool = DynamicObjectPool::GetInstance();
    GameObject* effect = pool ? pool->GetObjectForType(name, false) : nullptr;
    if (!effect) return nullptr;
    const AnimationManager* animation = AnimationManager::GetInstance();
    // The parent is set before the position, because localPosition counts from the parent. The
    // cell's position is used as that local value, which relies on the still layer being unmoved
    // and unscaled. Without an animation manager the effect gets no parent.
    effect->SetParent(animation ? animation->notShakingObj.Get() : nullptr, false);
    effect->transform().localPosition = cell.transform().position();
    return effect;
}

GameObject* BombEffects::Rocket(EColor color, const GameTile& cell, float angle, int cellsRight, int cellsUp,
                                bool turn) {
    GameObject* rocket = StillEffect(RocketTemplate(color), cell);
    if (!rocket) return nullptr;
    const platform::Vector2 size = BoardCellSize();
    // Moves on from the cell position StillEffect has set. With cells of 0.8, cellsRight -1 and
    // cellsUp 0 shift the rocket by -0.8 in x and leave y alone.
    rocket->transform().localPosition =
        rocket->transform().localPosition +
        Vector3(size.x * static_cast<float>(cellsRight), size.y * static_cast<float>(cellsUp));
    // With turn false the angle is not applied, yet it still selects the trigger below.
    if (turn) rocket->transform().localRotationZ = angle;
    if (auto* animator = rocket->GetComponent<platform::Animator>())
        animator->SetTrigger(IsDiagonal(angle) ? kDiagonalTrigger : kStraightTrigger);
    return rocket;
}

void BombEffects::ShowBomb(EID id, EColor color, GameTile& cell) {
    switch (id) {
        case EID::HORIZONTAL:
            Rocket(color, cell, 0.f, 0, 0, false);
            break;
        case EID::VERTICAL: {
            GameObject* rocket = Rocket(color, cell, 90.f);
            // Only the red vertical rocket is lifted here, and only during a tutorial; Highlight
            // copes with a rocket that could not be made.
            if (color == EColor::RED && TutorialRunning()) Highlight(rocket);
            break;
        }
        case EID::RHOMBUS:
            // This burst comes from the particle manager, not from the effect pool.
            if (ParticleManager* particles = ParticleManager::GetInstance())
                particles->ShowParticle(EID::RHOMBUS, color, 0, cell.transform().position());
            break;
        case EID::X:
            Rocket(color, cell, 45.f);
            Rocket(color, cell, 135.f);
            break;
        default:
            break;
    }
}

void BombEffects::ShowBomb(ECombine combine, EColor color, GameTile& cell) {
    // Must come before the switch: the colour's number becomes part of the template name, so NONE
    // would ask the pool for a different template.
    if (color == EColor::NONE) color = EColor::ORANGE;
    switch (combine) {
        case ECombine::CROSS:
            Rocket(color, cell, 90.f);
            Rocket(color, cell, 0.f);
            break;
        case ECombine::ASTERISK:
        case ECombine::X_X:
            Rocket(color, cell, 90.f);
            Rocket(color, cell, 0.f);
            Rocket(color, cell, 45.f);
            Rocket(color, cell, 135.f);
            break;
        // Six rockets make a cross three cells wide: three horizontal ones on the cell's row and
        // the rows above and below, three vertical ones on its column and the columns to each
        // side.
        case ECombine::BIG_CROSS:
            Rocket(color, cell, 90.f);
            Rocket(color, cell, 0.f);
            Rocket(color, cell, 0.f, 0, 1);
            Rocket(color, cell, 0.f, 0, -1);
            Rocket(color, cell, 90.f, 1, 0);
            Rocket(color, cell, 90.f, -1, 0);
            break;
        case ECombine::BIG_X: {
            // Right and up offsets of the cell and its four direct neighbours. Each gets both
            // diagonals, so ten rockets fly.
            static constexpr int kOffsets[5][2] = {{0, 0}, {0, 1}, {0, -1}, {1, 0}, {-1, 0}};
            for (const auto& offset : kOffsets) {
                Rocket(color, cell, 45.f, offset[0], offset[1]);
                Rocket(color, cell, 135.f, offset[0], offset[1]);
            }
            break;
        }
        case ECombine::BIG_RHOMBUS:
            // The count is taken only with an effect whose clip ends with EndAnim to release it:
            // a missing template must not hold the board for ever.
            if (StillEffect(kBombBomb, cell)) AnimationManager::AnimCount.Raise();
            // Plays even when the effect could not be made, since the sound does not depend on the
            // count.
            if (SoundManager* sound = SoundManager::GetInstance()) sound->Play(sound->BombDoubleCircle);
            break;
        case ECombine::RAINBOW_RAINBOW:
            if (GameObject* effect = StillEffect(kRainbowRainbow, cell)) {
                // Raised only once the effect exists, for the same reason as above.
                AnimationManager::AnimCount.Raise();
                if (TutorialRunning()) Highlight(effect);
            }
            break;
        default:
            break;  // NONE and the colour-bomb combinations show nothing here
    }
}
