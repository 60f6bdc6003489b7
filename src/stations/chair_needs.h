#pragma once
// The diagnostic chairs' need lists for the current mission, from the mission table.
#include <array>
#include <vector>

#include "mission/mission_table.h"
#include "platform/platform.h"

// Appends chair `chair`'s first or second list for `mission` (none outside the table), each
// need as its template: `templates` in ChairNeed's order.
void appendChairNeeds(int chair, int mission, bool second, const std::array<engine::EntityRef, 11>& templates,
                      std::vector<engine::EntityRef>& out);
