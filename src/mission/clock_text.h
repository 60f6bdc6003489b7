#pragma once
#include <string>

// The mission clock as shown: "MM : SS", or "00:00" once the time is below 0. The time is
// rounded to whole seconds before it is split, so the seconds never read 60.
std::string clockText(float secondsLeft);
