/*
 * Gives the loader a C-linkage name that forwards to RunDesktopGame, with no picture to receive.
 */
#include "app/DesktopModule.h"

extern "C" int FizzleRunDesktopGame(const DesktopRun& run, std::ostream& err) { return RunDesktopGame(run, err); }
