#include "app/window_pacing.h"

#include <chrono>

int WindowPacing::displayFrame(Session& session, const engine::InputBatch& seen, double realSeconds) {
  engine::AdvertCard& card = session.engine().advertCard();
  if (card.showing()) {
    bool pressed = !seen.taps.empty() || seen.back;
    for (const engine::PointerEvent& p : seen.pointer) pressed = pressed || p.phase == engine::PointerEvent::Phase::Press;
    if (pressed)
      card.close();
    else
      card.advance(realSeconds);
    owed_ = 0;
    return 0;
  }
  carried_.taps.insert(carried_.taps.end(), seen.taps.begin(), seen.taps.end());
  carried_.pointer.insert(carried_.pointer.end(), seen.pointer.begin(), seen.pointer.end());
  carried_.back = carried_.back || seen.back;
  owed_ += realSeconds;
  int ran = 0;
  while (owed_ >= engine::kFrameSeconds && ran < kMaxFramesPerRender && !card.showing() && !session.engine().quitRequested()) {
    session.frame(carried_);
    // Emptied after the first frame, so a tap counts once even when several frames run.
    carried_ = {};
    owed_ -= engine::kFrameSeconds;
    ++ran;
  }
  // Hitting the cap drops the backlog instead of spreading it over later display frames.
  if (ran == kMaxFramesPerRender || card.showing()) owed_ = 0;
  return ran;
}

int WindowPacing::race(Session& session, const engine::InputBatch& seen, long long lastFrame) {
  using Clock = std::chrono::steady_clock;
  // About two thirds of a 60 Hz display frame, the rest left for the drawing.
  const auto until = Clock::now() + std::chrono::milliseconds(11);
  engine::AdvertCard& card = session.engine().advertCard();
  owed_ = 0;
  int ran = 0;
  const engine::InputBatch none;
  do {
    if (card.showing()) card.close();
    session.frame(ran == 0 ? seen : none);
    ++ran;
  } while (Clock::now() < until && !session.engine().quitRequested() &&
           (lastFrame < 0 || session.engine().frame() < lastFrame));
  return ran;
}
