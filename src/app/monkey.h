#pragma once
// Random play: taps anywhere and on what can be tapped, drags, back presses, the app
// leaving and coming back, across every scene the game goes to, with MonkeyInvariants
// checked after every frame.
#include <cstdint>
#include <string>

#include "app/options.h"
#include "app/session.h"

struct MonkeyOutcome {
  long long events = 0;  // run to the end, up to the one after which a check failed, or to a quit signal
  std::string broken;    // empty: every check held; else the frame, the event and a dump
};

MonkeyOutcome runMonkeyOn(Session& session, long long events, uint32_t seed);
// The --monkey run: prints the number of events run and the summary line; exit code 1 with
// the report when a check fails.
int runMonkey(const Options& options);
