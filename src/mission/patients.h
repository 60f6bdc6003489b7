#pragma once
// A patient's identity (its character number picks every look) and its tap handler.
#include "mission/mission_state.h"
#include "platform/platform.h"

class patients : public engine::ScriptOf<patients> {
 public:
  static constexpr const char* kTypeName = "patients";
  static void declare(engine::ScriptDecl<patients>& d);

  int Chairno = 0;
  int id = 0;
  // A patient was tapped: the first-day tutorial reads and clears it.
  static inline bool& tapselection = missionState().play.patientTapped;

  void onTap() override;
  void SeatSpriteControl();
};
