// Text fields edited through the key queue, toggle groups, and scroll lists of rows under a mask.
#include <gtest/gtest.h>

#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFixture.h"

namespace platform::testing {
namespace {

class TextField : public UiTest {
protected:
    // A field in the middle of the screen with its label, and a plain panel beside it.
    TextField() {
        GameObject* canvas = MakeCanvas("Canvas");
        GameObject* box = MakePanel("MoveCount", canvas, {540.f, 960.f}, {300.f, 80.f});
        field = box->AddComponent<InputField>();
        label = GameObject::Create("Text", box)->AddComponent<Text>();
        field->textComponent = label;
        MakePanel("Elsewhere", canvas, {540.f, 300.f}, {300.f, 80.f});
        field->onValueChanged.AddListener([this](const std::string& t) { journal.push_back("value:" + t); });
        field->onEndEdit.AddListener([this](const std::string& t) { journal.push_back("end:" + t); });
    }
    // Text and keys go in separate frames, so a key acts on the text typed before it. One call
    // makes at most one change notice: sending 12 gives value:12 without a value:1 before it.
    void Send(const std::string& typed) {
        Input::TypeText(typed);
        runner.RunFrame();
    }
    void Send(Key key) {
        Input::KeyDown(key);
        runner.RunFrame();
    }
    InputField* field = nullptr;
    Text* label = nullptr;
};

TEST_F(TextField, AClickStartsEditingAndTypedTextAndKeysEditAtTheCaret) {
    Send("9");  // nothing is being edited: the text goes nowhere
    EXPECT_EQ(field->text, "");
    Tap({540.f, 960.f});
    ASSERT_TRUE(field->isFocused());
    Send("12");
    Send(Key::Left);
    Send("3");
    EXPECT_EQ(field->text, "132");
    EXPECT_EQ(label->text, "13|2") << "the caret shows where the next character goes";
    // Backspace takes the 3 before the caret, leaving 1|2. Home and Delete then remove the 1, and
    // End puts the caret behind the 2 for the next text.
    Send(Key::Backspace);
    Send(Key::Home);
    Send(Key::Delete);
    Send(Key::End);
    Send("é4");
    EXPECT_EQ(field->text, "2é4");
    Send(Key::Left);
    Send(Key::Backspace);  // a two-byte character goes as one
    EXPECT_EQ(field->text, "24");
    Send(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(label->text, "24");
    // Caret moves leave no entry, and neither does the 9 typed before the click.
    EXPECT_EQ(Take(), (Journal{"value:12", "value:132", "value:12", "value:2", "value:2é4", "value:24", "end:24"}));
}

TEST_F(TextField, ANumberFieldTakesDigitsAndOneLeadingMinusWithinItsLimit) {
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    Tap({540.f, 960.f});
    // Characters are judged one by one, so a bad one does not reject the rest: a and x drop out,
    // the first minus stands at the start and stays, the second follows a digit and goes.
    Send("a-4x-5");
    EXPECT_EQ(field->text, "-45");
    Send(Key::Home);
    Send("7");  // nothing before the sign
    Send(Key::End);
    // The minus counts towards the limit: -45 has room for the 6, and the 7 and 8 are dropped.
    Send("678");
    EXPECT_EQ(field->text, "-456") << "four characters at most";
}

TEST_F(TextField, APressElsewhereFinishesTheEditAndTheBackKeyCancelsIt) {
    // Setting the start text silently keeps the journal empty. The 5 then lands behind it, as the
    // caret stands at the end after the click.
    field->SetTextWithoutNotify("30");
    Tap({540.f, 960.f});
    Send("5");
    Tap({540.f, 300.f});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(Take(), (Journal{"value:305", "end:305"}));

    Tap({540.f, 960.f});
    // This edit began with 305, so that is what cancelling restores, not the 30 reported last.
    // Putting it back is itself a change and is reported as one.
    Send(Key::Backspace);
    Input::PressBackKey();
    runner.RunFrame();
    EXPECT_FALSE(Input::GetBackKeyDown()) << "the back key went to the field, not to the scene";
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(field->text, "305");
    EXPECT_EQ(Take(), (Journal{"value:30", "value:305"})) << "put back, and no end of edit";

    Input::PressBackKey();
    runner.RunFrame();
    EXPECT_TRUE(Input::GetBackKeyDown()) << "with no field being edited the back key is the scene's again";
}

TEST_F(TextField, AFieldThatIsSwitchedOffFinishesItsEdit) {
    Tap({540.f, 960.f});
    Send("8");
    // No frame runs before the journal is read, so the edit has to finish inside SetActive itself.
    field->gameObject().SetActive(false);
    EXPECT_EQ(Take(), (Journal{"value:8", "end:8"}));
    Send("9");
    EXPECT_EQ(field->text, "8");
}

class Toggles : public UiTest {
protected:
    // Three toggles side by side, each with a check mark, in one group.
    Toggles() {
        GameObject* canvas = MakeCanvas("Canvas");
        group = canvas->AddComponent<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            GameObject* box =
                MakePanel("Toggle" + std::to_string(i), canvas, {200.f + 300.f * i, 960.f}, {200.f, 200.f});
            Toggle* t = box->AddComponent<Toggle>();
            t->graphic = MakePanel("Check", box, {0.f, 0.f}, {50.f, 50.f})->GetComponent<Image>();
            // The state is set before joining the group because a new toggle starts on, and one
            // that joins while on switches the others off. As this is silent and comes before the
            // listener is added, the setup leaves the journal empty.
            t->SetIsOnWithoutNotify(i == 0);
            t->SetGroup(group);
            t->onValueChanged.AddListener(
                [this, i](bool on) { journal.push_back(std::to_string(i) + (on ? "+" : "-")); });
            toggles.push_back(t);
        }
    }
    std::vector<bool> States() const {
        std::vector<bool> on;
        for (const Toggle* t : toggles) on.push_back(t->isOn());
        return on;
    }
    ToggleGroup* group = nullptr;
    std::vector<Toggle*> toggles;
};

TEST_F(Toggles, SwitchingOneOnSwitchesTheOthersOffAndTheLastOneOnStaysOn) {
    Tap({500.f, 960.f});
    EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Take(), (Journal{"0-", "1+"})) << "the others are off before the new one is heard";
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(toggles[1]->graphic->enabled());

