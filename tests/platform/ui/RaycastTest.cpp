// Which UI element the pointer hits, and when a press clicks a control.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

using UiRaycast = UiTest;
using ButtonPress = UiTest;

// One press gesture and the journal it should leave. The interactable flag applies to button A
// only; B can always be clicked.
struct PressCase {
    const char* what;
    Vector2 down, up;
    bool interactable;
    Journal clicks;
};

TEST_F(ButtonPress, ClicksOnlyWhenDownAndUpLandOnTheSameInteractableButton) {
    const Vector2 onA{300.f, 500.f}, alsoOnA{350.f, 520.f}, onB{700.f, 500.f}, nowhere{540.f, 1500.f};
    const PressCase cases[] = {
        {"down and up on A", onA, onA, true, {"A.click"}},
        {"down and up at two points of A", onA, alsoOnA, true, {"A.click"}},
        {"down on A, up on B", onA, onB, true, {}},
        {"down on A, up beside it", onA, nowhere, true, {}},
        {"down beside A, up on it", nowhere, onA, true, {}},
        {"A not interactable", onA, onA, false, {}},
    };
    // Each case builds its own canvas and destroys it again, then runs a frame so that the old
    // buttons are gone before the next press. Otherwise they would lie under the same points and
    // could add clicks.
    for (const PressCase& c : cases) {
        GameObject* canvas = MakeCanvas("Canvas");
        MakeButton("A", canvas, {300.f, 500.f})->interactable = c.interactable;
        MakeButton("B", canvas, {700.f, 500.f});
        Press(c.down, c.up);
        EXPECT_EQ(Take(), c.clicks) << c.what;
        Destroy(canvas);
        runner.RunFrame();
    }
}

TEST_F(ButtonPress, ADragBetweenDownAndUpStillClicks) {
    MakeButton("A", MakeCanvas("Canvas"), {300.f, 500.f});
    // Down, drag and up are all queued before a single frame runs, so the whole gesture must be
    // handled within one frame. The release point is 10 to the right of and 5 above the press,
    // still on the button.
    Input::PointerDown({300.f, 500.f});
    Input::PointerDrag({320.f, 510.f});
    Input::PointerUp({310.f, 505.f});
    runner.RunFrame();
    EXPECT_EQ(Take(), Journal{"A.click"});
}

TEST_F(ButtonPress, APressOnTheButtonsLabelClicksTheButton) {
    Button* button = MakeButton("Play", MakeCanvas("Canvas"), {540.f, 960.f}, {400.f, 150.f});
    GameObject* label = GameObject::Create("Label", &button->gameObject());
    // The text is a graphic of its own on top of the button, so a hit on it has to be passed up to
    // the Button on its parent.
    label->AddComponent<Text>()->text = "PLAY";
    Tap({540.f, 960.f});
    EXPECT_EQ(Take(), Journal{"Play.click"});
}

TEST_F(ButtonPress, AnOpenPopupsBackdropBlocksTheButtonUnderIt) {
    GameObject* canvas = MakeCanvas("Canvas");
    MakeButton("Shop", canvas, {540.f, 960.f});
    // Created after the shop button, so it is a later sibling and its backdrop lies on top. The
    // close button is a child of the popup and therefore lies above the backdrop.
    GameObject* hub = GameObject::Create("PopupManager", canvas);
    GameObject* popup = MakeBackdrop("Popup_Setup", hub);
    MakeButton("Close", popup, {900.f, 1700.f});

    Tap({540.f, 960.f});
    EXPECT_TRUE(Take().empty());
    Tap({900.f, 1700.f});
    EXPECT_EQ(Take(), Journal{"Close.click"});

    // An inactive backdrop no longer catches the pointer, so the same tap reaches the shop button
    // again.
    popup->SetActive(false);
    Tap({540.f, 960.f});
    EXPECT_EQ(Take(), Journal{"Shop.click"});
}

