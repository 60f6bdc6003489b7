#pragma once
// What the level-flow screens share: moving a panel in or out, asking for an advert, and
// leaving a mission scene so that the next one starts unpaused with an empty chair list.
#include <string>

#include "platform/platform.h"

namespace flow {

// Where panels rest on screen and where they are parked, in UI units.
inline constexpr engine::Vec3 kPanelShown{0, -0.1f, 0};
inline constexpr engine::Vec3 kPanelParked{0, 2, 0};

// A position move with no completion step.
void movePanel(engine::EntityRef panel, engine::Vec3 to, float seconds, int ease);

// Asks the one interstitial manager for a full-screen advert; it returns at once.
void askForInterstitial();

// Loads `scene` (after this frame), empties the chair list and clears the paused flag.
void reloadMission(const std::string& scene);

}  // namespace flow
