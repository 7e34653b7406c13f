#pragma once
// The window and screenshot runs live in a module of their own beside the program, which loads it
// only when it opens a window or takes a screenshot: a headless run never loads SDL and the desktop
// libraries behind it, about half of its start-up time. The module resolves the game's own code
// against the program that loaded it.
#include <ostream>

#include "app/DesktopGame.h"

inline constexpr const char* kDesktopModuleFile = "fizzle_window.so";
inline constexpr const char* kDesktopModuleEntry = "FizzleRunDesktopGame";

// RunDesktopGame without a picture to hand back, under a name the loader can find.
extern "C" int FizzleRunDesktopGame(const DesktopRun& run, std::ostream& err);
using DesktopModuleEntry = int (*)(const DesktopRun&, std::ostream&);
