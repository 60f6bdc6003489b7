#pragma once
// The nurse's three inventory slots on screen: the slot image entities, in slot order.
#include <vector>

#include "platform/platform.h"

class eventaryshow : public engine::ScriptOf<eventaryshow> {
 public:
  static constexpr const char* kTypeName = "eventaryshow";
  static void declare(engine::ScriptDecl<eventaryshow>& d);

  std::vector<engine::EntityRef> ImageEventrylist;
  engine::EntityRef event1, event2, event3;

  void start() override;
};
