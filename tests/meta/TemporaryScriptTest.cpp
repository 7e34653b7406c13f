#include <gtest/gtest.h>

#include "editor/EditorAutoModeControll.h"
#include "meta/TemporaryScript.h"
#include "platform/EngineFixture.h"

namespace {

class TemporaryScriptTest : public platform::testing::EngineTest {
protected:
    ~TemporaryScriptTest() override {
        EditorAutoModeControll::_isAutoMode = false;
        EditorAutoModeControll::TestStageList.clear();
    }
};

// The world map's automatic-play button: its label is hidden until automatic play is on, then
// lists the picked stages in the order picked.
TEST_F(TemporaryScriptTest, TheLabelListsThePickedStagesWhileAutomaticPlayIsOn) {
    EditorAutoModeControll::TestStageList = {3};  // left from an earlier visit: emptied at start
    platform::GameObject* object = platform::GameObject::Create("AutoPlayButton");
    auto* button = object->AddComponent<TemporaryScript>();
    platform::GameObject* label = platform::GameObject::Create("List", object);
    button->text = label->AddComponent<platform::Text>();
    runner.RunFrame();
    EXPECT_TRUE(EditorAutoModeControll::TestStageList.empty());
    EXPECT_EQ(button->text->text, "Auto ");
    EXPECT_FALSE(label->activeSelf());

    button->OnClickAuto();
    EXPECT_TRUE(EditorAutoModeControll::_isAutoMode);
    EXPECT_TRUE(label->activeSelf());
    EditorAutoModeControll::TestStageList = {5, 8, 13};
    runner.RunFrame();
    EXPECT_EQ(button->text->text, "Auto 5, 8, 13");
    EXPECT_EQ(button->Count, 3);

    button->OnClickAuto();
    EXPECT_FALSE(EditorAutoModeControll::_isAutoMode);
    EXPECT_FALSE(label->activeSelf());
}

}  // namespace
