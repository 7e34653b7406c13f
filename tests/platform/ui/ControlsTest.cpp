// Images, toggles, input fields, scroll views and the listeners of control events.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

using UiControls = UiTest;

TEST_F(UiControls, FillAmountIsKeptWithinZeroAndOne) {
    // NaN is listed because it fails every comparison, so a plain min/max clamp can let it
    // through; it has to come out as 0.
    const struct {
        float given, kept;
    } cases[] = {{0.35f, 0.35f}, {0.f, 0.f}, {1.f, 1.f}, {-0.2f, 0.f}, {1.7f, 1.f}, {std::nanf(""), 0.f}};
    auto* bar = GameObject::Create("ScoreBar")->AddComponent<Image>();
    // A new image starts completely filled.
    EXPECT_EQ(bar->fillAmount(), 1.f);
    for (const auto& c : cases) {
        bar->SetFillAmount(c.given);
        EXPECT_EQ(bar->fillAmount(), c.kept) << c.given;
    }
}

TEST_F(UiControls, ATogglePressedByThePointerFlipsAndTellsItsListeners) {
    auto* toggle = MakePanel("Sound", MakeCanvas("Canvas"), {540.f, 960.f}, {100.f, 100.f})->AddComponent<Toggle>();
    toggle->onValueChanged.AddListener([this](bool on) { journal.push_back(on ? "on" : "off"); });
    // A new toggle is on, so the first tap reports off and the second puts it back on.
    Tap({540.f, 960.f});
    Tap({540.f, 960.f});
    EXPECT_EQ(Take(), (Journal{"off", "on"}));

    toggle->SetIsOn(true);  // no change, no call
    // Changes the state silently; the final empty journal covers this call, the SetIsOn above and
    // the tap on the disabled toggle.
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(toggle->isOn());
    toggle->interactable = false;
    Tap({540.f, 960.f});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_TRUE(Take().empty());
}

TEST_F(UiControls, AnInputFieldHandsTheSubmittedTextToOnEndEdit) {
    auto* field = MakePanel("Stage", MakeCanvas("Canvas"), {540.f, 960.f}, {300.f, 80.f})->AddComponent<InputField>();
    field->onEndEdit.AddListener([this](const std::string& text) { journal.push_back("end:" + text); });
    field->SubmitText("42");
    EXPECT_EQ(field->text, "42");
    field->interactable = false;
    // A field that is not interactable ignores the submission completely: the text stays at 42 and
    // the listener is not called, which leaves one journal entry.
    field->SubmitText("7");
    EXPECT_EQ(field->text, "42");
    EXPECT_EQ(Take(), Journal{"end:42"});
}

TEST_F(UiControls, AListenerWithAnOwnerIsDroppedOnceTheOwnerIsDestroyed) {
    Button* button = MakeButton("Close", MakeCanvas("Canvas"), {540.f, 960.f});
    GameObject* popup = GameObject::Create("Popup");
    auto* host = popup->AddComponent<Host>();
    // The owner is passed separately from the callback, whose lambda captures only the test. The
    // event therefore has to watch the owner itself to know when to drop the listener.
    button->onClick.AddListener(host, [this] { journal.push_back("popup heard"); });
    const int token = button->onClick.AddListener([this] { journal.push_back("removed"); });
    button->onClick.RemoveListener(token);

    button->Click();
    Destroy(popup);
    // Lets the destruction take effect before the second click.
    runner.RunFrame();
    button->Click();
    EXPECT_EQ(Take(), (Journal{"Close.click", "popup heard", "Close.click"}));
    // The listener left is the one from MakeButton that writes Close.click; the owned and the
    // removed ones no longer count.
    EXPECT_EQ(button->onClick.listenerCount(), 1u);
}

TEST_F(UiControls, AListenerAddedDuringAClickFirstRunsOnTheNextClick) {
    Button* button = MakeButton("A", MakeCanvas("Canvas"), {540.f, 960.f});
    // Adds to the listener list while that list is being called. Each click adds one more, so the
    // second click runs the first late listener and adds another that would wait for a third
    // click.
    button->onClick.AddListener([this, button] { button->onClick.AddListener([this] { journal.push_back("late"); }); });
    button->Click();
    EXPECT_EQ(Take(), Journal{"A.click"});
    button->Click();
    EXPECT_EQ(Take(), (Journal{"A.click", "late"}));
}

class ScrollView : public UiTest {
protected:
    // A 400-high viewport at the bottom-left corner showing a 1000 x 1000 content.
    ScrollView() {
        GameObject* view = MakePanel("Scroll View", MakeCanvas("Canvas"), {200.f, 200.f}, {400.f, 400.f});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* contentObject = GameObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        // With both anchors on one point, sizeDelta is the full size. The content starts centred
        // on the viewport, from -300 to 700 on each axis, which is a normalized position of 0.5.
        content->anchorMin = content->anchorMax = {0.5f, 0.5f};
        content->sizeDelta = {1000.f, 1000.f};
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vector2 p) { seen.push_back(p); });
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    // Every position reported by onValueChanged, in order, so tests can check both the values and
    // that nothing was reported.
    std::vector<Vector2> seen;
};

TEST_F(ScrollView, TheNormalizedPositionPutsTheContentsEndsAtTheViewportsEnds) {
    scroll->horizontal = false;
    scroll->SetVerticalNormalizedPosition(0.f);
    EXPECT_FLOAT_EQ(content->GetCanvasRect().yMin(), 0.f);  // bottom end shown
    scroll->SetVerticalNormalizedPosition(1.f);
    EXPECT_FLOAT_EQ(content->GetCanvasRect().yMax(), 400.f);  // top end shown
    // The content is 1000 - 400 = 600 longer than the viewport. A quarter of that lies below the
    // lower edge: 0.25 * 600 = 150, so yMin is -150.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(content->GetCanvasRect().yMin(), -150.f);
    // The horizontal axis does not scroll: the content keeps its centre there.
    EXPECT_FLOAT_EQ(content->GetCanvasRect().center().x, 200.f);
    // Each of the three calls moved the content, the first one from the centred start, so each was
    // reported once.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_FLOAT_EQ(seen.back().y, 0.25f);
}

TEST_F(ScrollView, APositionBeyondTheEndsIsKeptAtTheEnds) {
    // Each axis is limited separately: -1 becomes 0 and 3 becomes 1.
    scroll->SetNormalizedPosition({-1.f, 3.f});
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.f);
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.f);
    seen.clear();
    scroll->SetNormalizedPosition({0.f, 1.f});  // already there: nothing moves, nobody is told
    EXPECT_TRUE(seen.empty());
}

TEST_F(ScrollView, ContentNoLargerThanTheViewportDoesNotScroll) {
    // At 300 against 400 there is nothing to scroll: the requested (1, 1) is ignored, the content
    // stays put and the position reads as (0, 0).
    content->sizeDelta = {300.f, 300.f};
    const Rect before = content->GetCanvasRect();
    scroll->SetNormalizedPosition({1.f, 1.f});
    EXPECT_EQ(content->GetCanvasRect(), before);
    EXPECT_EQ(scroll->normalizedPosition(), Vector2(0.f, 0.f));
    scroll->content = nullptr;
    scroll->SetNormalizedPosition({1.f, 1.f});  // no content: nothing to do
    // Covers both calls, the one with small content and the one with none.
    EXPECT_TRUE(seen.empty());
}

}  // namespace
}  // namespace platform::testing
