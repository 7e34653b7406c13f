/*
 * Instantiates the registered templates by name and checks which components the resulting objects
 * carry. Registration happens in the fixture's constructor, before a test asks for a template.
 */
#include <gtest/gtest.h>

#include "app/templates/BlockTemplates.h"
#include "board/GameBlock.h"
#include "board/GameTile.h"
#include "engine/NormalBlock.h"
#include "engine/obstacles/ObstacleBlock.h"
#include "platform/EngineFixture.h"

namespace {

class BlockTemplatesTest : public platform::testing::EngineTest {
protected:
    BlockTemplatesTest() { templates::RegisterBlockTemplates(engine); }
};

TEST_F(BlockTemplatesTest, EveryBlockTemplateMakesABlockWithItsRendererTouchAreaAndAnimator) {
    for (const std::string& name : templates::BlockTemplateNames()) {
        platform::GameObject* object = platform::Instantiate(name);
        // The null checks on the object and the block are fatal because the lines after them
        // dereference both.
        ASSERT_NE(object, nullptr) << name;
        auto* block = object->GetComponent<GameBlock>();
        ASSERT_NE(block, nullptr) << name;
        EXPECT_NE(object->GetComponent<platform::SpriteRenderer>(), nullptr) << name;
        EXPECT_NE(block->collider.Get(), nullptr) << name;
        EXPECT_NE(block->animator.Get(), nullptr) << name;
        const bool plain = name == "NormalBlock";
        // Both casts are compared with the name, so a template of the wrong class fails either
        // way: "NormalBlock" must give a NormalBlock and no ObstacleBlock, and the other names the
        // reverse.
        EXPECT_EQ(dynamic_cast<NormalBlock*>(block) != nullptr, plain) << name;
        EXPECT_EQ(dynamic_cast<ObstacleBlock*>(block) != nullptr, !plain) << name;
    }
}

TEST_F(BlockTemplatesTest, TheCellTemplateCarriesItsSpriteAndEightLinePieces) {
    platform::GameObject* object = platform::Instantiate(templates::kGameTileTemplate);
    auto* cell = object->GetComponent<GameTile>();
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->_renderer.Get(), nullptr);
    for (const auto& line : cell->lines) EXPECT_NE(line.Get(), nullptr);
}

}  // namespace