TEST_F(ButtonPress, ClickFromCodeHonoursInteractableButInvokeDoesNot) {
    Button* button = MakeButton("A", MakeCanvas("Canvas"), {300.f, 500.f});
    button->Click();
    button->interactable = false;
    button->Click();
    // Invoke calls the listeners directly, past the check in Click. The two journal entries come
    // from the first Click and this call.
    button->onClick.Invoke();
    button->gameObject().SetActive(false);
    button->interactable = true;
    // Interactable again, but on an inactive object, so Click still does nothing.
    button->Click();
    EXPECT_EQ(Take(), (Journal{"A.click", "A.click"}));
}

TEST_F(UiRaycast, AHigherCanvasSortingOrderIsOnTopWhateverTheHierarchy) {
    // The popup canvas is created first, so creation order alone would put the HUD on top; only
    // the sorting order 10 against 0 decides it.
    GameObject* popups = MakeCanvas("Popups", 10);
    GameObject* hud = MakeCanvas("Hud", 0);
    GameObject* over = MakePanel("Over", popups, {540.f, 960.f}, {300.f, 300.f});
    MakePanel("Under", hud, {540.f, 960.f}, {300.f, 300.f});

    EXPECT_EQ(&EventSystem::Raycast({540.f, 960.f})->gameObject(), over);
    // Takes effect on the very next raycast, without a frame in between.
    hud->GetComponent<Canvas>()->sortingOrder = 11;
    EXPECT_EQ(EventSystem::Raycast({540.f, 960.f})->gameObject().name, "Under");
}

TEST_F(UiRaycast, WithinACanvasLaterSiblingsAndChildrenAreOnTop) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* first = MakePanel("First", canvas, {540.f, 960.f}, {300.f, 300.f});
    GameObject* second = MakePanel("Second", canvas, {540.f, 960.f}, {300.f, 300.f});
    // The position counts from the parent's lower-left corner: (150, 150) is the middle of the 300
    // x 300 panel, so the child is centred on (540, 960) as well.
    MakePanel("FirstsChild", first, {150.f, 150.f}, {50.f, 50.f});

    auto names = [](const std::vector<Graphic*>& hits) {
        std::vector<std::string> out;
        for (Graphic* g : hits) out.push_back(g->gameObject().name);
        return out;
    };
    // RaycastAll lists the topmost hit first. Second beats even the child of First, because a
    // later sibling lies above the whole subtree of an earlier one.
    EXPECT_EQ(names(EventSystem::RaycastAll({540.f, 960.f})),
              (std::vector<std::string>{"Second", "FirstsChild", "First"}));
    // Puts Second beneath First and its child, while the child stays above its own parent.
    second->SetAsFirstSibling();
    EXPECT_EQ(names(EventSystem::RaycastAll({540.f, 960.f})),
              (std::vector<std::string>{"FirstsChild", "First", "Second"}));
    EXPECT_EQ(&EventSystem::Raycast({420.f, 840.f})->gameObject(), first);  // beside the child
}

TEST_F(UiRaycast, ANestedCanvasSortsWithItsParentUnlessItOverridesTheSorting) {
    GameObject* root = MakeCanvas("Root", 5);
    GameObject* inner = MakeCanvas("Inner", 0);
    inner->SetParent(root);
    MakePanel("InnerPanel", inner, {540.f, 960.f}, {300.f, 300.f});
    GameObject* other = MakeCanvas("Other", 3);
    MakePanel("OtherPanel", other, {540.f, 960.f}, {300.f, 300.f});

    // Without an override the inner canvas takes part at its root's order 5, which beats 3; its
    // own 0 is not used.
    EXPECT_EQ(EventSystem::Raycast({540.f, 960.f})->gameObject().name, "InnerPanel");
    inner->GetComponent<Canvas>()->overrideSorting = true;  // now at its own order 0
    EXPECT_EQ(EventSystem::Raycast({540.f, 960.f})->gameObject().name, "OtherPanel");
}

