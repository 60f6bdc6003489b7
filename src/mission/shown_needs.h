#pragma once
// What the mission's patients show they need: a station hangs the need icon on a patient as
// its second child.
#include <span>
#include <string_view>

// Whether a patient of the mission shows a need icon tagged one of `tags`.
bool aPatientShowsNeed(std::span<const std::string_view> tags);
