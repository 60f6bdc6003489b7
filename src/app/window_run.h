#pragma once
#include "app/options.h"

// Plays in a window (or renders offscreen for --screenshot). Returns the exit code.
int runWindow(const Options& options);
