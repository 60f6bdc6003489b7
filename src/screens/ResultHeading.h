#pragma once
// A result panel's heading on its band: the mission's number and how it ended, in the
// player's language ("{number}" in the text is the mission's number).
#include <string>

#include "platform/platform.h"

class ResultHeading : public engine::ScriptOf<ResultHeading> {
 public:
  static constexpr const char* kTypeName = "ResultHeading";
  static void declare(engine::ScriptDecl<ResultHeading>& d);

  engine::Ref<engine::TextLabel> heading;
  std::string key;

  void start() override;
};
