// Pointer presses reaching 2D colliders through the main camera, and the UI standing in front.
#include <gtest/gtest.h>

#include <string>

#include "platform/input/BoxCollider2D.h"
#include "platform/input/Pointer.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

// Notes every pointer call with the world point it was given.
class TouchLog : public Component, public IPointerHandler {
public:
    explicit TouchLog(Journal& journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }

private:
    // World points are rounded to whole units, which hides the small errors of the screen-to-world
    // conversion. It also means that x 1.4 is noted as 1.
    void Note(const char* what, const PointerEventData& e) {
        journal_.push_back(name() + "." + what + "(" +
                           std::to_string(static_cast<int>(std::lround(e.worldPosition.x))) + "," +
                           std::to_string(static_cast<int>(std::lround(e.worldPosition.y))) + ")");
    }
    Journal& journal_;
};

class PointerInput : public UiTest {
protected:
    // The main camera at the origin shows 5 units above and below: 192 pixels per unit, world
    // (0, 0) at the screen's centre.
    PointerInput() {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->transform().localPosition = {0.f, 0.f, -10.f};
        cam->AddComponent<Camera>()->orthographicSize = 5.f;
    }
    // The layer list is global, so the layers set by the overlap test must not stay for the tests
    // after it.
    ~PointerInput() override { SortingLayers::Set({SortingLayers::kDefault}); }

    // The inverse of what the camera does, valid for a 1080 by 1920 screen and the camera set up
    // above. 1920 pixels over 10 units give 192, so world (1, 2) lies at 540 + 192 = 732 and 960 +
    // 384 = 1344, with y growing upwards.
    static Vector2 ScreenOf(float worldX, float worldY) { return {540.f + 192.f * worldX, 960.f + 192.f * worldY}; }

    // The collider makes the block reachable, the sprite's sorting decides which of two
    // overlapping blocks is in front, and the log hears the result.
    GameObject* MakeBlock(const std::string& name, float x, float y, int sortingOrder = 0) {
        GameObject* o = GameObject::Create(name);
        o->transform().localPosition = {x, y, 0.f};
        o->AddComponent<BoxCollider2D>();
        o->AddComponent<SpriteRenderer>()->sortingOrder = sortingOrder;
        o->AddComponent<TouchLog>(journal);
        return o;
    }
};

TEST_F(PointerInput, APressReachesTheColliderUnderItAndKeepsItThroughDragAndUp) {
    MakeBlock("Red", 1.f, 2.f);
    MakeBlock("Blue", 2.f, 2.f);
    Input::PointerDown(ScreenOf(1.f, 2.f));
    runner.RunFrame();
    // Two drags in one frame are both delivered, in order, and not merged into the last one.
    Input::PointerDrag(ScreenOf(1.4f, 2.f));
    Input::PointerDrag(ScreenOf(2.f, 2.f));  // over Blue now: the press still belongs to Red
    runner.RunFrame();
    // Over neither block, yet Red still gets the release with the point where it happened.
    Input::PointerUp(ScreenOf(3.f, 2.f));
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"Red.down(1,2)", "Red.drag(1,2)", "Red.drag(2,2)", "Red.up(3,2)"}));
}

TEST_F(PointerInput, APressOnEmptyGroundReachesNoCollider) {
    MakeBlock("Red", 1.f, 2.f);
    Input::PointerDown(ScreenOf(-2.f, -2.f));
    // Passing over Red is not enough: the press went down on nothing, so its drag and release
    // belong to nobody.
    Input::PointerDrag(ScreenOf(1.f, 2.f));
    Input::PointerUp(ScreenOf(1.f, 2.f));
    runner.RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerInput, TheColliderFollowsItsObjectsScaleAndOffset) {
    GameObject* big = MakeBlock("Big", 0.f, 0.f);
    big->transform().localScale = {3.f, 3.f, 1.f};
    big->GetComponent<BoxCollider2D>()->offset = {0.5f, 0.f};
    auto* c = big->GetComponent<BoxCollider2D>();
    // The offset is scaled along with the box. For a box one unit wide, scale 3 and offset 0.5 put
    // the centre at x 1.5 and the edges at 0 and 3, so 2.9 is inside. Without the offset the box
    // would reach from -1.5 to 1.5 and -1.1 would wrongly hit.
    EXPECT_TRUE(c->OverlapPoint({2.9f, 1.4f, 0.f}));
    EXPECT_FALSE(c->OverlapPoint({-1.1f, 0.f, 0.f}));
    // The box collapses onto the origin, the very point asked about, and must still not count as
    // hit.
    big->transform().localScale = {0.f, 0.f, 1.f};  // a block shrunk to nothing
    EXPECT_FALSE(c->OverlapPoint({0.f, 0.f, 0.f}));
}

struct OverlapCase {
    const char* what;
    const char* lowerLayer;
    int lowerOrder;
    const char* upperLayer;
    int upperOrder;
};

