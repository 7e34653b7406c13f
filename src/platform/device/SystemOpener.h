#pragma once
// Hands a link to the desktop's own opener (the browser for web pages, the mail program for mail
// links). The link is escaped and passed as the opener's one argument, straight to the program:
// no shell ever sees it, so nothing in a link can run a command. The window installs it as the
// link handler; headless runs and tests leave it out, and links are then only recorded.
#include <string>

namespace platform::SystemOpener {

inline constexpr const char* kDefaultProgram = "xdg-open";

// Starts program (looked up on PATH when it has no "/") with the escaped link as its only
// argument and returns at once; the opener's output goes to standard error, and it is reaped
// when it ends. False, with a logged reason, when the link has no scheme or the program could
// not be started.
bool Open(const std::string& url, const std::string& program = kDefaultProgram);

}  // namespace platform::SystemOpener
