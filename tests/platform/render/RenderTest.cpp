// Drawing data: sorting, lines and gradients, cameras, and the sprite colour tween.
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "platform/loop/Runner.h"
#include "platform/render/Camera.h"
#include "platform/render/Lines.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteTweens.h"

namespace platform {
namespace {

// Besides an engine and a runner for each test, this looks after state that outlives the fixture:
// the error count, the quiet flag of the log and the list of sorting layers.
class RenderTest : public ::testing::Test {
protected:
    // The count is shared by the whole program. Tests compare it with exact numbers, so errors
    // from earlier tests have to be cleared first.
    RenderTest() { Log::ResetErrorCount(); }
    // Undoes what single tests change, also when one of them fails halfway, so that the next test
    // finds the default layer alone and a log that prints.
    ~RenderTest() override {
        Log::SetQuiet(false);
        SortingLayers::Set({SortingLayers::kDefault});
    }

    // Declared before the runner, which is constructed from it and must not outlive it.
    Engine engine;
    Runner runner{engine};
};

TEST_F(RenderTest, SortingLayersComeBeforeSortingOrders) {
    // The position in this list is the drawing order: Background 0, Default 1, Board 2, UI 3.
    SortingLayers::Set({"Background", "Default", "Board", "UI"});
    GameObject* o = GameObject::Create("Sprites");
    auto make = [&](const char* layer, int order) {
        auto* r = o->AddComponent<SpriteRenderer>();
        r->sortingLayerName = layer;
        r->sortingOrder = order;
        return r;
    };
    SpriteRenderer* board = make("Board", 400);
    SpriteRenderer* ui = make("UI", -5);
    SpriteRenderer* high = make("Board", 1400);
    SpriteRenderer* unknown = make("NoSuchLayer", 0);  // sorts as "Default"
    SpriteRenderer* back = make("Background", 9999);
    // The layer decides first: UI draws after Board although its order is -5 against 400. The
    // order counts only within one layer, as for 400 and 1400 on Board.
    EXPECT_TRUE(Renderer::DrawsBefore(*board, *ui));
    EXPECT_TRUE(Renderer::DrawsBefore(*board, *high));
    EXPECT_FALSE(Renderer::DrawsBefore(*high, *board));
    // A sorting order of 9999 does not lift a renderer out of the Background layer.
    EXPECT_TRUE(Renderer::DrawsBefore(*back, *unknown));
    EXPECT_TRUE(Renderer::DrawsBefore(*unknown, *board));
    // The unknown name falls back to the index of "Default" in the current list, which is 1 here
    // and not 0.
    EXPECT_EQ(unknown->sortingLayerValue(), 1);
}

TEST_F(RenderTest, LinePointsOutOfRangeAreLoggedAndIgnored) {
    Log::SetQuiet(true);
    auto* line = GameObject::Create("Lightning")->AddComponent<LineRenderer>();
    // Makes 0 and 1 the valid indices, so 2 is the first one past the end.
    line->SetPositionCount(2);
    line->SetPosition(1, {3.f, 4.f});
    // Writing past the end logs an error and does not grow the line. The read at -1 logs the
    // second one and returns the zero vector.
    line->SetPosition(2, {9.f, 9.f});
    EXPECT_EQ(line->GetPosition(-1), Vector3::Zero());
    EXPECT_EQ(Log::ErrorCount(), 2);
    EXPECT_EQ(line->positionCount(), 2);
    EXPECT_EQ(line->GetPosition(1), (Vector3{3.f, 4.f}));
}

TEST_F(RenderTest, GradientBlendsColourAndAlphaKeysSeparately) {
    Gradient g;
    // Given out of order; kept in time order.
    g.SetKeys({{Color(0.f, 0.f, 1.f), 1.f}, {Color(1.f, 0.f, 0.f), 0.f}}, {{1.f, 0.f}, {0.f, 0.5f}});
    // The blue key at time 1 was passed first, but the front key is the red one at time 0.
    EXPECT_FLOAT_EQ(g.colorKeys().front().time, 0.f);
    // Halfway between red at 0 and blue at 1 both channels are 0.5. Alpha has its own keys, from 1
    // at time 0 to 0 at time 0.5, so it has already reached 0 here and is 0.5 at time 0.25.
    const Color mid = g.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    EXPECT_FLOAT_EQ(mid.a, 0.f);
    EXPECT_FLOAT_EQ(g.Evaluate(0.25f).a, 0.5f);
    // Times before the first key take that key's value: red with full alpha. A gradient without
    // any keys is white.
    EXPECT_EQ(g.Evaluate(-1.f), Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(Gradient().Evaluate(0.3f), Color::White());

    auto* line = GameObject::Create("Line")->AddComponent<LineRenderer>();
    // The two colours differ only in alpha, so reading both ends back shows that they are not
    // mixed up.
    line->SetColors(Color(1.f, 1.f, 1.f, 1.f), Color(1.f, 1.f, 1.f, 0.f));
    EXPECT_FLOAT_EQ(line->endColor().a, 0.f);
    EXPECT_FLOAT_EQ(line->startColor().a, 1.f);
}

TEST_F(RenderTest, CameraMapsWorldToScreenPixelsAndBack) {
    GameObject* o = GameObject::Create("Main Camera");
    o->transform().localPosition = {1.f, 2.f, -10.f};
    auto* cam = o->AddComponent<Camera>();
    // Half of the visible height in world units. The 960 pixels from the centre to the top edge
    // cover 6.67 units, about 144 pixels per unit.
    cam->orthographicSize = 6.67f;
    const Vector2 screen{1080.f, 1920.f};
    // The camera's position is the screen's centre; orthographicSize units up reach the top edge.
    const Vector3 centre = cam->WorldToScreenPoint({1.f, 2.f, 0.f}, screen);
    EXPECT_NEAR(centre.x, 540.f, 1e-3f);
    EXPECT_NEAR(centre.y, 960.f, 1e-3f);
    // The z of a screen point is the distance in front of the camera, here 0 - (-10) = 10. The way
    // back needs it to restore the world z.
    EXPECT_NEAR(centre.z, 10.f, 1e-5f);
    EXPECT_NEAR(cam->WorldToScreenPoint({1.f, 2.f + 6.67f, 0.f}, screen).y, 1920.f, 1e-2f);

    // The last point lies 9 units right of the camera, while the view reaches only about 3.75
    // units to the side. Points off the screen therefore must not be clamped.
    const Vector3 points[] = {{0.f, 0.f, 0.f}, {-3.5f, 4.25f, 0.f}, {10.f, -7.f, 2.f}};
    for (float rotation : {0.f, 30.f}) {
        // With a rotated camera the way back succeeds only if it undoes the rotation and the
        // offset in the reverse order.
        o->transform().localRotationZ = rotation;
        for (Vector3 p : points) {
            const Vector3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint(p, screen), screen);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
    }
}

TEST_F(RenderTest, ADegenerateViewIsLoggedAndMapsToTheOrigin) {
    Log::SetQuiet(true);
    auto* cam = GameObject::Create("Cam")->AddComponent<Camera>();
    // A screen height of 0 leaves no width-to-height ratio to compute with. The call logs an error
    // and returns zero instead of dividing.
    EXPECT_EQ(cam->WorldToScreenPoint({1.f, 1.f}, {1080.f, 0.f}), Vector3::Zero());
    // With a size of 0 every screen point would fall on the same spot, and the mapping back gives
    // the camera's own position. Each of the two calls logs one error.
    cam->orthographicSize = 0.f;
    EXPECT_EQ(cam->ScreenToWorldPoint({5.f, 5.f}, {1080.f, 1920.f}), cam->transform().position());
    EXPECT_EQ(Log::ErrorCount(), 2);
}

TEST_F(RenderTest, TheMainCameraIsTheFirstActiveOneTaggedMainCamera) {
    // With no camera at all the result is null, so callers have to check it.
    EXPECT_EQ(Camera::main(), nullptr);
    GameObject::Create("UI Camera")->AddComponent<Camera>();
    GameObject* hidden = GameObject::Create("Old Camera");
    // This camera has the right tag and is older than the one expected, so only its being inactive
    // can exclude it. The UI camera is active but has no such tag.
    hidden->tag = "MainCamera";
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);
    GameObject* main = GameObject::Create("Main Camera");
    main->tag = "MainCamera";
    auto* cam = main->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
}

TEST_F(RenderTest, SpriteColorTweenReachesItsTargetAndDiesWithTheRenderer) {
    auto* sprite = GameObject::Create("Block")->AddComponent<SpriteRenderer>();
    sprite->color = Color(1.f, 1.f, 1.f, 1.f);
    Tween t = Tweens::SpriteColor(*sprite, Color(1.f, 0.f, 0.f, 0.f), 0.5f).SetEase(Ease::Linear);
    // 15 frames are 0.25 s, half of the tween. With linear easing green is halfway from 1 to 0.
    runner.RunFrames(15);
    EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3f);
    runner.RunFrames(15);
    // At the end the colour must equal the target exactly, not just come near it, and the finished
    // tween is no longer active.
    EXPECT_EQ(sprite->color, Color(1.f, 0.f, 0.f, 0.f));
    EXPECT_FALSE(t.IsActive());

    auto* other = GameObject::Create("Other")->AddComponent<SpriteRenderer>();
    bool completed = false;
    Tween u = Tweens::SpriteColor(*other, Color::Clear(), 1.f).OnComplete([&] { completed = true; });
    // Destroys only the renderer component. The tween would write to it for a second, so it has to
    // end with it.
    Destroy(other);
    // 90 frames are 1.5 s, longer than the tween's 1 s, so a tween that was still running would
    // have completed by now. Ending because the target is gone does not count as completion, and
    // OnComplete stays silent.
    runner.RunFrames(90);
    EXPECT_FALSE(u.IsActive());
    EXPECT_FALSE(completed);
}

}  // namespace
}  // namespace platform
