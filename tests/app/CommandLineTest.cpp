/*
 * Feeds argument lists to ParseCommandLine and checks the fields of the CommandLine it returns. A
 * bad list is reported through the error text, which stays empty on success, so most tests check
 * error before the values. The tables of bad input look only for a part of the message, the option
 * or the quoted value, which leaves the rest of the wording free. Limits are tested from both
 * sides where it matters, with the last value taken in one test and the first one refused in
 * another.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/CommandLine.h"

TEST(CommandLineTest, HeadlessRunTakesFramesAndSeed) {
    CommandLine cl = ParseCommandLine({"--headless", "--frames", "25", "--seed", "4294967295"});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_TRUE(cl.headless);
    EXPECT_EQ(cl.frames, 25);
    // The largest 32-bit value; one more is refused in the table of bad arguments below.
    EXPECT_EQ(cl.seed, 4294967295u);
}

TEST(CommandLineTest, NoArgumentsMeansNeitherHeadlessNorHelp) {
    CommandLine cl = ParseCommandLine({});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_FALSE(cl.headless);
    EXPECT_FALSE(cl.help);
    // A seed that was not given stays empty instead of 0, because 0 is a seed a player may ask
    // for.
    EXPECT_FALSE(cl.seed.has_value());
}

TEST(CommandLineTest, HelpIsRecognisedInBothSpellings) {
    EXPECT_TRUE(ParseCommandLine({"--help"}).help);
    EXPECT_TRUE(ParseCommandLine({"-h"}).help);
}

TEST(CommandLineTest, BadArgumentsGiveAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        // Text the error must contain: the value in quotes when it is bad, or the option's name
        // when its value is missing.
        const char* mentions;
    };
    // Besides plain words, the numbers cover zero, a minus sign, trailing letters ("12x"), a value
    // too large for a 32-bit int, and 4294967296, one past the largest seed.
    const Case cases[] = {
        {{"--bogus"}, "'--bogus'"},
        {{"--headless", "--frames"}, "--frames"},
        {{"--frames", "ten"}, "'ten'"},
        {{"--frames", "0"}, "'0'"},
        {{"--frames", "-5"}, "'-5'"},
        {{"--frames", "12x"}, "'12x'"},
        {{"--frames", "99999999999"}, "'99999999999'"},
        {{"--seed", "-1"}, "'-1'"},
        {{"--seed", "4294967296"}, "'4294967296'"},
        {{"--seed"}, "--seed"},
    };
    for (const Case& c : cases) {
        CommandLine cl = ParseCommandLine(c.args);
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << c.args.front() << ": " << cl.error;
    }
}

TEST(CommandLineTest, UntilSettledIsOffUnlessAsked) {
    EXPECT_FALSE(ParseCommandLine({"--headless"}).untilSettled);
    // The frame count is kept beside the flag; asking for one doesn't drop the other.
    CommandLine cl = ParseCommandLine({"--headless", "--until-settled", "--frames", "300"});
    EXPECT_TRUE(cl.error.empty());
    EXPECT_TRUE(cl.untilSettled);
    EXPECT_EQ(cl.frames, 300);
}

TEST(CommandLineTest, AutomaticPlayIsOffUnlessAskedAndGoesWithEveryRun) {
    EXPECT_FALSE(ParseCommandLine({"--headless"}).autoplay);
    // The three runs are headless, screenshot and the plain window; automatic play must combine
    // with each without an error.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--headless", "--autoplay"},
                                                 {"--screenshot", "out.png", "--autoplay"},
                                                 {"--autoplay"}}) {
        const CommandLine cl = ParseCommandLine(args);
        EXPECT_TRUE(cl.error.empty()) << cl.error;
        EXPECT_TRUE(cl.autoplay);
    }
}

TEST(CommandLineTest, StageAndScreenshotAreTakenWhenGiven) {
    CommandLine none = ParseCommandLine({});
    EXPECT_FALSE(none.stage.has_value());
    EXPECT_TRUE(none.screenshot.empty());
    // 2900 is the highest stage taken, as 2901 is refused below. The ending .PNG shows that its
    // case doesn't matter, while the path is kept as typed.
    CommandLine cl = ParseCommandLine({"--stage", "2900", "--screenshot", "out/Shot.PNG", "--frames", "30"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.stage, 2900);
    EXPECT_EQ(cl.screenshot, "out/Shot.PNG");
    EXPECT_EQ(cl.frames, 30);
    EXPECT_EQ(ParseCommandLine({"--headless", "--stage", "1"}).stage, 1);
}

TEST(CommandLineTest, BadStagesScreenshotsAndCombinationsGiveAMessage) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The first rows are bad values, with ".png" refused for having no name before the ending. The
    // last two are options that are fine alone but not in that combination: a screenshot with
    // --headless, and --until-settled without it.
    const Case cases[] = {
        {{"--stage", "0"}, "'0'"},
        {{"--stage", "2901"}, "'2901'"},
        {{"--stage", "one"}, "'one'"},
        {{"--stage"}, "--stage"},
        {{"--screenshot"}, "--screenshot"},
        {{"--screenshot", "shot.jpg"}, "'shot.jpg'"},
        {{"--screenshot", ".png"}, "'.png'"},
        {{"--headless", "--screenshot", "a.png"}, "--headless"},
        {{"--until-settled"}, "--headless"},
    };
    for (const Case& c : cases) {
        CommandLine cl = ParseCommandLine(c.args);
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << c.args.front() << ": " << cl.error;
    }
}

TEST(CommandLineTest, UsageNamesTheWindowOptions) {
    for (const char* option : {"--stage", "--screenshot", "--headless", "--frames"})
        EXPECT_NE(UsageText().find(option), std::string::npos) << option;
}

TEST(CommandLineTest, AGivenSeedIsTheGamesSeedAndWithoutOneEachGameDrawsItsOwn) {
    EXPECT_EQ(GameSeed(ParseCommandLine({"--seed", "4242"})), 4242u);
    // An explicit 0 must come through as 0 and not be taken for a missing seed.
    EXPECT_EQ(GameSeed(ParseCommandLine({"--seed", "0"})), 0u);

    const CommandLine unseeded = ParseCommandLine({});
    std::set<std::uint32_t> drawn;
    // The same parsed line is used four times, so the draw has to happen in GameSeed and not while
    // parsing. The test fails only when all four seeds are equal; a single repeat is allowed.
    for (int i = 0; i < 4; ++i) drawn.insert(GameSeed(unseeded));
    EXPECT_GT(drawn.size(), 1u) << "four games without --seed drew the same seed";
}

TEST(CommandLineTest, WindowSizeIsTwoPositiveNumbers) {
    CommandLine cl = ParseCommandLine({"--window", "1080x1920", "--screenshot", "a.png"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_EQ(cl.windowWidth, 1080);
    EXPECT_EQ(cl.windowHeight, 1920);
    EXPECT_EQ(ParseCommandLine({}).windowWidth, 0) << "the game chooses when none is given";
    // Covers a missing half, zero and negative sizes, a third number, letters and a width that is
    // too large. Each message has to show the expected form as well as the refused text.
    for (const char* bad : {"1080", "0x1920", "1080x0", "-5x10", "10x", "x10", "10x20x30", "axb", "99999x10"}) {
        const CommandLine refused = ParseCommandLine({"--window", bad});
        EXPECT_NE(refused.error.find("WIDTHxHEIGHT"), std::string::npos) << bad << ": " << refused.error;
        EXPECT_NE(refused.error.find(std::string("'") + bad + "'"), std::string::npos) << refused.error;
    }
    EXPECT_NE(ParseCommandLine({"--window"}).error.find("--window"), std::string::npos);
    // A headless run refuses a window size even when the size itself is valid.
    EXPECT_NE(ParseCommandLine({"--headless", "--window", "10x10"}).error.find("--headless"), std::string::npos);
}

TEST(CommandLineTest, PressesOfAScreenshotRunAreTakenInOrderAndBadOnesNamed) {
    CommandLine cl = ParseCommandLine({"--screenshot", "a.png", "--press", "Play@60", "--press", "Wheel@Button@9"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    // The frame follows the last '@', so "Wheel@Button@9" is the name "Wheel@Button" at frame 9.
    EXPECT_EQ(cl.presses, (std::vector<CommandLine::Press>{{"Play", 60}, {"Wheel@Button", 9}}));
    // In turn: no '@', no frame after it, no name before it, frame 0, and a frame that is not a
    // number. Frames count from 1.
    for (const char* bad : {"Play", "Play@", "@5", "Play@0", "Play@x"})
        EXPECT_NE(ParseCommandLine({"--screenshot", "a.png", "--press", bad}).error.find(bad), std::string::npos) << bad;
    EXPECT_NE(ParseCommandLine({"--press", "Play@5"}).error.find("--screenshot"), std::string::npos);
}

TEST(CommandLineTest, TapsOnBoardCellsOfAScreenshotRunAreTakenInOrderAndBadOnesNamed) {
    CommandLine cl = ParseCommandLine({"--screenshot", "a.png", "--tap", "4,4@90", "--tap", "0,26@1"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    // The cell's two numbers come first, then the frame: "4,4@90" becomes {4, 4, 90}. Coordinates
    // start at 0, and 26 is still taken.
    EXPECT_EQ(cl.taps, (std::vector<CommandLine::Tap>{{4, 4, 90}, {0, 26, 1}}));
    // Either coordinate may be the missing one, and 27 is one past the 26 taken above. As with
    // presses, frame 0 is refused.
    for (const char* bad : {"4,4", "4@9", "4,@9", ",4@9", "4,4@0", "27,0@5", "-1,2@5", "a,b@5", "4,4@x"})
        EXPECT_NE(ParseCommandLine({"--screenshot", "a.png", "--tap", bad}).error.find(bad), std::string::npos) << bad;
    // A well-formed tap is still refused without a screenshot run, and the message names the
    // option it needs.
    EXPECT_NE(ParseCommandLine({"--tap", "1,1@5"}).error.find("--screenshot"), std::string::npos);
}

TEST(CommandLineTest, TheAutomaticPlayTestTakesItsStagesTriesJobsAndFolder) {
    CommandLine cl = ParseCommandLine(
        {"--autotest", "--stages", "3-12", "--tries", "4", "--seed", "7", "--jobs", "8", "--out", "reports"});
    EXPECT_TRUE(cl.error.empty()) << cl.error;
    EXPECT_TRUE(cl.autotest);
    EXPECT_EQ(cl.firstStage, 3);
    EXPECT_EQ(cl.lastStage, 12);
    EXPECT_EQ(cl.tries, 4);
    EXPECT_EQ(cl.seed, 7u);
    EXPECT_EQ(cl.jobs, 8);
    EXPECT_EQ(cl.autotestOut, "reports");

    // With no further options the batch gets 9 tries a stage, one job and the current folder. The
    // stage range stays empty, so the caller can tell it from a range that was given.
    const CommandLine plain = ParseCommandLine({"--autotest"});
    EXPECT_TRUE(plain.error.empty()) << plain.error;
    EXPECT_FALSE(plain.firstStage.has_value()) << "every stage with a level file";
    EXPECT_EQ(plain.tries, 9);
    EXPECT_EQ(plain.jobs, 1);
    EXPECT_EQ(plain.autotestOut, ".");
    // A range of one stage is valid; only a first stage above the last is refused.
    EXPECT_EQ(ParseCommandLine({"--autotest", "--stages", "5-5"}).lastStage, 5);
}

TEST(CommandLineTest, BadAutomaticPlayTestOptionsGiveAMessageNamingThem) {
    struct Case {
        std::vector<std::string> args;
        const char* mentions;
    };
    // The range rows separate wrong order ("12-3"), stages outside 1 to 2900, and text that is not
    // two numbers, such as "5" or "-3-5". An empty folder name counts as a missing one. The later
    // rows are about combinations: batch options need --autotest, and --autotest refuses the
    // options of other runs.
    const Case cases[] = {
        {{"--autotest", "--stages", "12-3"}, "first stage before the last"},
        {{"--autotest", "--stages", "0-3"}, "'0-3'"},
        {{"--autotest", "--stages", "1-2901"}, "'1-2901'"},
        {{"--autotest", "--stages", "5"}, "FIRST-LAST"},
        {{"--autotest", "--stages", "a-b"}, "'a-b'"},
        {{"--autotest", "--stages", "-3-5"}, "'-3-5'"},
        {{"--autotest", "--stages"}, "--stages"},
        {{"--autotest", "--tries", "0"}, "'0'"},
        {{"--autotest", "--tries", "-1"}, "'-1'"},
        {{"--autotest", "--tries", "many"}, "'many'"},
        {{"--autotest", "--jobs", "0"}, "'0'"},
        {{"--autotest", "--jobs", "257"}, "'257'"},
        {{"--autotest", "--out"}, "--out"},
        {{"--autotest", "--out", ""}, "--out"},
        {{"--stages", "1-3"}, "--stages works only with --autotest"},
        {{"--headless", "--tries", "2"}, "--tries works only with --autotest"},
        {{"--autotest", "--headless"}, "without a window"},
        {{"--autotest", "--stage", "4"}, "without a window"},
        {{"--autotest", "--editor"}, "without a window"},
        {{"--autotest-worker"}, "--autotest-worker"},
    };
    for (const Case& c : cases) {
        const CommandLine cl = ParseCommandLine(c.args);
        // Prints the whole argument list, since many rows share the same first argument.
        EXPECT_NE(cl.error.find(c.mentions), std::string::npos) << ::testing::PrintToString(c.args) << ": " << cl.error;
    }
}