TEST_F(PointerInput, OfOverlappingCollidersTheTopSpriteGetsThePress) {
    // Layers are listed from back to front, so Effect is drawn over Board whatever the orders
    // within them.
    SortingLayers::Set({"Background", "Default", "Board", "Effect"});
    const OverlapCase cases[] = {
        {"higher order, same layer", "Board", 0, "Board", 5},
        {"higher layer beats higher order", "Board", 900, "Effect", 0},
        {"a tie goes to the later collider", "Board", 3, "Board", 3},
    };
    for (const OverlapCase& c : cases) {
        // Lower is made first, so in the tie case Upper is the later collider.
        GameObject* lower = MakeBlock("Lower", 0.f, 0.f);
        GameObject* upper = MakeBlock("Upper", 0.2f, 0.f);
        auto set = [](GameObject* o, const char* layer, int order) {
            auto* r = o->GetComponent<SpriteRenderer>();
            r->sortingLayerName = layer;
            r->sortingOrder = order;
        };
        set(lower, c.lowerLayer, c.lowerOrder);
        set(upper, c.upperLayer, c.upperOrder);
        // x 0.1 lies between the two centres at 0 and 0.2, inside both blocks.
        Input::PointerDown(ScreenOf(0.1f, 0.f));
        Input::PointerUp(ScreenOf(0.1f, 0.f));
        runner.RunFrame();
        EXPECT_EQ(Take(), (Journal{"Upper.down(0,0)", "Upper.up(0,0)"})) << c.what;
        Destroy(lower);
        Destroy(upper);
        // Destroy takes effect at the end of a frame; this one clears both blocks away before the
        // next case makes its own.
        runner.RunFrame();
    }
}

TEST_F(PointerInput, APressThatGoesDownOnTheUIDoesNotReachTheBoard) {
    MakeBlock("Red", 0.f, 0.f);
    GameObject* popup = MakeBackdrop("Popup", MakeCanvas("Canvas"));
    Input::PointerDown(ScreenOf(0.f, 0.f));
    Input::PointerDrag(ScreenOf(0.1f, 0.f));
    Input::PointerUp(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    EXPECT_TRUE(Take().empty());

    // With the popup hidden the same point reaches Red, so it was the popup that held back the
    // first press.
    popup->SetActive(false);
    Input::PointerDown(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{"Red.down(0,0)"});
}

TEST_F(PointerInput, DisabledCollidersAndHandlersHearNothing) {
    GameObject* red = MakeBlock("Red", 0.f, 0.f);
    // Each switch is tried alone: first the collider is off with the handler on, then the other
    // way round.
    red->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Input::PointerDown(ScreenOf(0.f, 0.f));
    Input::PointerUp(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    red->GetComponent<BoxCollider2D>()->SetEnabled(true);
    red->GetComponent<TouchLog>()->SetEnabled(false);
    Input::PointerDown(ScreenOf(0.f, 0.f));
    Input::PointerUp(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    EXPECT_TRUE(Take().empty());
}

TEST_F(PointerInput, ABlockDestroyedDuringItsPressHearsNoMore) {
    GameObject* red = MakeBlock("Red", 0.f, 0.f);
    Input::PointerDown(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    Destroy(red);
    // The block is really gone after this frame, while the pointer is still down. The drag and
    // release that follow must not be sent to the old receiver.
    runner.RunFrame();
    Input::PointerDrag(ScreenOf(0.5f, 0.f));
    Input::PointerUp(ScreenOf(0.5f, 0.f));
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{"Red.down(0,0)"});
}

TEST_F(PointerInput, APressWhoseReleaseWasLostEndsBeforeTheNextOne) {
    MakeBlock("Red", 0.f, 0.f);
    MakeBlock("Blue", 2.f, 0.f);
    Input::PointerDown(ScreenOf(0.f, 0.f));
    // No release came for the first press. Red is sent one at the new position, (2, 0), before
    // Blue hears its press, so downs and ups stay paired.
    Input::PointerDown(ScreenOf(2.f, 0.f));
    runner.RunFrame();
    EXPECT_EQ(Take(), (Journal{"Red.down(0,0)", "Red.up(2,0)", "Blue.down(2,0)"}));
}

TEST_F(PointerInput, WithoutAMainCameraNoColliderIsReached) {
    MakeBlock("Red", 0.f, 0.f);
    Destroy(&Camera::main()->gameObject());
    // Lets the deferred destroy of the camera finish before the press.
    runner.RunFrame();
    Input::PointerDown(ScreenOf(0.f, 0.f));
    Input::PointerUp(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    EXPECT_TRUE(Take().empty());
    // The pointer's screen position is tracked even when no camera can turn it into a world point.
    EXPECT_EQ(Input::mousePosition(), Vector3(540.f, 960.f, 0.f));
}

// Pushes a press of its own while the queue is being delivered.
class Echo : public Component, public IPointerHandler {
public:
    // Runs in the middle of delivery, on the same object whose TouchLog notes the press.
    void OnPointerDown(const PointerEventData& e) override { Input::PointerUp(e.screenPosition); }
};

TEST_F(PointerInput, EventsPushedWhileDeliveringWaitForTheNextFrame) {
    MakeBlock("Red", 0.f, 0.f)->AddComponent<Echo>();
    Input::PointerDown(ScreenOf(0.f, 0.f));
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{"Red.down(0,0)"});
    // The release pushed by Echo is still queued. Delivering it at once would let handlers that
    // answer events with events keep a single frame going without end.
    EXPECT_EQ(engine.input().pendingCount(), 1u);
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{"Red.up(0,0)"});
}

}  // namespace
}  // namespace platform::testing
