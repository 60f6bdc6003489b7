#pragma once
// The score and the target on a result panel, as the mission controller holds them.
#include "platform/platform.h"

class ResultScore : public engine::ScriptOf<ResultScore> {
 public:
  static constexpr const char* kTypeName = "ResultScore";
  static void declare(engine::ScriptDecl<ResultScore>& d) {
    d.field("score", &ResultScore::score).field("target", &ResultScore::target);
  }

  engine::Ref<engine::TextLabel> score, target;

  void update() override;
};
