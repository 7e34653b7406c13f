// The big objects' looks and templates: the kinds and their pieces tell apart, a tablet shows
// through where its floor has gone, and every part's damage clip is answered on its object (the
// cascade waits for it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/PictureDifference.h"
#include "app/SpritePainter.h"
#include "app/templates/BigObjectTemplates.h"
#include "engine/objects/BigObject.h"
#include "platform/EngineFixture.h"
#include "platform/animation/AnimationCheck.h"

namespace {

using painttest::Difference;
using platform::Picture;

Picture Paint(const std::string& name, int w = 64, int h = 64) {
    return art::PaintGameSprite(platform::Sprite(name), w, h);
}

// Paints each name once, then compares every pair once: six names make 15 pairs. A difference of
// 0.05 or less fails, and the message names both sprites, so a failure points at the pair and the
// other pairs are still checked.
void ExpectAllDiffer(const std::vector<std::string>& names) {
    std::vector<Picture> pictures;
    for (const std::string& name : names) pictures.push_back(Paint(name));
    for (std::size_t i = 0; i < names.size(); ++i)
        for (std::size_t j = i + 1; j < names.size(); ++j)
            EXPECT_GT(Difference(pictures[i], pictures[j]), 0.05f) << names[i] << " and " << names[j] << " look alike";
}

TEST(BigObjectPainterTest, BodiesPiecesAndTabletsEachHaveALookOfTheirOwn) {
    ExpectAllDiffer({"BIG_SIDE_NONE_1", "BIG_SIDE_COLOR_NONE_1", "BIG_SIDE_DIRECTION_NONE_1", "BIG_SIDE_PART",
                     "TABLET_0", "TABLET_FLOOR_NONE_1"});
    // The names come from the templates' own list, so a sprite added there is compared here
    // without a change to this test.
    std::vector<std::string> gems;
    for (const platform::Sprite& sprite : templates::BigSideColorPartSprites()) gems.push_back(sprite.name);
    ExpectAllDiffer(gems);
    ExpectAllDiffer({"TABLET_0", "TABLET_1", "TABLET_2", "TABLET_3", "TABLET_4", "TABLET_FLOOR_NONE_1"});
}

class BigObjectTemplatesTest : public platform::testing::EngineTest {};

TEST_F(BigObjectTemplatesTest, EveryPartsDamageClipIsAnsweredAndTheTemplatesHoldTheirParts) {
    // Instantiate below finds the templates by name, so they have to be registered with the
    // fixture's engine first.
    templates::RegisterBigObjectTemplates(engine);
    struct Expect {
        const char* name;
        // Expected number of entries in subParts; Tablet22 has none.
        std::size_t parts;
    };
    for (const Expect& e : {Expect{"BigSideObj", 4}, Expect{"BigSideColorObj", 5}, Expect{"BigSideDirectionObj", 8},
                            Expect{"Tablet22", 0}}) {
        platform::GameObject* object = engine.Instantiate(e.name);
        ASSERT_NE(object, nullptr) << e.name;
        // Each missing handler is its own non-fatal failure, so one run lists them all for every
        // template.
        for (const auto& missing : platform::FindMissingAnimationHandlers(*object)) ADD_FAILURE() << missing.Describe();
        const BigObject* big = object->GetComponent<BigObject>();
        ASSERT_NE(big, nullptr) << e.name;
        EXPECT_EQ(big->subParts.size(), e.parts) << e.name;
    }
    // Every cell of the direction object has one piece for each outer side.
    const auto* direction = engine.Instantiate("BigSideDirectionObj")->GetComponent<BigObject>();
    // Anything other than UP, DOWN or LEFT reads as RIGHT.
    auto name = [](EDirection d) {
        return d == EDirection::UP ? "UP" : d == EDirection::DOWN ? "DOWN" : d == EDirection::LEFT ? "LEFT" : "RIGHT";
    };
    // Each piece reads as its Matrix x and y followed by its side, such as "10 LEFT" for x 1, y 0.
    // The expected sides show that x counts from right to left and y from bottom to top.
    std::vector<std::string> pieces;
    for (const auto& part : direction->subParts)
        pieces.push_back(std::to_string(part->Matrix.x) + std::to_string(part->Matrix.y) + " " + name(part->Direction));
    // Four cells with two outer sides each give the 8 parts counted above. The vectors are
    // compared in order, so reordering the template's parts fails here too.
    EXPECT_EQ(pieces, (std::vector<std::string>{"00 RIGHT", "00 DOWN", "10 LEFT", "10 DOWN", "01 RIGHT", "01 UP",
                                                 "11 LEFT", "11 UP"}));
}

}  // namespace
