#include "stations/door_timer.h"

#include <algorithm>

using namespace engine;

namespace door {

void makeRoom(std::string& picture, const std::string& one, const std::string& other) {
  picture.reserve(std::max(one.size(), other.size()));
}

void close(EntityRef patient, SpriteRenderer& door, const std::string& closedPicture, bool& running, float& sum) {
  patient->setActive(false);
  door.sprite = closedPicture;
  running = true;
  // Normally the sum is already 0 here. It is not when the firing that follows a further
  // need is still pending as the next patient reaches the door; that patient gets its own
  // full 4 s.
  sum = 0;
}

bool due(bool running, float& sum) {
  if (!running) return false;
  sum += deltaTime() / 2;
  return sum >= kOpenAt;
}

void open(SpriteRenderer& door, const std::string& openPicture, float& sum) {
  door.sprite = openPicture;
  sum = 0;
}

bool stillWaiting(EntityRef waiting, EntityRef current, const std::string& stationTag) {
  return waiting && waiting == current && waiting->tag == stationTag;
}

}  // namespace door
