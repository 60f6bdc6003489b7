#pragma once
// The score and the target on a result panel. When the panel comes into view the score
// counts up from 0 to the mission's score in `countSeconds`, with its tally sound.
#include "platform/platform.h"

class ResultScore : public engine::ScriptOf<ResultScore> {
 public:
  static constexpr const char* kTypeName = "ResultScore";
  static void declare(engine::ScriptDecl<ResultScore>& d);

  engine::Ref<engine::TextLabel> score, target;
  float countSeconds = 0.8f;

  void update() override;

 private:
  float counted_ = -1;  // seconds of counting so far; below 0 while the panel is away
};
