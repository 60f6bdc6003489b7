#include "stations/door_walkers.h"

#include <algorithm>
#include <string>

#include "mission/patients.h"

using namespace engine;

void WayOut::begin(EntityRef patient) { walkers_.push_back({patient, 1}); }

EntityRef WayOut::ended(int leg, int lastLeg) {
  std::erase_if(walkers_, [](const Walker& w) { return !w.patient; });
  for (auto it = walkers_.begin(); it != walkers_.end(); ++it) {
    if (it->leg != leg || game().tweens().moving(it->patient)) continue;
    EntityRef p = it->patient;
    if (leg >= lastLeg)
      walkers_.erase(it);
    else
      ++it->leg;
    return p;
  }
  return {};
}

namespace walk {

void dropNeedIcon(EntityRef patient) {
  // The one own child of the template comes first; a need icon, if any, is at index 1.
  if (patient->childCount() > 1) destroy(patient->child(1));
}

EntityRef showNeed(EntityRef patient, EntityRef need) {
  EntityRef icon = instantiate(need, {0, 0, 0});
  icon->setParent(patient, {0, 4, 0});
  return icon;
}

}  // namespace walk
