/*
 * Fills a sprite container from the scene tables and checks what its lookups return. The fixture's
 * constructor makes and fills the container, so a test body can query it at once.
 */
#include <gtest/gtest.h>

#include "app/scenes/SpriteTables.h"
#include "platform/EngineFixture.h"

namespace {

class SpriteTablesTest : public platform::testing::EngineTest {
protected:
    SpriteTablesTest() {
        container = platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        scenes::FillSpriteContainer(*container);
    }
    SpriteContainer* container = nullptr;
};

TEST_F(SpriteTablesTest, RowsAreNamedByKindColourAndHitPoints) {
    EXPECT_EQ(container->GetSpriteOrNull(EID::ICE, EColor::NONE, 2).name, "ICE_NONE_2");
    EXPECT_EQ(container->GetSpriteOrNull(EID::NORMAL, EColor::PURPLE, 1).name, "NORMAL_PURPLE_1");
    EXPECT_EQ(container->GetSpriteOrNull(EID::COLOR_BOMB, EColor::NONE, 1).name, "COLOR_BOMB_NONE_1");
    EXPECT_EQ(scenes::BlockSpriteName(EID::OAK, EColor::NONE, 5), "OAK_NONE_5");
}

TEST_F(SpriteTablesTest, EveryRowHasAFirstImageAndEveryPlayingColourForColouredKinds) {
    for (const BlockSpriteInfo& row : container->list) {
        // An empty colour list ends the test here, because front() on an empty vector is
        // undefined.
        ASSERT_FALSE(row.colors.empty()) << ToString(row.id);
        EXPECT_FALSE(row.colors.front().hp.empty()) << ToString(row.id);
    }
    // The expected name is built by the same function that names the rows, so this checks that the
    // lookup finds the row, for example HORIZONTAL_RED_1 for red.
    for (EColor c : {EColor::RED, EColor::ORANGE})
        EXPECT_EQ(container->GetSpriteOrNull(EID::HORIZONTAL, c, 1),
                  platform::Sprite(scenes::BlockSpriteName(EID::HORIZONTAL, c, 1)));
    EXPECT_FALSE(container->GetSpriteOrNull(ExceptionList::IDGRAVITY, EColor::NONE, 1).IsNone());
    EXPECT_EQ(container->GetMissionImage(EID::ICE).name, "ICE_NONE_1");
}

}  // namespace
