#pragma once
#include "app/options.h"

// Runs the options' scene without a window and prints the dumps and the summary line.
// Returns the process exit code.
int runHeadless(const Options& options);
