#pragma once
// A caption that reads "ok" in the language the scene started in, in that language's font.
#include <string>

#include "platform/platform.h"

class test : public engine::ScriptOf<test> {
 public:
  static constexpr const char* kTypeName = "test";
  static void declare(engine::ScriptDecl<test>& d);

  engine::Ref<engine::TextLabel> nm;
  std::string hindiFont, otherFont;
  // The engine's one localisation manager; it outlives every scene.
  engine::Localisation* langManager = nullptr;

  void start() override;
};
