#pragma once
// Mission 1's spare hint: hides its hand and alert box when the scene starts.
#include "platform/platform.h"
#include "platform/core/script_fields.h"

class tutorialsmission1 : public engine::ScriptOf<tutorialsmission1> {
 public:
  static constexpr const char* kTypeName = "tutorialsmission1";
  static void declare(engine::ScriptDecl<tutorialsmission1>& d) {
    d.field("myhand", &tutorialsmission1::myhand)
        .field("alertBox", &tutorialsmission1::alertBox)
        .field("daigonechair", &tutorialsmission1::daigonechair)
        .field("thermameter", &tutorialsmission1::thermameter)
        .field("lebel1", &tutorialsmission1::lebel1)
        .field("lebel2", &tutorialsmission1::lebel2)
        .field("stop", &tutorialsmission1::stop)
        .field("stop2", &tutorialsmission1::stop2);
  }

  engine::EntityRef myhand, alertBox, daigonechair, thermameter;
  engine::Ref<engine::TextLabel> lebel1, lebel2;
  bool stop = false, stop2 = false;

  void start() override {
    myhand->setActive(false);
    alertBox->setActive(false);
  }
};
