/*
 * Checks how JSON text becomes a record and back, and how text resources are found below the data
 * root. StageRecord has one field of each kind under test, and the tables feed it bad values and
 * look for the source and the key in the JsonError message. The resource tests work on real files:
 * the fixture builds a small tree, points the process-wide data root at it and puts the old root
 * back afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/storage/Resources.h"

namespace platform {
namespace {

struct Reward {
    int coins = 1;
};
FB_JSON_RECORD(Reward, coins)

struct StageRecord {
    // Apart from locked and counts, the defaults differ from zero and empty, so a field that kept
    // its default can be told from one that was merely cleared.
    int id = 7;
    std::string name = "none";
    float speed = 1.5f;
    bool locked = false;
    std::vector<int> counts;
    Reward reward;
};
// The order of the names matters: the writer test expects the keys in exactly this order.
FB_JSON_RECORD(StageRecord, id, name, speed, locked, counts, reward)

TEST(JsonRecord, MissingKeysKeepTheirDefaultsAndUnknownKeysAreIgnored) {
    // A null counts as a missing key, so speed keeps 1.5 instead of failing as a wrong type. The
    // unknown key is skipped together with everything nested in it.
    const StageRecord r =
        ParseJsonRecord<StageRecord>(R"({"name":"Forest","counts":[3,4],"extra":{"deep":[1]},"speed":null})", "s.json");
    EXPECT_EQ(r.id, 7);
    EXPECT_EQ(r.name, "Forest");
    EXPECT_FLOAT_EQ(r.speed, 1.5f);
    EXPECT_FALSE(r.locked);
    EXPECT_EQ(r.counts, (std::vector<int>{3, 4}));
    EXPECT_EQ(r.reward.coins, 1);
}

TEST(JsonRecord, NestedRecordsAreRead) {
    const StageRecord r = ParseJsonRecord<StageRecord>(R"({"reward":{"coins":40}})", "s.json");
    EXPECT_EQ(r.reward.coins, 40);
}

struct WrongType {
    const char* json;
    std::vector<std::string> named;  // what the message must name besides the source
};

// Makes a failing case show its JSON text. GoogleTest finds the function by the argument's type,
// so it has to stay in the same namespace as WrongType.
void PrintTo(const WrongType& k, std::ostream* os) { *os << k.json; }

class JsonWrongType : public ::testing::TestWithParam<WrongType> {};

TEST_P(JsonWrongType, IsAJsonErrorNamingTheSourceAndTheKey) {
    // Written as try and catch because the message itself is examined. An exception of another
    // type is not caught here and fails the test.
    try {
        ParseJsonRecord<StageRecord>(GetParam().json, "levels/Stage12.json");
        FAIL() << "no error for " << GetParam().json;
    } catch (const JsonError& ex) {
        const std::string what = ex.what();
        EXPECT_NE(what.find("levels/Stage12.json"), std::string::npos) << what;
        // Searching with the quotes keeps a short key such as id from matching inside another
        // word. For a nested field both the outer and the inner key must appear.
        for (const std::string& key : GetParam().named)
            EXPECT_NE(what.find("'" + key + "'"), std::string::npos) << what;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, JsonWrongType,
                         ::testing::Values(WrongType{R"({"id":"seven"})", {"id"}}, WrongType{R"({"name":5})", {"name"}},
                                           WrongType{R"({"speed":"fast"})", {"speed"}},
                                           WrongType{R"({"locked":3})", {"locked"}},
                                           WrongType{R"({"counts":[1,"x"]})", {"counts"}},
                                           WrongType{R"({"reward":{"coins":"many"}})", {"reward", "coins"}},
                                           WrongType{R"({"reward":[1]})", {"reward"}}));

// Numbers are read as strictly as the level reader reads them; before, 1e10 into an int was
// undefined, 4294967297 became 1, and true and 1.9 became 1.
struct StrictNumber {
    // Becomes part of the test's name, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    const char* json;
    // Searched for exactly as written, unlike WrongType's keys, so keys carry their quotes in the
    // table itself.
    std::vector<std::string> named;  // keys and words the message must hold besides the source
};

class JsonStrictNumber : public ::testing::TestWithParam<StrictNumber> {};

TEST_P(JsonStrictNumber, IsAJsonErrorNamingTheSourceAndTheKey) {
    try {
        const StageRecord r = ParseJsonRecord<StageRecord>(GetParam().json, "levels/Stage12.json");
        // Prints what was read, which shows whether a number wrapped or was cut off.
        FAIL() << "read " << GetParam().json << " as id " << r.id << ", speed " << r.speed;
    } catch (const JsonError& ex) {
        const std::string what = ex.what();
        EXPECT_NE(what.find("levels/Stage12.json"), std::string::npos) << what;
        for (const std::string& word : GetParam().named) EXPECT_NE(what.find(word), std::string::npos) << what;
    }
}

// An int ends at 2147483647 and -2147483648, and the cases sit one step outside. 4294967297 is
// 2^32 + 1, so keeping only its low 32 bits would give a plausible 1. 1e39 is above the largest
// float, about 3.4e38. Array entries are counted from 0, so the 2.5 in [1,2.5] is entry 1.
INSTANTIATE_TEST_SUITE_P(
    Table, JsonStrictNumber,
    ::testing::Values(StrictNumber{"ExponentBeyondAnInt", R"({"id":1e10})", {"'id'"}},
                      StrictNumber{"UnsignedThatWouldWrapToOne", R"({"id":4294967297})", {"'id'", "4294967297"}},
                      StrictNumber{"OneAboveTheLargestInt", R"({"id":2147483648})", {"'id'"}},
                      StrictNumber{"OneBelowTheSmallestInt", R"({"id":-2147483649})", {"'id'"}},
                      StrictNumber{"FractionForAnInt", R"({"id":1.9})", {"'id'", "fraction"}},
                      StrictNumber{"BooleanForAnInt", R"({"id":true})", {"'id'", "boolean"}},
                      StrictNumber{"FractionInAnArrayOfInts", R"({"counts":[1,2.5]})", {"'counts'", "entry 1"}},
                      StrictNumber{"BooleanInAnArrayOfInts", R"({"counts":[false]})", {"'counts'", "entry 0"}},
                      StrictNumber{"FractionInANestedRecord", R"({"reward":{"coins":0.5}})", {"'reward'", "'coins'"}},
                      StrictNumber{"NumberForABoolean", R"({"locked":1})", {"'locked'"}},
                      StrictNumber{"BooleanForAFloat", R"({"speed":true})", {"'speed'"}},
                      StrictNumber{"NumberBeyondAFloat", R"({"speed":1e39})", {"'speed'"}}),
    [](const ::testing::TestParamInfo<StrictNumber>& param) { return std::string(param.param.name); });

TEST(JsonRecord, NumbersAtTheEdgesOfTheirFieldsAreRead) {
    const StageRecord low = ParseJsonRecord<StageRecord>(R"({"id":-2147483648,"speed":-3,"counts":[0]})", "s.json");
    // Written as a subtraction because 2147483648 on its own does not fit an int, and the minus
    // sign would be applied only afterwards.
    EXPECT_EQ(low.id, -2147483647 - 1);
    EXPECT_EQ(low.speed, -3.f) << "a whole number is a float too";
    const StageRecord high = ParseJsonRecord<StageRecord>(R"({"id":2147483647,"speed":0.25})", "s.json");
    EXPECT_EQ(high.id, 2147483647);
    // Exact comparison is fine here, as 0.25 and -3 have exact float values.
    EXPECT_EQ(high.speed, 0.25f);
}

TEST(JsonRecord, TextThatIsNotAJsonObjectNamesTheSource) {
    // Two of the texts cannot be parsed at all, the cut-off object and the empty one. The array
    // and the number are valid JSON but not objects, and must fail in the same way.
    for (const char* text : {"{\"id\":", "[1,2]", "", "12"}) {
        try {
            ParseJsonRecord<StageRecord>(text, "levels/Broken.json");
            // Does not leave the loop, unlike FAIL, so the remaining texts are still tried.
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const JsonError& ex) {
            EXPECT_NE(std::string(ex.what()).find("levels/Broken.json"), std::string::npos) << ex.what();
        }
    }
}

TEST(JsonRecord, TheWriterIsCompactAndKeepsTheFieldOrder) {
    StageRecord r;
    r.counts = {2};
    EXPECT_EQ(WriteJsonRecord(r),
              R"({"id":7,"name":"none","speed":1.5,"locked":false,"counts":[2],"reward":{"coins":1}})");
    // Reads the written text back, so writer and reader have to agree on the format.
    const StageRecord back = ParseJsonRecord<StageRecord>(WriteJsonRecord(r), "round trip");
    EXPECT_EQ(back.counts, r.counts);
    EXPECT_EQ(back.name, r.name);
}

// A data root in a fresh temporary folder, with one file beside it that must stay out of reach.
class TextResources : public ::testing::Test {
protected:
    TextResources() {
        namespace fs = std::filesystem;
        // Named after the running test, so the tests of this fixture do not share a folder.
        base = fs::temp_directory_path() /
               ("fizzle-resources-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left behind.
        fs::remove_all(base);
        fs::create_directories(base / "data" / "levels");
        // This file really exists, so a null result for it can't be put down to a missing file.
        Write(base / "outside.txt", "secret");
        Write(base / "data" / "levels" / "Stage1.json", R"({"id":1})");
        // Shares its base name with the JSON file to show which extension is tried first.
        Write(base / "data" / "levels" / "Stage1.txt", "not this one");
        Write(base / "data" / "terms.txt", "hello");
        Write(base / "data" / "raw", "bare");
        // Has to be read before the root is changed, since the destructor puts this value back.
        previousRoot = Resources::DataRoot();
        Resources::SetDataRoot((base / "data").string());
        // The tests compare the count with fixed numbers, so it must start at 0.
        Log::ResetErrorCount();
    }
    // Points the root away from the folder before deleting it. Turning quiet mode off here also
    // covers a test that turned it on and ended early.
    ~TextResources() override {
        Resources::SetDataRoot(previousRoot);
        std::filesystem::remove_all(base);
        Log::SetQuiet(false);
    }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file when this returns. The folder must already exist.
    static void Write(const std::filesystem::path& p, const std::string& text) { std::ofstream(p) << text; }

    std::filesystem::path base;
    std::string previousRoot;
};

TEST_F(TextResources, LoadTextReadsByPathTryingJsonThenTxtThenTheBareName) {
    EXPECT_EQ(Resources::LoadText("levels/Stage1"), R"({"id":1})");
    EXPECT_EQ(Resources::LoadText("terms"), "hello");
    EXPECT_EQ(Resources::LoadText("raw"), "bare");
    EXPECT_EQ(Resources::LoadText("levels/Stage2"), std::nullopt);
    EXPECT_EQ(Log::ErrorCount(), 0) << "a missing resource is for the caller to judge";
}

TEST_F(TextResources, APathThatClimbsOutOfTheRootIsRefused) {
    // The refusals below are logged as errors on purpose, so they are kept out of the test output.
    Log::SetQuiet(true);
    // Given without .txt because LoadText adds the extension itself, so an unchecked lookup would
    // find the file.
    const std::string absolute = (base / "outside").string();
    // The second path starts inside the root and leaves it only at the second "..", so looking at
    // its beginning alone would not catch it.
    for (const std::string& path : {std::string("../outside"), std::string("levels/../../outside"), absolute}) {
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_NE(Log::LastError().find(path), std::string::npos) << Log::LastError();
    }
    // One error for each of the three paths, even though several extensions could be tried for
    // each.
    EXPECT_EQ(Log::ErrorCount(), 3);
    // Comes after the count, so only the null result is checked for an empty path, not whether it
    // logs.
    EXPECT_EQ(Resources::LoadText(""), std::nullopt);
}

}  // namespace
}  // namespace platform
