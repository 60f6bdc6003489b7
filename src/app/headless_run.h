#pragma once
#include "app/options.h"
#include "app/session.h"

// The session a run without a window starts from the options.
SessionOptions headlessSessionOptions(const Options& options);

// Runs the options' scene without a window and prints the dumps and the summary line.
// Returns the process exit code.
int runHeadless(const Options& options);
