#include "mission/shown_needs.h"

#include <algorithm>

#include "mission/GamePlay.h"

using namespace engine;

bool aPatientShowsNeed(std::span<const std::string_view> tags) {
  for (EntityRef p : GamePlay::patientlist) {
    if (!p || p->childCount() < 2) continue;
    EntityRef icon = p->child(1);
    if (icon && icon->activeInHierarchy() && std::find(tags.begin(), tags.end(), icon->tag) != tags.end()) return true;
  }
  return false;
}
