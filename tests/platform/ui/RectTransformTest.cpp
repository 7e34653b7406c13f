// Layout of rect transforms: anchors, pivot, size delta, nesting, scale and canvas scaling.
#include <gtest/gtest.h>

#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

using RectLayout = UiTest;

// One row of the layout table. The anchors mark a box in the parent, the size is that box's size
// plus sizeDelta, and the pivot point sits at the same fraction of the box and of the rect, moved
// by anchoredPosition. For the upper-half row the box is (100, 350) of 400 x 150, the pivot point
// lands at (105, 500), and taking off the full height gives the corner (105, 350).
struct LayoutCase {
    const char* what;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;  // inside a parent at (100, 200) of 400 x 300
};

TEST_F(RectLayout, AnchorsPivotAndSizeDeltaPlaceTheRectInItsParent) {
    const Rect parent(100.f, 200.f, 400.f, 300.f);
    const LayoutCase cases[] = {
        {"fixed size at the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {100.f, 50.f},
         {250.f, 325.f, 100.f, 50.f}},
        {"fixed size moved from the centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {30.f, -20.f},
         {100.f, 50.f},
         {280.f, 305.f, 100.f, 50.f}},
        {"pivot at the lower-left corner",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {0.f, 0.f},
         {100.f, 50.f},
         {300.f, 350.f, 100.f, 50.f}},
        {"top-right corner, pivot on it",
         {1.f, 1.f},
         {1.f, 1.f},
         {1.f, 1.f},
         {-10.f, -10.f},
         {80.f, 40.f},
         {410.f, 450.f, 80.f, 40.f}},
        {"stretched over the parent",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {0.f, 0.f},
         {100.f, 200.f, 400.f, 300.f}},
        {"stretched with a 20 margin",
         {0.f, 0.f},
         {1.f, 1.f},
         {0.5f, 0.5f},
         {0.f, 0.f},
         {-40.f, -40.f},
         {120.f, 220.f, 360.f, 260.f}},
        {"stretched across, fixed height at the bottom",
         {0.f, 0.f},
         {1.f, 0.f},
         {0.5f, 0.f},
         {0.f, 10.f},
         {0.f, 60.f},
         {100.f, 210.f, 400.f, 60.f}},
        {"upper half, pivot off centre",
         {0.f, 0.5f},
         {1.f, 1.f},
         {0.f, 1.f},
         {5.f, 0.f},
         {0.f, 0.f},
         {105.f, 350.f, 400.f, 150.f}},
    };
    for (const LayoutCase& c : cases) {
        // LayoutIn gets the parent rect as an argument, so these objects need neither a canvas nor
        // a parent object.
        GameObject* o = GameObject::Create(c.what);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchoredPosition;
        rt->sizeDelta = c.sizeDelta;
        EXPECT_EQ(rt->LayoutIn(parent), c.expected) << c.what;
    }
}

// The bar spans the canvas width and hangs from its top edge: its pivot is at y 1920, so the rect
// starts at 1920 - 200 = 1720. The coin's centre counts from the bar's lower-left corner, giving
// (100, 1770), and half its size off that gives (60, 1730).
TEST_F(RectLayout, ARectIsLaidOutInsideItsParentsRectOnTheCanvas) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* bar = GameObject::Create("TopBar", canvas);
    auto* barRt = bar->AddComponent<RectTransform>();
    barRt->anchorMin = {0.f, 1.f};
    barRt->anchorMax = {1.f, 1.f};
    barRt->pivot = {0.5f, 1.f};
    barRt->sizeDelta = {0.f, 200.f};
    GameObject* coin = MakePanel("Coin", bar, {100.f, 50.f}, {80.f, 80.f});

    EXPECT_EQ(barRt->GetCanvasRect(), Rect(0.f, 1720.f, 1080.f, 200.f));
    EXPECT_EQ(coin->GetComponent<RectTransform>()->GetCanvasRect(), Rect(60.f, 1730.f, 80.f, 80.f));
}

TEST_F(RectLayout, AnObjectWithoutRectTransformTakesItsParentsRect) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakePanel("Panel", canvas, {540.f, 960.f}, {600.f, 400.f});
    // Group gets no RectTransform, so Label's stretched anchors resolve against Panel's rect one
    // level up: 540 - 300 = 240 and 960 - 200 = 760.
    GameObject* group = GameObject::Create("Group", panel);
    GameObject* label = GameObject::Create("Label", group);
    auto* rt = label->AddComponent<RectTransform>();
    rt->anchorMin = {0.f, 0.f};
    rt->anchorMax = {1.f, 1.f};
    rt->sizeDelta = {0.f, 0.f};
    EXPECT_EQ(rt->GetCanvasRect(), Rect(240.f, 760.f, 600.f, 400.f));
}

TEST_F(RectLayout, TheTransformsScaleShrinksTheRectAndItsChildrenAboutThePivot) {
    // A popup in its opening clip, at half size.
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* popup = MakePanel("Popup", canvas, {540.f, 960.f}, {800.f, 600.f});
    // The centre stays at (540, 960) while 800 x 600 becomes 400 x 300, so the corner moves in to
    // (340, 810).
    popup->transform().localScale = {0.5f, 0.5f, 1.f};
    // Position and size are given in the popup's unscaled units. Halved, the centre lies 350 and
    // 250 from (340, 810), at (690, 1060), and half of the 50-unit side off that gives (665,
    // 1035).
    GameObject* close = MakePanel("Close", popup, {700.f, 500.f}, {100.f, 100.f});
    EXPECT_EQ(popup->GetComponent<RectTransform>()->GetCanvasRect(), Rect(340.f, 810.f, 400.f, 300.f));
    // 700 x 500 from the popup's lower-left corner, at half scale.
    EXPECT_EQ(close->GetComponent<RectTransform>()->GetCanvasRect(), Rect(665.f, 1035.f, 50.f, 50.f));

    popup->transform().localScale = Vector3::Zero();
    EXPECT_EQ(popup->GetComponent<RectTransform>()->GetCanvasRect().size(), Vector2(0.f, 0.f));
}

