#pragma once
// The diagnostic chairs' need lists by mission (chair_needs.cpp: chair 1's table, then chair
// 2's). A need names one of the chair's need templates; repeats weigh the draw.
#include <array>
#include <vector>

#include "platform/platform.h"

// The need templates, in the order the chair passes them.
enum class ChairNeed { thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot };

// Appends chair `chair`'s first or second list for `mission` (none outside the table).
void appendChairNeeds(int chair, int mission, bool second, const std::array<engine::EntityRef, 11>& templates,
                      std::vector<engine::EntityRef>& out);
