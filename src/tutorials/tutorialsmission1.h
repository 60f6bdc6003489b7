#pragma once
// Mission 1's spare hint: hides its hand and alert box when the scene starts.
#include "platform/platform.h"

class tutorialsmission1 : public engine::ScriptOf<tutorialsmission1> {
 public:
  static constexpr const char* kTypeName = "tutorialsmission1";
  static void declare(engine::ScriptDecl<tutorialsmission1>& d);

  engine::EntityRef myhand, alertBox, daigonechair, thermameter;
  engine::Ref<engine::TextLabel> lebel1, lebel2;
  bool stop = false, stop2 = false;

  void start() override {
    myhand->setActive(false);
    alertBox->setActive(false);
  }
};
