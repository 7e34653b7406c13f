/*
 * Checks that a preference written through EncryptedPlayerPrefs reads back only while its digest
 * and key index still match it, and otherwise gives the caller's default. A write draws a key
 * string from the shared random source, so tests that need a certain one set the generator's state
 * just before the write. Most tests write through the class, edit the raw store through Prefs(),
 * then read through the class again. The key strings and the random state are static, so the
 * fixture puts both back after each test. The last groups pin the float text and the digests
 * themselves, which stored data depends on.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/PrefsTestSupport.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/storage/PreferenceStore.h"
#include "services/EncryptedPlayerPrefs.h"

namespace {

using platform::Prefs;

// Sets the random source so that its next value() has exactly these 23 bits (0x7FFFFF is 1.0).
// With x = 0 the next w is w ^ (w >> 19), which this w undoes.
void NextValueBits(std::uint32_t bits) {
    // The top part of w passes through unchanged and the low 19 bits are mixed in advance with
    // bits >> 19, so the generator's own xor cancels it. For 0x7FFFFF, bits >> 19 is 0xF and w
    // becomes 0x7FFFF0; then w ^ (w >> 19) is 0x7FFFFF again.
    std::uint32_t w = (bits & ~0x7FFFFu) | ((bits ^ (bits >> 19)) & 0x7FFFFu);
    // Only the very next draw is fixed. The one after it starts from x = 1, so a test has to call
    // this again before each write whose key string matters.
    platform::Random::SetState({0u, 1u, 2u, w});
}

// Makes the next draw land in the middle of key string k's fifth of [0, 1].
void NextDrawPicksKey(int k) { NextValueBits(static_cast<std::uint32_t>((k + 0.5) / 5.0 * 0x7FFFFF)); }

// Gives each test its own preferences and a fixed random seed. The destructor body runs before the
// members go, so the final error check also covers everything the test logged.
class EncryptedPlayerPrefsTest : public ::testing::Test {
protected:
    EncryptedPlayerPrefsTest() : savedRandom(platform::Random::GetState()) {
        platform::Log::ResetErrorCount();
        platform::Random::InitState(20240501u);
    }
    ~EncryptedPlayerPrefsTest() override {
        // Key strings are shared by the whole process; a test that changes them would otherwise
        // make later tests fail their checks.
        EncryptedPlayerPrefs::SetPrivateKey(PrefsIntegrityKeys{}.privateKey);
        EncryptedPlayerPrefs::SetKeys(PrefsIntegrityKeys{}.keys);
        platform::Random::SetState(savedRandom);
        // A failed check is no error: it only gives the default.
        EXPECT_EQ(platform::Log::ErrorCount(), 0) << platform::Log::LastError();
    }

    // Tests count on starting from a store without entries: several expect the default for a key
    // they have not written.
    platform::testing::ScopedPrefs prefs;
    platform::Random::State savedRandom;
};

TEST_F(EncryptedPlayerPrefsTest, EachTypeReadsBackWhatWasWritten) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    EncryptedPlayerPrefs::SetInt("Debt", -250);
    EncryptedPlayerPrefs::SetInt("Lowest", std::numeric_limits<int>::min());
    // Hashed as the whole thousandths 123 but stored in full, so the read must give 0.1234 and not
    // 0.123.
    EncryptedPlayerPrefs::SetFloat("Volume", 0.1234f);
    // The text ends in two three-byte UTF-8 characters, so the hash and the store must both keep
    // bytes above 0x7F.
    EncryptedPlayerPrefs::SetString("StartDay", "2024-05-01 \xec\x98\xa4\xec\xa0\x84");

    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 9), 1500);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Debt", 9), -250);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Lowest", 9), std::numeric_limits<int>::min());
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", 9.f), 0.1234f) << "the value as stored, not the floored one";
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("StartDay", "x"), "2024-05-01 \xec\x98\xa4\xec\xa0\x84");
}

TEST_F(EncryptedPlayerPrefsTest, WriteStoresTheValueInTheClearBesideItsTwoCompanions) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    EXPECT_EQ(Prefs().GetInt("Gold"), 1500);
    // An MD5 digest written as hex takes 32 characters.
    EXPECT_EQ(Prefs().GetString("Gold_encryption_check").size(), 32u);
    // The default of -1 lies outside 0 to 4, so a missing index entry fails the range check
    // instead of passing as key 0.
    int index = Prefs().GetInt("Gold_used_key", -1);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 4);
}

TEST_F(EncryptedPlayerPrefsTest, KeyNeverWrittenReadsAsTheDefault) {
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold"), 0);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 3), 3);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume"), 0.f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetFloat("Volume", 0.5f), 0.5f);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("StartDay"), "");
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("StartDay", "none"), "none");
}

// Each way of editing the store by hand, and what the reader gets: the caller's default.
struct Tamper {
    // Serves as the test name's suffix and also picks the one case, CheckDeleted, in which the
    // check entry is expected to be gone.
    const char* what;
    // A plain function pointer, so the lambdas in the table cannot capture anything and must reach
    // the store through Prefs().
    void (*edit)();
};

class EncryptedPlayerPrefsTamperTest : public EncryptedPlayerPrefsTest, public ::testing::WithParamInterface<Tamper> {};

TEST_P(EncryptedPlayerPrefsTamperTest, EditedEntriesReadAsTheDefault) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    GetParam().edit();
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    // A failed read leaves the store as it found it: the check entry is still there unless the
    // edit itself removed it.
    EXPECT_EQ(Prefs().HasKey("Gold_encryption_check"), std::string(GetParam().what) != "CheckDeleted")
        << "nothing is repaired";
}

// Each edit touches one of the three entries and leaves the other two as written. ValueRetyped
// keeps the same digits but changes the stored type. KeyIndexMovedOn wraps from 4 to 0, so the
// index stays in range and names a real but wrong key string.
INSTANTIATE_TEST_SUITE_P(
    EveryEdit, EncryptedPlayerPrefsTamperTest,
    ::testing::Values(Tamper{"ValueRaised", [] { Prefs().SetInt("Gold", 99999); }},
                      Tamper{"ValueNegated", [] { Prefs().SetInt("Gold", -1500); }},
                      Tamper{"ValueRetyped", [] { Prefs().SetString("Gold", "1500"); }},
                      Tamper{"CheckAltered",
                             [] {
                                 std::string check = Prefs().GetString("Gold_encryption_check");
                                 // Picks a digit that differs from the present one, so the check
                                 // is altered whatever the digest begins with.
                                 check[0] = check[0] == '0' ? '1' : '0';
                                 Prefs().SetString("Gold_encryption_check", check);
                             }},
                      Tamper{"CheckUpperCased",
                             [] {
                                 std::string check = Prefs().GetString("Gold_encryption_check");
                                 for (char& c : check) c = static_cast<char>(std::toupper(c));
                                 // A digest without any letter a to f would be unchanged by
                                 // upper-casing, and the case would then test nothing; the X makes
                                 // sure the check differs.
                                 if (check == Prefs().GetString("Gold_encryption_check")) check[0] = 'X';
                                 Prefs().SetString("Gold_encryption_check", check);
                             }},
                      Tamper{"CheckDeleted", [] { Prefs().DeleteKey("Gold_encryption_check"); }},
                      Tamper{"KeyIndexMovedOn",
                             [] { Prefs().SetInt("Gold_used_key", (Prefs().GetInt("Gold_used_key") + 1) % 5); }}),
    [](const ::testing::TestParamInfo<Tamper>& param) { return std::string(param.param.what); });

// The player still sees the default; the log tells the developer which key, and nothing more.
TEST_F(EncryptedPlayerPrefsTest, FailedCheckIsOneWarningPerKeyThatNamesOnlyTheKey) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    Prefs().SetInt("Gold", 987654);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    // The second read fails in the same way but must not add a warning; the count below stays at
    // 1.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("NeverWritten", 3), 3) << "a key never written is no failure";

    EXPECT_EQ(platform::Log::WarningCount(), 1);
    const std::string warning = platform::Log::LastWarning();
    EXPECT_NE(warning.find("'Gold'"), std::string::npos) << warning;
    // Collects what a log line could give away: the edited value, the genuine value, the private
    // key, the digest and the five key strings. None of them may appear in the warning.
    std::vector<std::string> secrets = {"987654", "1500", PrefsIntegrityKeys{}.privateKey,
                                        Prefs().GetString("Gold_encryption_check")};
    for (const std::string& k : PrefsIntegrityKeys{}.keys) secrets.push_back(k);
    for (const std::string& secret : secrets) EXPECT_EQ(warning.find(secret), std::string::npos) << secret;

    // Written and damaged again: a new warning.
    EncryptedPlayerPrefs::SetInt("Gold", 10);
    // The write just above made the entry whole and also cleared the key's warned state, so this
    // new damage counts as a second warning.
    Prefs().DeleteKey("Gold_encryption_check");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    EXPECT_EQ(platform::Log::WarningCount(), 2);
}

// A hand-edited index that names no key string must neither read past the five nor pass.
TEST_F(EncryptedPlayerPrefsTest, StoredKeyIndexOutsideTheFiveReadsAsTheDefault) {
    // -1 and 5 sit right beside the valid range 0 to 4, and the two int limits would expose
    // arithmetic on the index before it is checked. Each round writes afresh, so only the index is
    // wrong.
    for (int index : {-1, 5, 6, 1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EncryptedPlayerPrefs::SetInt("Gold", 1500);
        Prefs().SetInt("Gold_used_key", index);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7) << "index " << index;
    }
}

// The random source can return exactly 1; floor(1 x 5) would name a sixth key string.
TEST_F(EncryptedPlayerPrefsTest, DrawOfExactlyOneUsesTheLastKeyString) {
    NextValueBits(0x7FFFFFu);
    // Looking at the draw uses it up. The state is kept and put back so that SetInt receives the
    // same 1.0.
    platform::Random::State before = platform::Random::GetState();
    ASSERT_EQ(platform::Random::value(), 1.f);
    platform::Random::SetState(before);

    EncryptedPlayerPrefs::SetInt("Gold", 1500);

    // floor(1 x 5) is 5, one past the last index, so the write has to limit it to 4.
    EXPECT_EQ(Prefs().GetInt("Gold_used_key", -1), 4);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 1500);
}

TEST_F(EncryptedPlayerPrefsTest, EveryKeyStringCanBeDrawnAndReadsBack) {
    for (int k = 0; k < 5; ++k) {
        // The draw lands in the middle of the key's fifth: for k = 3 it is about 0.7, and
        // floor(0.7 x 5) is 3.
        NextDrawPicksKey(k);
        EncryptedPlayerPrefs::SetInt("Gold", 100 + k);
        EXPECT_EQ(Prefs().GetInt("Gold_used_key", -1), k);
        EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 100 + k);
    }
}

TEST_F(EncryptedPlayerPrefsTest, SameValueWrittenWithTwoKeyStringsReadsBackBothTimes) {
    NextDrawPicksKey(0);
    EncryptedPlayerPrefs::SetInt("Gold", 50);
    std::string first = Prefs().GetString("Gold_encryption_check");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 50);
    NextDrawPicksKey(3);
    EncryptedPlayerPrefs::SetInt("Gold", 50);
    // The key string is part of the hashed text, so the same 50 gives another digest. The second
    // write must replace the check and the index together, or the read below would fail.
    EXPECT_NE(Prefs().GetString("Gold_encryption_check"), first);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 50);
}

// The check does not bind the key's name: a value moved with both companions passes elsewhere.
TEST_F(EncryptedPlayerPrefsTest, ValueCopiedWithItsCompanionsToAnotherKeyPassesThere) {
    // The digest covers the value, its type and the key strings, but not the name of the entry.
    // Moving all three entries together therefore passes, while reading them as a string does not.
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    Prefs().SetInt("ItemHammer", Prefs().GetInt("Gold"));
    Prefs().SetString("ItemHammer_encryption_check", Prefs().GetString("Gold_encryption_check"));
    Prefs().SetInt("ItemHammer_used_key", Prefs().GetInt("Gold_used_key"));

    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("ItemHammer", 3), 1500);
    EXPECT_EQ(EncryptedPlayerPrefs::GetString("ItemHammer", "x"), "x") << "the type word is bound";
}

TEST_F(EncryptedPlayerPrefsTest, DeleteKeyRemovesTheValueAndBothCompanions) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    // A key that begins with the deleted one; it must survive, so deletion has to go by exact
    // names and not by prefix.
    EncryptedPlayerPrefs::SetInt("GoldBar", 1);
    EncryptedPlayerPrefs::DeleteKey("Gold");
    for (const char* key : {"Gold", "Gold_encryption_check", "Gold_used_key"}) EXPECT_FALSE(Prefs().HasKey(key)) << key;
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("Gold"));
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 8), 8);
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("GoldBar", 8), 1);
}

TEST_F(EncryptedPlayerPrefsTest, HasKeyLooksAtThePlainKeyOnly) {
    Prefs().SetInt("Gold", 5);
    // A true answer does not promise that a read will succeed: this entry has no companions, so
    // its check cannot match.
    EXPECT_TRUE(EncryptedPlayerPrefs::HasKey("Gold")) << "even without companions";
    Prefs().DeleteKey("Gold");
    Prefs().SetString("Gold_encryption_check", "x");
    EXPECT_FALSE(EncryptedPlayerPrefs::HasKey("Gold"));
}

TEST_F(EncryptedPlayerPrefsTest, ChangedKeyStringsTurnOldValuesIntoDefaults) {
    EncryptedPlayerPrefs::SetInt("Gold", 1500);
    EncryptedPlayerPrefs::SetInt("Stars", 3);

    // The stored index still names a position, but another string now stands there, so the digest
    // no longer matches.
    EncryptedPlayerPrefs::SetKeys({"aaaaaaaa", "bbbbbbbb", "ccccccc", "ddddddd", "eeeeeee"});
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 7);
    EncryptedPlayerPrefs::SetKeys(PrefsIntegrityKeys{}.keys);
    // With the old strings back the same entry passes, which shows that the failed read changed
    // nothing in the store.
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Gold", 7), 1500);

    // The private key goes into the digest too, so changing it alone is enough to lose the value.
    EncryptedPlayerPrefs::SetPrivateKey("ZZZZZZZZZZZZZZZZZZZZ");
    EXPECT_EQ(EncryptedPlayerPrefs::GetInt("Stars", 7), 7);
}

struct FloatTextCase {
    float value;
    const char* text;
};

// The text is the floor of value x 1000, not a rounding: -0.0004 gives -0.4 and so -1, while
// 0.0004 gives 0. Negative zero must lose its sign, or it would hash differently from zero.
// Infinities and NaN have fixed words.
TEST(EncryptedPlayerPrefsFloatTextTest, FloatsAreHashedAsWholeThousandths) {
    const FloatTextCase cases[] = {
        {1.5f, "1500"},
        {0.f, "0"},
        {-0.f, "0"},
        {0.001f, "1"},
        {0.0004f, "0"},
        {-0.0004f, "-1"},
        {-2.25f, "-2250"},
        {16777.216f, "16777216"},
        {1.0e9f, "999999995904"},  // 1e12 as the nearest single-precision number
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
    };
    for (const FloatTextCase& c : cases) EXPECT_EQ(EncryptedPlayerPrefs::FloatText(c.value), c.text) << c.value;
}

// --- the stored format: these digests are on players' devices and must never change ---

struct PinnedEntry {
    const char* name;
    // The digest depends on which key string was used, so a pinned check is only meaningful
    // together with its index.
    int keyIndex;
    void (*write)();
    const char* check;
    // Reads with a default that differs from the stored value, so true can only come from a passed
    // check.
    bool (*readsBack)();
};

class EncryptedPlayerPrefsFormatTest : public EncryptedPlayerPrefsTest,
                                       public ::testing::WithParamInterface<PinnedEntry> {};

// Each row ties a value and a key index to the digest stored for it. A change to the default key
// strings, the text form of a type or the order of the hashed parts shows up here as a mismatch,
// and it would turn existing entries into defaults.
const PinnedEntry kPinned[] = {
    {"Int", 4, [] { EncryptedPlayerPrefs::SetInt("K", 1500); }, "6caa9f43b1614326a6940bc756e8e0e8",
     [] { return EncryptedPlayerPrefs::GetInt("K", 7) == 1500; }},
    {"NegativeInt", 2, [] { EncryptedPlayerPrefs::SetInt("K", -250); }, "752e92526db724fd9633a304d37b0fd2",
     [] { return EncryptedPlayerPrefs::GetInt("K", 7) == -250; }},
    {"Float", 1, [] { EncryptedPlayerPrefs::SetFloat("K", 1.5f); }, "215c63f60f840f82c2b90703bf3a1355",
     [] { return EncryptedPlayerPrefs::GetFloat("K", 7.f) == 1.5f; }},
    {"String", 0, [] { EncryptedPlayerPrefs::SetString("K", "2024-05-01 00:00:00"); },
     "1e5983de63bb73b30111fa64495a9f26", [] { return EncryptedPlayerPrefs::GetString("K") == "2024-05-01 00:00:00"; }},
};

TEST_P(EncryptedPlayerPrefsFormatTest, WriteWithTheDefaultKeysStoresThePinnedCheck) {
    NextDrawPicksKey(GetParam().keyIndex);
    GetParam().write();
    EXPECT_EQ(Prefs().GetString("K_encryption_check"), GetParam().check);
    EXPECT_EQ(Prefs().GetInt("K_used_key", -1), GetParam().keyIndex);
}

// A store written by an earlier version: value and companions put in by hand.
TEST_P(EncryptedPlayerPrefsFormatTest, EntriesWithThePinnedCheckReadBack) {
    NextDrawPicksKey(GetParam().keyIndex);
    GetParam().write();
    // Removes what the current code has just written, leaving the bare value in place.
    Prefs().DeleteKey("K_encryption_check");
    Prefs().DeleteKey("K_used_key");
    // Without companions the value must be refused; otherwise the success at the end would not
    // prove that the pinned check was accepted.
    ASSERT_FALSE(GetParam().readsBack());

    Prefs().SetString("K_encryption_check", GetParam().check);
    Prefs().SetInt("K_used_key", GetParam().keyIndex);
    EXPECT_TRUE(GetParam().readsBack());
}

INSTANTIATE_TEST_SUITE_P(DefaultKeys, EncryptedPlayerPrefsFormatTest, ::testing::ValuesIn(kPinned),
                         [](const ::testing::TestParamInfo<PinnedEntry>& param) {
                             return std::string(param.param.name);
                         });

TEST(EncryptedPlayerPrefsMd5Test, DigestIsThirtyTwoLowerCaseHexDigitsOfTheUtf8Bytes) {
    EXPECT_EQ(EncryptedPlayerPrefs::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    // One accented letter in two UTF-8 bytes; hashing it as a single character code would give
    // another digest.
    EXPECT_EQ(EncryptedPlayerPrefs::Md5("\xc3\xa9"), "66ddcd97cfdeabb2f6fb8a999b4bc76f");
}

}  // namespace
