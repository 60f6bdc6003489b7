#pragma once
// Diagnostic chair 1: seats a selected waiting patient, draws its need, has the nurse
// treat it or refers it on, and walks it out past the pharmacy.
#include <vector>

#include "mission/mission_state.h"
#include "platform/platform.h"
#include "stations/diagnostic_chair.h"

class DaigonistChair : public DiagnosticChair<DaigonistChair> {
 public:
  static constexpr const char* kTypeName = "DaigonistChair";
  static void declare(engine::ScriptDecl<DaigonistChair>& d);

  engine::EntityRef TempPatients;
  // True while the chair can take a patient; the stations that take a referred patient
  // set it again.
  bool _chairFree1 = false;
  std::vector<engine::EntityRef> diseaseOnDaigonistChair;
  std::vector<engine::EntityRef> nextdiseaseOnDaigonistChair1;
  // Tap lock: while true the chair ignores taps.
  bool stopDoubleClick = false;
  bool BedsymbolDestroy = false;
  bool tutorialflow = false;
  // Set when it seats a patient; the first-day tutorial reads and clears it.
  static inline bool& dControlhand = missionState().play.chair1HandWanted;

  DaigonistChair();
  void start() override;

  // Immediate on this chair: an equipment need is checked in the same frame.
  void comparision();
  void CheckTreatmentPoint() { mech_.CheckTreatmentPoint(); }
  void myFirstlist();
  void mySecondlist();
};
