/*
 * Pins enumerators to fixed numbers and checks the lookups by name and by number for EID and
 * EDepth. Known values must survive the trip from number to name and back, and values between or
 * beyond them must be rejected.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/Enums.h"

// Level files store these numbers; a renumbering would silently change every level.
TEST(Enums, NumberingMatchesTheFiles) {
    EXPECT_EQ(static_cast<int>(EID::NONE), -1);
    EXPECT_EQ(static_cast<int>(EID::NORMAL), 0);
    EXPECT_EQ(static_cast<int>(EID::TARGET_RELIC), 27);
    EXPECT_EQ(static_cast<int>(EID::TABLET_FLOOR), 32);
    EXPECT_EQ(static_cast<int>(EID::TIMEBOMB_ICE), 21);
    EXPECT_EQ(static_cast<int>(EID::RELIC_IN_INVISIBLE_BOX), 39);
    EXPECT_EQ(static_cast<int>(EID::CONNECTION), 52);
    EXPECT_EQ(static_cast<int>(EID::FACTION), 56);
    EXPECT_EQ(static_cast<int>(EColor::NONE), 6);
    EXPECT_EQ(static_cast<int>(EDirection::DOWN), 3);
    EXPECT_EQ(static_cast<int>(EDirection::NONE), 8);
    EXPECT_EQ(static_cast<int>(EDepth::TABLET), 100);
    EXPECT_EQ(static_cast<int>(EDepth::TOP), 600);
    EXPECT_EQ(static_cast<int>(EDepth::SPECIAL), 900);
    EXPECT_EQ(static_cast<int>(ETileKind::LADDER), 4);
    EXPECT_EQ(static_cast<int>(EItem::COLOR_BOMB) + static_cast<int>(EItem::NONE), 4352);
    EXPECT_EQ(static_cast<int>(ECombine::RAINBOW_RAINBOW), 11);
    EXPECT_EQ(static_cast<int>(EOneWay::UP_TO_LEFT), 12);
    EXPECT_EQ(static_cast<int>(EUseItem::COLOR), 4);
}

TEST(Enums, EveryEIDFromMinusOneTo56ExceptTheGapIsKnownAndRoundTripsByName) {
    // Starts and ends a few values outside the range, so -3, -2 and 57 to 60 must be refused as
    // well.
    for (int v = -3; v <= 60; ++v) {
        bool expected = v >= -1 && v <= 56 && !(v >= 28 && v <= 31);
        ASSERT_EQ(IsKnownEID(v), expected) << v;
        if (!expected) {
            EXPECT_TRUE(ToString(static_cast<EID>(v)).empty()) << v;
            continue;
        }
        std::string_view name = ToString(static_cast<EID>(v));
        ASSERT_FALSE(name.empty()) << v;
        EXPECT_EQ(ParseEID(name), static_cast<EID>(v)) << name;
    }
}

TEST(Enums, DepthNamesRoundTripAndOnlyTheEightLayersAreKnown) {
    int known = 0;
    // Depths are spread out, with 100, 600 and 900 among them, so the scan tries every number up
    // to 1000. Counting the hits catches a layer that was added or dropped.
    for (int v = 0; v <= 1000; ++v) {
        if (!IsKnownEDepth(v)) continue;
        ++known;
        EXPECT_EQ(ParseEDepth(ToString(static_cast<EDepth>(v))), static_cast<EDepth>(v));
    }
    EXPECT_EQ(known, 8);
}

TEST(Enums, NamesAreMatchedExactly) {
    struct Case {
        const char* name;
        bool isEID;
        bool known;
    };
    // NORMAL is listed for both enums because each parser has its own names. ICE is refused as a
    // depth, and a change of case or a trailing space is enough to miss.
    const Case cases[] = {
        {"TIMEBOMB_ICE", true, true}, {"NORMAL", true, true}, {"X", true, true},           {"normal", true, false},
        {"NORMAL ", true, false},     {"", true, false},      {"EID.NORMAL", true, false}, {"NORMAL", false, true},
        {"OVER_RAIL", false, true},   {"Top", false, false},  {"ICE", false, false},       {"", false, false},
    };
    for (const Case& c : cases) {
        bool found = c.isEID ? ParseEID(c.name).has_value() : ParseEDepth(c.name).has_value();
        EXPECT_EQ(found, c.known) << (c.isEID ? "EID " : "EDepth ") << '"' << c.name << '"';
    }
    // Finding a name does not show which value came back, so one name of each enum is compared
    // with its enumerator.
    EXPECT_EQ(ParseEID("TIMEBOMB_ICE"), EID::TIMEBOMB_ICE);
    EXPECT_EQ(ParseEDepth("NORMAL"), EDepth::NORMAL);
}
