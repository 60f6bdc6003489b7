#include "stations/door_walkers.h"

#include <algorithm>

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
