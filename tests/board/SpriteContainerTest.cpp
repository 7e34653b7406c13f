/*
 * Looks up block pictures in a small hand-made SpriteContainer and checks which image is chosen
 * when colour or hit points do not match. The fixture fills one list keyed by EID and a second one
 * keyed by ExceptionList, and the type of the key picks the list. Mission icons are tried first in
 * their own list and fall back to the block pictures. The last test turns to SpecialTileItemList
 * and checks that callers get their own copy of a row.
 */
#include <gtest/gtest.h>

#include "board/SpecialTileItemList.h"
#include "board/SpriteContainer.h"
#include "platform/EngineFixture.h"

namespace {

using platform::Sprite;

// The position of a name in the list is its hit points minus one: with ice1, ice2, ice3 a block
// with 2 hit points shows index 1, ice2.
HpColorMatrix Row(EColor color, std::vector<std::string> names) {
    HpColorMatrix row;
    row.color = color;
    for (auto& n : names) row.hp.emplace_back(n);
    return row;
}

class SpriteContainerTest : public platform::testing::EngineTest {
protected:
    SpriteContainerTest() {
        container = platform::GameObject::Create(SpriteContainer::kObjectName)->AddComponent<SpriteContainer>();
        container->list.push_back({EID::ICE, {Row(EColor::NONE, {"ice1", "ice2", "ice3"})}});
        container->list.push_back(
            {EID::BOX_COLOR, {Row(EColor::RED, {"boxR"}), Row(EColor::BLUE, {"boxB1", "boxB2"})}});
        // A second row for the same id separates the two lookups: GetSpriteOrNull stops at the
        // first row, while GetCountOfContainer gathers from both.
        container->list.push_back({EID::BOX_COLOR, {Row(EColor::GREEN, {"boxG"})}});
        container->exceptions.push_back({ExceptionList::IDGRAVITY, {Row(EColor::NONE, {"up", "down"})}});
    }
    SpriteContainer* container = nullptr;
};

struct LookupCase {
    EID id;
    EColor color;
    int hp;
    const char* expected;  // "" for none
};

TEST_F(SpriteContainerTest, PicksByColourAndHitPointsAndFallsBackToTheFirstImage) {
    // A miss in either colour or hit points drops to the first image of the id's first row. GREEN
    // exists only in the second BOX_COLOR row, so it is a miss and gives boxR.
    const LookupCase cases[] = {
        {EID::ICE, EColor::NONE, 2, "ice2"},  // the second image
        {EID::ICE, EColor::NONE, 4, "ice1"},  // more hit points than images
        {EID::ICE, EColor::RED, 1, "ice1"},   // a colour the row lacks
        {EID::ICE, EColor::NONE, 0, "ice1"},  // no hit points
        {EID::ICE, EColor::NONE, -3, "ice1"},
        {EID::BOX_COLOR, EColor::BLUE, 2, "boxB2"},
        {EID::BOX_COLOR, EColor::GREEN, 1, "boxR"},  // only the first row of an id is looked at
        {EID::OAK, EColor::NONE, 1, ""},             // a kind without a row
    };
    for (const LookupCase& c : cases)
        EXPECT_EQ(container->GetSpriteOrNull(c.id, c.color, c.hp).name, c.expected)
            << static_cast<int>(c.id) << "/" << static_cast<int>(c.color) << "/" << c.hp;
}

TEST_F(SpriteContainerTest, ExceptionRowsFollowTheSameRule) {
    EXPECT_EQ(container->GetSpriteOrNull(ExceptionList::IDGRAVITY, EColor::NONE, 2).name, "down");
    // The missing colour gives "up" although 2 hit points would pick "down": the fallback does not
    // carry the hit points over to another colour's row.
    EXPECT_EQ(container->GetSpriteOrNull(ExceptionList::IDGRAVITY, EColor::RED, 2).name, "up");
    EXPECT_TRUE(container->GetSpriteOrNull(ExceptionList::IDTILE, EColor::NONE, 1).IsNone());
}

TEST_F(SpriteContainerTest, CountOfContainerConcatenatesTheColourRowsOfEveryRowOfTheId) {
    std::vector<HpColorMatrix> rows = container->GetCountOfContainer(EID::BOX_COLOR);
    // Two colour rows from the first entry and one from the second make three, in the order of the
    // list.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].color, EColor::RED);
    EXPECT_EQ(rows[1].color, EColor::BLUE);
    EXPECT_EQ(rows[2].color, EColor::GREEN);
    EXPECT_TRUE(container->GetCountOfContainer(EID::OAK).empty());
    EXPECT_EQ(container->GetCountOfContainer(ExceptionList::IDGRAVITY).size(), 1u);
}

TEST_F(SpriteContainerTest, TheLastMissionIconWinsAndAnEmptyOneFallsBackToTheRedImage) {
    // The last BOX_COLOR icon is empty, and the search does not go back to the earlier boxIcon but
    // on to the RED block image.
    container->MissionImages = {{EID::ICE, Sprite("iceIconA")},
                                {EID::ICE, Sprite("iceIconB")},
                                {EID::BOX_COLOR, Sprite("boxIcon")},
                                {EID::BOX_COLOR, Sprite()}};
    EXPECT_EQ(container->GetMissionImage(EID::ICE).name, "iceIconB");
    EXPECT_EQ(container->GetMissionImage(EID::BOX_COLOR).name, "boxR");
    // JAIL has neither a mission icon nor a red row, so the lookup ends at its first image.
    container->list.push_back({EID::JAIL, {Row(EColor::NONE, {"jail"})}});
    EXPECT_EQ(container->GetMissionImage(EID::JAIL).name, "jail");
}

TEST_F(SpriteContainerTest, IsFoundByItsObjectName) {
    EXPECT_EQ(SpriteContainer::Find(), container);
    container->gameObject().name = "Other";
    EXPECT_EQ(SpriteContainer::Find(), nullptr);
}

TEST_F(SpriteContainerTest, SpecialItemsAreACopyAndAValuePastTheEndGivesNone) {
    auto* table = platform::GameObject::Create("SpecialTileItemList")->AddComponent<SpecialTileItemList>();
    SpecialItemList row;
    row.specialItemStatuses.push_back({BlockInfo(EID::COLOR_BOMB, EColor::NONE, 1, 0), 30});
    table->specialItemLists = {row, row};

    // The table has two rows, so 0 and 1 are valid and 2 is the first index past the end.
    EXPECT_EQ(table->GetSpecialItems(2), nullptr);
    EXPECT_EQ(table->GetSpecialItems(-1), nullptr);
    auto items = table->GetSpecialItems(1);
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->size(), 1u);
    (*items)[0].persent = 99;
    // The returned list has been altered and is now emptied; the table's row must still hold its
    // one entry with 30.
    items->clear();
    ASSERT_EQ(table->specialItemLists[1].specialItemStatuses.size(), 1u);
    EXPECT_EQ(table->specialItemLists[1].specialItemStatuses[0].persent, 30);
}

}  // namespace
