#pragma once

#include "app/CommandLine.h"

namespace app {

// Boots the engine with the game's content and runs it until the command line's frame budget is spent,
// the window closes or the process is asked to stop. Returns the process exit code.
int Run(const Options& options);

}  // namespace app
