#pragma once
// A patient's identity (its character number picks every look) and its tap handler.
#include "platform/platform.h"

class patients : public engine::ScriptOf<patients> {
 public:
  static constexpr const char* kTypeName = "patients";
  static void declare(engine::ScriptDecl<patients>& d);

  int Chairno = 0;
  int id = 0;
  static inline bool tapselection = false;
  static void resetStatics() { tapselection = false; }
  // A selection made in a scene that is gone signals nothing to the next one.
  static void endOfScene() { tapselection = false; }

  void onTap() override;
  void SeatSpriteControl();
};
