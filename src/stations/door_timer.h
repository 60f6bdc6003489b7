#pragma once
// The door of the three closed rooms. The walk in ends with the patient hidden behind the
// closed door; the timer then sums half of each frame's time, so the door opens after 4 s
// of play. It reads game time only, never the paused flag.
#include <string>

#include "platform/platform.h"

namespace door {

constexpr float kOpenAt = 2;

// Gives `picture` room for either of two names, so that the door (or the theatre's light)
// switches between them in place.
void makeRoom(std::string& picture, const std::string& one, const std::string& other);

// Hides the patient behind the closed door and starts the timer from nothing.
void close(engine::EntityRef patient, engine::SpriteRenderer& door, const std::string& closedPicture, bool& running,
           float& sum);

// Advances a running timer by one frame; true in the frame in which the door is due to open.
bool due(bool running, float& sum);

// Shows the open door and clears the sum for the next patient.
void open(engine::SpriteRenderer& door, const std::string& openPicture, float& sum);

// A patient given a further need waits at the door until another station takes it in
// (re-tagging it) or the station takes someone else. The timer fires once more after a
// further need; it may act on the waiting patient only while that one is still there.
bool stillWaiting(engine::EntityRef waiting, engine::EntityRef current, const std::string& stationTag);

}  // namespace door