TEST_F(RectLayout, TheTransformsLocalPositionMovesTheRectLikeTheAnchoredPosition) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* coin = MakePanel("Coin", canvas, {100.f, 100.f}, {50.f, 50.f});
    // The offset adds to the anchored position before half the size comes off: 100 + 20 - 25 = 95
    // and 100 - 30 - 25 = 45.
    coin->transform().localPosition = {20.f, -30.f, 0.f};
    EXPECT_EQ(coin->GetComponent<RectTransform>()->GetCanvasRect(), Rect(95.f, 45.f, 50.f, 50.f));
}

// The scale is pixels per canvas unit, so canvas size times scale gives back the screen. The match
// value picks the axis held to the reference, 0 for width and 1 for height: 2340 / 1920 = 1.21875,
// and 1080 / 1.21875 = 886.154.
struct ScaleCase {
    int screenW, screenH;
    float match;
    float scale;
    Vector2 canvasSize;
};

TEST_F(RectLayout, AScreenSpaceCanvasScalesTheScreenToItsReferenceResolution) {
    const ScaleCase cases[] = {
        {1080, 1920, 0.f, 1.f, {1080.f, 1920.f}},         // the reference screen
        {540, 960, 0.f, 0.5f, {1080.f, 1920.f}},          // same shape, half the pixels
        {1080, 2340, 0.f, 1.f, {1080.f, 2340.f}},         // a taller phone, matched by width
        {1080, 2340, 1.f, 1.21875f, {886.154f, 1920.f}},  // the same, matched by height
    };
    GameObject* o = MakeCanvas("Canvas");
    auto* canvas = o->GetComponent<Canvas>();
    for (const ScaleCase& c : cases) {
        Screen::SetSize(c.screenW, c.screenH);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(Screen::Size()), c.scale, 1e-4f) << c.screenW << "x" << c.screenH;
        EXPECT_NEAR(canvas->SizeFor(Screen::Size()).x, c.canvasSize.x, 1e-2f) << c.screenW << "x" << c.screenH;
        EXPECT_NEAR(canvas->SizeFor(Screen::Size()).y, c.canvasSize.y, 1e-2f) << c.screenW << "x" << c.screenH;
    }
    // Without a usable reference a canvas unit is a pixel.
    canvas->referenceResolution = {0.f, 0.f};
    // A zero reference falls back to a scale of 1, where dividing by it would give infinity.
    EXPECT_EQ(canvas->ScaleFactor(Screen::Size()), 1.f);
}

TEST_F(RectLayout, SafeAreaAnchorsKeepAPanelOutOfTheNotch) {
    // A notched 1080 x 2340 phone whose safe area is (0, 80, 1080, 2180).
    Screen::SetSize(1080, 2340);
    Screen::SetSafeArea({0.f, 80.f, 1080.f, 2180.f});
    const Rect safe = Screen::safeArea();
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* area = GameObject::Create("SafeArea", canvas);
    auto* rt = area->AddComponent<RectTransform>();
    // Anchors are fractions, so pixels are divided by the screen size: the lower edge is 80 / 2340
    // and the upper 2260 / 2340. With no sizeDelta the panel is exactly the anchor box, which
    // leaves 80 units free above and below.
    rt->anchorMin = {safe.x / 1080.f, safe.y / 2340.f};
    rt->anchorMax = {safe.xMax() / 1080.f, safe.yMax() / 2340.f};
    rt->sizeDelta = {0.f, 0.f};
    const Rect laidOut = rt->GetCanvasRect();
    EXPECT_NEAR(laidOut.y, 80.f, 1e-3f);
    EXPECT_NEAR(laidOut.yMax(), 2260.f, 1e-3f);
    EXPECT_NEAR(laidOut.width, 1080.f, 1e-3f);
}

TEST_F(RectLayout, AWorldSpaceCanvasIsItsOwnSizeAroundItsPivot) {
    GameObject* o = MakeCanvas("World");
    o->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    // In world space the canvas takes its size from this RectTransform and not from the screen.
    // Its centred pivot stands at the origin, so the rect starts at (-2, -1). The label's centre
    // counts from that corner, landing at (-1, 0), and its own corner at (-1.5, -0.5).
    auto* rt = o->AddComponent<RectTransform>();
    rt->sizeDelta = {4.f, 2.f};
    GameObject* label = MakePanel("Label", o, {1.f, 1.f}, {1.f, 1.f});
    EXPECT_EQ(o->GetComponent<Canvas>()->SizeFor(Screen::Size()), Vector2(4.f, 2.f));
    EXPECT_EQ(rt->GetCanvasRect(), Rect(-2.f, -1.f, 4.f, 2.f));
    EXPECT_EQ(label->GetComponent<RectTransform>()->GetCanvasRect(), Rect(-1.5f, -0.5f, 1.f, 1.f));
}

}  // namespace
}  // namespace platform::testing
