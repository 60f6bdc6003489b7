#pragma once
// While a patient is selected, a station that a tap would hand that patient to now breathes
// a little, so the player sees where the patient can go; a tap on a station that will not
// take the selected patient, or on an empty one with no patient selected, pops the refusal
// cross over it. It asks the station's own rule, so the cues never promise what the tap
// refuses. Looks and sound only.
#include "mission/breathing.h"
#include "platform/platform.h"

class TapHint : public engine::ScriptOf<TapHint> {
 public:
  static constexpr const char* kTypeName = "TapHint";
  static void declare(engine::ScriptDecl<TapHint>& d);

  float amount = 0.04f;  // the scale's swing

  void start() override;
  void update() override;

 private:
  // The state a tap of the next frame meets: taken once everything of this frame is done,
  // so the answer does not depend on the order of the scripts' hooks.
  engine::Task watchSelection();
  Breathing breathing_;
  engine::PickHit hit_;  // kept, so that its names keep their room from tap to tap
  bool selected_ = false, wouldTake_ = false, empty_ = false;
};

// Whether a tap on `station` (a diagnostic chair, bed or room) now takes a patient with
// the record `m`; false for anything that is not a station.
bool stationTakes(const engine::Entity& station, const class Move& m);
// Whether `station` holds no patient, none inside and none on the way in; false for anything
// that is not a station.
bool stationEmpty(const engine::Entity& station);
