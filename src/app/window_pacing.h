#pragma once
// How a window turns real time into logic frames: as many as real time owes, at most a few
// per display frame, so a long stall (a debugger, a slow disk) never makes the game race.
// While a full-screen advert covers the game, the game stands still as it does in the
// background, but no pause or resume hook hears of it: the advert takes the taps and the
// back key, its own clock runs on real time, and the game is owed nothing for the wait.
#include <algorithm>

#include "app/session.h"

class WindowPacing {
 public:
  static constexpr int kMaxFramesPerRender = 4;

  // One display frame: `seen` is what the window saw since the last one, `realSeconds` the
  // real time since then. Returns how many logic frames ran.
  int displayFrame(Session& session, const engine::InputBatch& seen, double realSeconds);
  // A scripted run drawn as it goes: logic frames as fast as the machine steps them, up to
  // `lastFrame` (-1: no end), for about a display frame's time, so the picture keeps up.
  // An advert card is closed at once, as in a headless run.
  int race(Session& session, const engine::InputBatch& seen, long long lastFrame);
  // How long until real time owes the next logic frame.
  double secondsToNextStep() const { return std::max(0.0, engine::kFrameSeconds - owed_); }
  // After time in the background: nothing is owed for it.
  void forgetOwed() { owed_ = 0; }

 private:
  double owed_ = 0;
  engine::InputBatch carried_;
};
