#pragma once
// The continue action at the end of the first mission: it opens mission 2, which no
// mission end does for mission 1, keeps the first day's stars as mission 1's best, and
// returns to the map.
#include "platform/platform.h"

class conti : public engine::ScriptOf<conti> {
 public:
  static constexpr const char* kTypeName = "conti";
  static void declare(engine::ScriptDecl<conti>& d) { d.step("levelpageMove", &conti::levelpageMove); }

  void levelpageMove();
};