    Tap({500.f, 960.f});
    EXPECT_TRUE(toggles[1]->isOn()) << "a group needs one toggle on";
    EXPECT_TRUE(Take().empty());

    toggles[2]->SetIsOn(true);  // from code, the same rule
    EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
    // With the rule lifted, a tap on toggle 2, which is already on, switches it off and leaves the
    // group with none. The 1- and 2+ entries below come from the SetIsOn call above.
    group->allowSwitchOff = true;
    Tap({800.f, 960.f});
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_EQ(Take(), (Journal{"1-", "2+", "2-"}));
}

TEST_F(Toggles, AToggleThatJoinsWhileOnSwitchesTheGroupsOthersOffAndADestroyedOneLeaves) {
    GameObject* box = MakePanel("Late", &group->gameObject(), {540.f, 300.f}, {200.f, 200.f});
    Toggle* late = box->AddComponent<Toggle>();  // on by default
    late->SetGroup(group);
    EXPECT_EQ(States(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(group->ActiveToggles(), std::vector<Toggle*>{late});
    // The frame lets the destruction take effect. The group picks no replacement, so none of the
    // three remaining toggles is on afterwards.
    Destroy(box);
    runner.RunFrame();
    EXPECT_EQ(group->toggles().size(), 3u);
    EXPECT_TRUE(group->ActiveToggles().empty());
}

class ScrollList : public UiTest {
protected:
    // A 400-high masked viewport at the bottom-left holding ten 100-high rows, 10 apart, that
    // each click.
    ScrollList() {
        GameObject* view = MakePanel("Missions", MakeCanvas("Canvas"), {200.f, 200.f}, {400.f, 400.f});
        view->AddComponent<RectMask2D>();
        scroll = view->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Clamped;
        scroll->inertia = false;
        GameObject* contentObject = GameObject::Create("Content", view);
        content = contentObject->AddComponent<RectTransform>();
        content->anchorMin = {0.f, 1.f};
        content->anchorMax = {1.f, 1.f};
        content->pivot = {0.5f, 1.f};
        // The height starts at 0, and the layout group sets it from the rows during the frame run
        // below: 10 x 100 + 9 x 10 = 1090. With pivot and anchors on the top edge, the content
        // grows downwards.
        content->sizeDelta = {0.f, 0.f};
        list = contentObject->AddComponent<VerticalLayoutGroup>();
        list->spacing = 10.f;
        scroll->content = content;
        // The width of 50 gives way to the list's own width of 400; the height of 100 is kept.
        for (int i = 0; i < 10; ++i) MakeButton("Row" + std::to_string(i), contentObject, {0.f, 0.f}, {50.f, 100.f});
        runner.RunFrame();
    }
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    VerticalLayoutGroup* list = nullptr;
};

TEST_F(ScrollList, RowsStackFromTheTopAndOnlyThoseInsideTheViewportTakeThePointer) {
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 1090.f);
    const Rect first = content->gameObject().GetChild(0)->GetComponent<RectTransform>()->GetCanvasRect();
    EXPECT_EQ(first, Rect(0.f, 300.f, 400.f, 100.f)) << "as wide as the list, at its top";
    Tap({200.f, 350.f});
    // Row 3 spans 330 to 430 from the top, which is y 70 down to -30, and the mask cuts it at 0. A
    // tap at 30 therefore hits and one at -20 does not, though the row's rect reaches that far.
    Tap({200.f, 30.f});   // the visible top of row 3 (rows 0 to 2 take 330 units)
    Tap({200.f, -20.f});  // the part of row 3 below the viewport
    Tap({200.f, -100.f});
    EXPECT_EQ(Take(), (Journal{"Row0.click", "Row3.click"})) << "row 4 and the rest lie below the viewport";
}

TEST_F(ScrollList, TheWheelBringsLaterRowsIntoTheViewportAndAHiddenRowLeavesNoGap) {
    // The travel is 1090 - 400 = 690 and six notches cover it, so the list stands at its lower
    // end. A tap at 350 is 50 below the viewport's top, hence 740 into the list, within row 6.
    Input::Wheel({200.f, 200.f}, -6.f);  // towards the player: down the list
    runner.RunFrame();
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.f);
    Tap({200.f, 350.f});  // the top of the viewport now shows row 6 (660..760 from the list's top)
    EXPECT_EQ(Take(), (Journal{"Row6.click"}));

    // A hidden row gives up its spacing as well as its height: 9 x 100 + 8 x 10 = 980.
    content->gameObject().GetChild(0)->SetActive(false);
    runner.RunFrame();
    EXPECT_FLOAT_EQ(content->sizeDelta.y, 980.f);
}

TEST_F(ScrollList, AListShorterThanItsViewportRestsAtItsTop) {
    scroll->movementType = ScrollRect::MovementType::Elastic;
    // Three rows remain, 3 x 100 + 2 x 10 = 320 units against a viewport of 400. The sixty frames
    // give the elastic movement time to settle before the position is read.
    for (int i = 3; i < 10; ++i) content->gameObject().GetChild(static_cast<std::size_t>(i))->SetActive(false);
    for (int frame = 0; frame < 60; ++frame) runner.RunFrame();
    const Rect first = content->gameObject().GetChild(0)->GetComponent<RectTransform>()->GetCanvasRect();
    EXPECT_FLOAT_EQ(first.yMax(), 400.f) << "the first row at the viewport's top, not its bottom";
}

}  // namespace
}  // namespace platform::testing
