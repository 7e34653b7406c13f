// Links handed to the desktop's opener: escaped, as one argument, and never through a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/PrefsTestSupport.h"
#include "platform/device/SystemOpener.h"
#include "platform/device/Url.h"
#include "platform/log/Log.h"

namespace platform::testing {
namespace {

class SystemOpenerTest : public ::testing::Test {
protected:
    // The script writes to a ".part" file and renames it when done, so Recorded never picks up a
    // half-written record.
    SystemOpenerTest() {
        Log::SetQuiet(true);
        // A stand-in opener that writes down how many arguments it got and the first one.
        std::ofstream(probe) << "#!/bin/sh\nprintf '%s\\n%s\\n' \"$#\" \"$1\" > \"" << record << ".part\"\nmv \""
                             << record << ".part\" \"" << record << "\"\n";
        // The script is started as a program and needs its execute bit. The temporary stream above
        // has closed the file by now, so it is complete and no longer open for writing.
        chmod(probe.c_str(), 0755);
    }
    ~SystemOpenerTest() override { Log::SetQuiet(false); }

    // What the opener wrote, once it has; empty when it never ran.
    std::string Recorded() const {
        // The opener is a process of its own and may still be at work when Open returns, so the
        // file is polled: 500 tries of 20 ms, about ten seconds at most.
        for (int tries = 0; tries < 500; ++tries) {
            std::ifstream in(record);
            if (in) {
                std::stringstream text;
                text << in.rdbuf();
                return text.str();
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return {};
    }

    TempFolder folder;
    // The paths are built from folder, which has to stay declared before them.
    std::string probe = folder.File("opener.sh");
    std::string record = folder.File("argv.txt");
    // Commands inside the test link would create this file, so its absence shows that none of them
    // ran.
    std::string marker = folder.File("ran");
};

TEST_F(SystemOpenerTest, ALinkWithShellCharactersReachesTheOpenerAsOneEscapedArgument) {
    const std::string url = "https://example.org/a b?q=1;touch " + marker + "&x=$(touch " + marker + ")`id`|cat\"'>x";
    ASSERT_TRUE(SystemOpener::Open(url, probe));
    // The leading 1 is the argument count. Space, backtick, pipe, double quote and > are escaped,
    // while ; $ ( ) ' and & may stand in a link and arrive unchanged. Waiting for the record here
    // also gives the marker check below its meaning, since the opener has run by then.
    EXPECT_EQ(Recorded(), "1\nhttps://example.org/a%20b?q=1;touch%20" + marker + "&x=$(touch%20" + marker +
                              ")%60id%60%7Ccat%22'%3Ex\n");
    struct stat info {};
    EXPECT_NE(stat(marker.c_str(), &info), 0) << "a command in the link was run";
}

TEST_F(SystemOpenerTest, ALinkWithoutASchemeOrAMissingOpenerOpensNothing) {
    // Without a scheme this would reach the opener as an option and not as a link.
    EXPECT_FALSE(SystemOpener::Open("--help", probe));
    EXPECT_FALSE(SystemOpener::Open("", probe));
    EXPECT_FALSE(SystemOpener::Open("https://example.org", folder.File("no-such-opener")));
    struct stat info {};
    // Looked up directly, because Recorded would wait its full ten seconds for a file that must
    // not appear.
    EXPECT_NE(stat(record.c_str(), &info), 0);
}

TEST(UrlEscapeLink, KeepsWhatALinkMayHoldAndEscapesTheRest) {
    struct Case {
        const char* url;
        const char* escaped;
    };
    // Unlike Escape, EscapeLink leaves the delimiters of a link alone and keeps a percent sign
    // that already starts an escape: "%20" stays, while the lone one in "100%" becomes "%25".
    const Case cases[] = {
        {"https://example.org/p?a=1&b=[2]#top", "https://example.org/p?a=1&b=[2]#top"},
        {"mailto:a@example.org?subject=Hi%20there&body=x", "mailto:a@example.org?subject=Hi%20there&body=x"},
        {"https://example.org/100%", "https://example.org/100%25"},
        {"https://example.org/{a}\\^<>\t\x7F", "https://example.org/%7Ba%7D%5C%5E%3C%3E%09%7F"},
        {"https://example.org/caf\xC3\xA9", "https://example.org/caf%C3%A9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Url::EscapeLink(c.url), c.escaped) << c.url;
        // Holds because "%25" is itself a complete escape and is kept the second time.
        EXPECT_EQ(Url::EscapeLink(Url::EscapeLink(c.url)), c.escaped) << "escaping twice changed " << c.url;
    }
    EXPECT_TRUE(Url::HasScheme("market://details?id=x"));
    // A scheme starts with a letter, and its colon comes before any slash; in the next link the
    // colon belongs to the path.
    EXPECT_FALSE(Url::HasScheme("-x:y"));
    EXPECT_FALSE(Url::HasScheme("example.org/a:b"));
}

}  // namespace
}  // namespace platform::testing
