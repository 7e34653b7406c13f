/*
 * Feeds known texts to Md5Hex and compares each result with its digest as 32 lower-case hex
 * digits, so upper-case output would fail too.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/storage/Md5.h"

namespace {

struct Md5Case {
    // A std::string and not a char pointer, so that it can hold a zero byte: the last case is
    // three bytes long, where a plain literal would end after the a.
    std::string text;
    const char* digest;
};

// The reference vectors of the MD5 definition, plus bytes beyond ASCII and an embedded zero.
TEST(Md5Test, KnownTextsGiveTheirReferenceDigestsInLowerCaseHex) {
    const Md5Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xc3\xa9", "66ddcd97cfdeabb2f6fb8a999b4bc76f"},
        {std::string("a\0b", 3), "70350f6027bce3713f6b76473084309b"},
    };
    for (const Md5Case& c : cases) EXPECT_EQ(platform::Md5Hex(c.text), c.digest) << '"' << c.text << '"';
}

}  // namespace
