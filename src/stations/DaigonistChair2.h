#pragma once
// Diagnostic chair 2: chair 1's twin, with its own lists, paths, tag and flags; unusable
// in mission 1, and its treatment check for an equipment need comes 3 s after the icon.
#include <vector>

#include "platform/platform.h"
#include "stations/diagnostic_chair.h"

class DaigonistChair2 : public DiagnosticChair<DaigonistChair2> {
 public:
  static constexpr const char* kTypeName = "DaigonistChair2";
  static void declare(engine::ScriptDecl<DaigonistChair2>& d);

  engine::EntityRef TempPatients2;
  bool _chairFree2 = false;
  std::vector<engine::EntityRef> diseaseOnDaigonistChair2;
  std::vector<engine::EntityRef> nextdiseaseOnDaigonistChair2;
  bool stopDoubleClick2 = false;
  int methodSelection = 0;

  DaigonistChair2();
  void start() override;

  // A timed sequence on this chair: the check for an equipment need waits 3 s.
  engine::Task comparision() { return mech_.comparision(); }
  void CheckTreatmentPoint2() { mech_.CheckTreatmentPoint(); }
  void myFirstlist();
  void mySecondlist();
};
