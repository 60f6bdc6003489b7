#include "stations/chair_needs.h"

void appendChairNeeds(int chair, int mission, bool second, const std::array<engine::EntityRef, 11>& templates,
                      std::vector<engine::EntityRef>& out) {
  const MissionRow* row = missionRow(mission);
  if (!row) return;
  const size_t c = chair == 1 ? 0 : 1;
  for (ChairNeed need : second ? row->chairSecond[c] : row->chairFirst[c]) out.push_back(templates[static_cast<size_t>(need)]);
}
