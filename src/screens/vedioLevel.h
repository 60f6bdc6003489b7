#pragma once
// The failure panel's extra-time label: "+N", the seconds the current mission offers.
#include "platform/platform.h"
#include "platform/core/script_fields.h"

class vedioLevel : public engine::ScriptOf<vedioLevel> {
 public:
  static constexpr const char* kTypeName = "vedioLevel";
  static void declare(engine::ScriptDecl<vedioLevel>& d) {
    d.field("myValue", &vedioLevel::myValue).step("incValue", &vedioLevel::incValue);
  }

  engine::Ref<engine::TextLabel> myValue;

  void start() override;
  void incValue();
};
