#pragma once
// Which kinds of station a mission's need lists can send a patient to, and the mission in
// which each is first needed, worked out from the mission table: a bed or the examination
// room only when something sends a patient there, a second chair need only when the mission
// gives second needs.
#include <vector>

#include "mission/mission_table.h"

enum class Station { bed, examinationRoom, laboratory, operationTheatre };

std::vector<Station> stationsNeeded(const MissionRow& row);
// The kinds of station first needed in `mission` (none before or after), in the order above.
std::vector<Station> stationsFirstNeededIn(int mission);
