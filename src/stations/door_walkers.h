#pragma once
// The patients on a closed room's way out. The room is free again as soon as its door
// opens, so a second patient can start the way out while the first is still on it, both
// with the same tag; each leg's completion step must act on the patient whose leg ended.
#include <vector>

#include "platform/platform.h"

class WayOut {
 public:
  // `patient` starts the first leg.
  void begin(engine::EntityRef patient);
  // The walker whose leg `leg` (1, 2, ...) has just ended: the earliest one on that leg
  // that has stopped moving. It is moved on to the next leg, or dropped after `lastLeg`.
  // None when nobody fits (a broken chain).
  engine::EntityRef ended(int leg, int lastLeg);

 private:
  struct Walker {
    engine::EntityRef patient;
    int leg;
  };
  std::vector<Walker> walkers_;
};

// The need icon above a patient, as the rooms show and drop it.
namespace walk {

// Removes the need icon the patient carries above its head (its child at index 1).
void dropNeedIcon(engine::EntityRef patient);
// Gives the patient a copy of `need` above its head, as the chairs and beds do.
engine::EntityRef showNeed(engine::EntityRef patient, engine::EntityRef need);

}  // namespace walk
