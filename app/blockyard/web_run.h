#pragma once
// The browser's start: the data folder comes back from IndexedDB before the game reads a preference, every
// change made through DataFolder is stored back, and the trace goes to the console.
#include "app/blockyard/options.h"

namespace by {

// Starts the run once the stored data folder is in place; returns at once (the browser drives the frames).
int RunInBrowser(const RunOptions& options);

}  // namespace by