// Each condition is switched off alone and restored before the next, so each false answer has a
// single cause. Keep the pairs together when adding a condition.
TEST_F(UiRaycast, OnlyEnabledTargetsOnActiveObjectsUnderEnabledCanvasesCatchThePointer) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakePanel("Panel", canvas, {540.f, 960.f}, {300.f, 300.f});
    auto* image = panel->GetComponent<Image>();
    const Vector2 at{540.f, 960.f};
    EXPECT_TRUE(EventSystem::IsPointOverUI(at));
    // The panel covers x 390 to 690 and y 810 to 1110, so (100, 100) is well outside.
    EXPECT_FALSE(EventSystem::IsPointOverUI({100.f, 100.f}));

    image->raycastTarget = false;
    EXPECT_FALSE(EventSystem::IsPointOverUI(at));
    image->raycastTarget = true;
    image->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointOverUI(at));
    image->SetEnabled(true);
    canvas->GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_FALSE(EventSystem::IsPointOverUI(at));
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    canvas->SetActive(false);
    EXPECT_FALSE(EventSystem::IsPointOverUI(at));
    canvas->SetActive(true);
    image->color = Color::Clear();  // invisible, still a target
    EXPECT_TRUE(EventSystem::IsPointOverUI(at));
    // A graphic outside every canvas is not UI.
    image->gameObject().SetParent(nullptr);
    EXPECT_FALSE(EventSystem::IsPointOverUI(at));
}

TEST_F(UiRaycast, IsPointerOverUIFollowsThePointer) {
    MakePanel("Panel", MakeCanvas("Canvas"), {540.f, 960.f}, {300.f, 300.f});
    Input::PointerDown({540.f, 960.f});
    runner.RunFrame();
    EXPECT_TRUE(EventSystem::IsPointerOverUI());
    Input::PointerDrag({100.f, 100.f});
    // The answer follows the current pointer position, not the element where the press began.
    runner.RunFrame();
    EXPECT_FALSE(EventSystem::IsPointerOverUI());
}

TEST_F(UiRaycast, ScreenPointsAreScaledIntoTheCanvas) {
    // Half the reference resolution: screen pixel (270, 480) is canvas point (540, 960).
    Screen::SetSize(540, 960);
    MakePanel("Panel", MakeCanvas("Canvas"), {540.f, 960.f}, {100.f, 100.f});
    EXPECT_TRUE(EventSystem::IsPointOverUI({270.f, 480.f}));
    // Scaled by 2, this point is (1080, 1920) on the canvas, far from the panel, which spans 490
    // to 590 in x. It would hit if screen pixels were used unscaled.
    EXPECT_FALSE(EventSystem::IsPointOverUI({540.f, 960.f}));
}

TEST_F(UiRaycast, AWorldSpaceCanvasIsHitThroughTheMainCamera) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->transform().localPosition = {0.f, 0.f, -10.f};
    // The orthographic size is half the view height: 10 units over 1920 pixels gives 192.
    cam->AddComponent<Camera>()->orthographicSize = 5.f;  // 192 pixels per unit
    GameObject* world = MakeCanvas("World");
    world->GetComponent<Canvas>()->renderMode = RenderMode::WorldSpace;
    // Centred on (1, 2), the 2 x 1 canvas covers world x 0 to 2 and y 1.5 to 2.5.
    world->AddComponent<RectTransform>()->sizeDelta = {2.f, 1.f};
    world->transform().localPosition = {1.f, 2.f, 0.f};
    world->AddComponent<Image>();

    // The canvas centre is 1 unit right of and 2 units above the screen centre: 192 and 384
    // pixels. The screen centre itself is world (0, 0), below the canvas.
    EXPECT_TRUE(EventSystem::IsPointOverUI({540.f + 192.f, 960.f + 384.f}));
    EXPECT_FALSE(EventSystem::IsPointOverUI({540.f, 960.f}));
    // Without a camera there is no way into the world.
    Destroy(cam);
    // The camera has to be really gone before the same point is asked for again.
    runner.RunFrame();
    EXPECT_FALSE(EventSystem::IsPointOverUI({540.f + 192.f, 960.f + 384.f}));
}

}  // namespace
}  // namespace platform::testing
