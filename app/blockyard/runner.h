#pragma once
#include "app/blockyard/options.h"

namespace by {

// Runs the game with these options; returns the process exit code.
int Run(const RunOptions& options);

}  // namespace by
