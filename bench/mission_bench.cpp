// Simulation speed of a mission scene played by the autoplayer without a window, and heap
// allocations per frame once the mission is under way (the aim is none). Prints figures; asserts nothing.
//   mission_bench [--mission N] [--frames F] [--seed K]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>

#include "app/session.h"

namespace {
std::size_t allocations = 0;
}

void* operator new(std::size_t n) {
  ++allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

int main(int argc, char** argv) {
  int mission = 30, frames = 60 * 60;
  uint32_t seed = 1;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--mission") mission = std::atoi(argv[i + 1]);
    if (a == "--frames") frames = std::atoi(argv[i + 1]);
    if (a == "--seed") seed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
  }
  engine::setVerboseLog(false);
  char scene[8];
  std::snprintf(scene, sizeof scene, "%02d", mission);
  SessionOptions o;
  o.scene = scene;
  o.mission = mission;
  o.seed = seed;
  // The autoplayer keeps the room busy, as a player would. Its taps are recorded first and
  // replayed, so that the figures are the game's and not the player's.
  std::ostringstream taps;
  {
    Session player(o);
    if (!player.ok()) {
      std::fprintf(stderr, "mission_bench: %s\n", player.error().c_str());
      return 1;
    }
    player.autoplay();
    player.record(&taps);
    player.runFrames(600 + frames);
  }
  std::string error;
  auto events = parseInputScript(taps.str(), "recorded taps", error);
  Session s(o);
  s.schedule(std::move(*events));
  // Warm up: the chairs fill, the first walks and treatments run.
  s.runSeconds(10);

  // Steady state: frames in which nothing is created or started. Spawns, walks and
  // treatments start now and then; those frames allocate by nature and are counted apart.
  std::size_t quietFrames = 0, quietAllocs = 0, busyFrames = 0, busyAllocs = 0;
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) {
    std::size_t before = allocations;
    size_t entitiesBefore = s.engine().scene().entityCount();
    auto movesBefore = s.engine().tweens().started();
    s.frame();
    std::size_t made = allocations - before;
    bool quiet = s.engine().scene().entityCount() == entitiesBefore && s.engine().tweens().started() == movesBefore;
    (quiet ? quietFrames : busyFrames) += 1;
    (quiet ? quietAllocs : busyAllocs) += made;
  }
  double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("mission %d, seed %u, %d frames after a 10 s warm-up\n", mission, seed, frames);
  std::printf("simulation: %.0f frames/s (%.1f x real time)\n", frames / secs, frames / secs / 60.0);
  std::printf("heap allocations per frame, steady frames: %.3f (%zu frames)\n", quietFrames ? double(quietAllocs) / quietFrames : 0.0, quietFrames);
  std::printf("heap allocations per frame, frames that start a walk or a patient: %.1f (%zu frames)\n",
              busyFrames ? double(busyAllocs) / busyFrames : 0.0, busyFrames);
  std::printf("summary: %s\n", s.summary().dump().c_str());
  return 0;
}
