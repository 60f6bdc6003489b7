#pragma once
// The failure panel's extra-time label: "+N", the seconds the current mission offers.
#include "platform/platform.h"

class vedioLevel : public engine::ScriptOf<vedioLevel> {
 public:
  static constexpr const char* kTypeName = "vedioLevel";
  static void declare(engine::ScriptDecl<vedioLevel>& d);

  engine::Ref<engine::TextLabel> myValue;

  void start() override;
  void incValue();
};
