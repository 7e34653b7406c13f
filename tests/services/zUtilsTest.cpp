/*
 * Checks the zUtils conversions between positions and sprite pivots, and the snap that moves a
 * child onto its parent's pixel grid. The tests share a sprite 0.1 units wide with a centred
 * pivot, so a pivot is 0.5 plus the local offset divided by 0.1. GameObject::Create takes no
 * engine argument, so a test makes its Engine first.
 */
#include <gtest/gtest.h>

#include "platform/loop/Engine.h"
#include "platform/render/Renderer.h"
#include "services/zUtils.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// A 10x10-pixel picture (0.1 units at 100 pixels per unit), pivot in its centre.
platform::SpriteRenderer* TenPixelSprite(platform::GameObject& object) {
    auto* renderer = object.AddComponent<platform::SpriteRenderer>();
    renderer->sprite = platform::Sprite("TILE", {0.1f, 0.1f});
    return renderer;
}

TEST(zUtilsTest, PixelAlignTakesTheCentreOfThePixelAPositionFallsIn) {
    platform::Engine engine;
    auto* renderer = TenPixelSprite(*platform::GameObject::Create("Parent"));
    // Local x -0.076 is -7.6 px from the centre: pivot 0.5 - 0.76 = -0.26 of the width.
    Vector2 pivot = zUtils::zWorldPositionToPivot(*renderer, {-0.076f, 0.f, 0.f}, true);
    EXPECT_NEAR(pivot.x, -0.25f, 1e-5f);  // (-0.5 + trunc(-2.6)) / 10
    // Zero lies at pixel 5 of 10, on the edge between two pixels. Truncation keeps 5 and the half
    // pixel is added, giving 5.5 / 10.
    EXPECT_NEAR(pivot.y, 0.55f, 1e-5f);   // the centre row's pixel
}

TEST(zUtilsTest, PivotAndLocalPositionRoundTrip) {
    platform::Engine engine;
    platform::GameObject* object = platform::GameObject::Create("Parent");
    object->transform().localPosition = {2.f, 1.f, 0.f};
    auto* renderer = TenPixelSprite(*object);
    // The offset from the centre is (0.75 - 0.5) * 0.1 = 0.025 in x and -0.025 in y, added to the
    // object's position (2, 1).
    Vector3 world = zUtils::zPivotToWorldPosition(*renderer, {0.75f, 0.25f});
    EXPECT_NEAR(world.x, 2.025f, 1e-5f);
    EXPECT_NEAR(world.y, 0.975f, 1e-5f);
    Vector2 back = zUtils::zWorldPositionToPivot(*renderer, world, false);
    EXPECT_NEAR(back.x, 0.75f, 1e-5f);
    EXPECT_NEAR(back.y, 0.25f, 1e-5f);
}

TEST(zUtilsTest, WithoutASpriteOrParentNothingHappens) {
    platform::Engine engine;
    platform::GameObject* lone = platform::GameObject::Create("Lone");
    lone->transform().localPosition = {0.123f, 0.456f, 1.f};
    zUtils::zSnapToParentPixelCenter(lone->transform(), false);
    EXPECT_EQ(lone->transform().localPosition, Vector3(0.123f, 0.456f, 1.f));

    // The renderer's sprite is left unset, so there is no size to divide by and both conversions
    // return zero.
    auto* empty = lone->AddComponent<platform::SpriteRenderer>();
    EXPECT_EQ(zUtils::zWorldPositionToPivot(*empty, {1.f, 1.f, 0.f}, true), Vector2(0.f, 0.f));
    EXPECT_EQ(zUtils::zPivotToLocalPosition(*empty, {1.f, 1.f}), Vector3::Zero());
}

TEST(zUtilsTest, SnapMovesAChildToItsParentsPixelCentre) {
    platform::Engine engine;
    platform::GameObject* parent = platform::GameObject::Create("Parent");
    TenPixelSprite(*parent);
    platform::GameObject* child = platform::GameObject::Create("Child", parent);
    // In pixels from the left and bottom edges this is 6.2 and 1.9. The pixel centres are 6.5 and
    // 1.5, which lie 0.015 and -0.035 from the middle; z is kept.
    child->transform().localPosition = {0.012f, -0.031f, 3.f};
    zUtils::zSnapToParentPixelCenter(child->transform(), true);
    EXPECT_NEAR(child->transform().localPosition.x, 0.015f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition.y, -0.035f, 1e-5f);
    EXPECT_FLOAT_EQ(child->transform().localPosition.z, 3.f);
}

}  // namespace
