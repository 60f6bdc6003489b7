#include "screens/ResultScore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "mission/GamePlay.h"
#include "platform/core/script_fields.h"

using namespace engine;

namespace {
void show(TextLabel& label, int value) {
  std::string text = std::to_string(value);
  if (label.text != text) label.text = text;
}
}  // namespace

void ResultScore::update() {
  // The UI spans -1 to 1 vertically; a parked panel rests at 2.
  if (std::abs(self().position().y) >= 1) {
    counted_ = -1;
    return;
  }
  if (counted_ < 0) {
    counted_ = 0;
    if (AudioSource* tally = score.entity()->audio.get()) tally->play();
  } else {
    counted_ += deltaTime();
  }
  // With 0.8 seconds and a score of 50, 0.4 seconds of counting shows 25. A duration of 0 or less
  // shows the full score at once.
  float share = countSeconds > 0 ? std::min(1.0f, counted_ / countSeconds) : 1.0f;
  show(*score, static_cast<int>(std::lround(static_cast<float>(GamePlay::sickScore) * share)));
  show(*target, GamePlay::instance().targetScore);
}

void ResultScore::declare(engine::ScriptDecl<ResultScore>& d) {
  d.field("score", &ResultScore::score).field("target", &ResultScore::target).field("countSeconds", &ResultScore::countSeconds);
}
