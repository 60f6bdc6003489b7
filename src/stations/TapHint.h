#pragma once
// While a patient is selected, a station that a tap would hand that patient to now breathes
// a little, so the player sees where the patient can go. It asks the station's own rule,
// so the cue never promises what the tap will refuse. Looks only.
#include "mission/breathing.h"
#include "platform/platform.h"

class TapHint : public engine::ScriptOf<TapHint> {
 public:
  static constexpr const char* kTypeName = "TapHint";
  static void declare(engine::ScriptDecl<TapHint>& d) { d.field("amount", &TapHint::amount); }

  float amount = 0.04f;  // the scale's swing

  void start() override { breathing_.rest = self().localScale; }
  void update() override;

 private:
  Breathing breathing_;
};

// Whether a tap on `station` (a diagnostic chair, bed or room) now takes a patient with
// the record `m`; false for anything that is not a station.
bool stationTakes(const engine::Entity& station, const class Move& m);
