#pragma once
// The names of a patient's looks: a prefix and its character number ("animations/side_3").
// They are made once, before play, so that a walk that changes looks makes no text.
#include <string>
#include <string_view>

namespace looks {

// Still pictures of a patient; its walking sets are named in mission/walk_chain.h.
inline constexpr const char* kSeated = "single/seat_";
inline constexpr const char* kAtCounter = "single/backsp_";
inline constexpr const char* kAsleep = "sleep/sleep_";

// `prefix` followed by the character number `id`.
const std::string& numbered(std::string_view prefix, int id);

}  // namespace looks
