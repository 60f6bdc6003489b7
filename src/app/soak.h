#pragma once
// The campaign played back to back in one process: the autoplayer plays each mission and
// the driver presses the real buttons between them (the result panel's next, or its map
// button after a failure, then the map's mission button), measuring memory and entities at
// the start of every mission so that growth from one mission to the next shows.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "app/session.h"
#include "mission/mission_table.h"

// Live heap: allocations not yet freed and their bytes; a count below 0 means not counted.
struct HeapFigures {
  long long count = -1;
  long long bytes = 0;
};

// What the heap holds now, as far as glibc's allocator knows (bytes only).
HeapFigures mallocHeapFigures();
// The resident set of this process, now and at its peak, in kB (0 where /proc says nothing).
struct ResidentFigures {
  long long nowKb = 0, peakKb = 0;
};
ResidentFigures residentFigures();

struct SoakMission {
  int mission = 0;
  int attempt = 1;              // 2 and on: played again after a failure
  std::string ended;            // "success" or "failure"
  int score = 0, stars = 0;
  long long frames = 0;         // from the mission's first frame to its result panel's button
  size_t entitiesAtStart = 0;   // alive in the scene on the mission's first frame
  size_t entitiesPeak = 0;      // the most alive during the mission
  HeapFigures heapAtStart;      // as the options' probe counts it
  long long mallocAtStart = 0;  // bytes in use by malloc, C libraries' allocations (SDL's) included
  ResidentFigures resident;     // when the result panel's button is pressed
};

struct SoakOptions {
  int from = 2, to = kMissionCount;
  AutoplayPace pace = Autoplayer::kExpert;
  int attempts = 3;  // tries of one mission before the soak gives up on it
  std::function<HeapFigures()> heap = mallocHeapFigures;
  // Called with each mission as it ends, so that a long run prints as it goes.
  std::function<void(const SoakMission&)> onMission;
  // Called after every frame (a front end draws here).
  std::function<void()> onFrame;
};

struct SoakOutcome {
  std::vector<SoakMission> missions;  // every attempt, in play order
  std::string stuck;                  // empty: the campaign ran to its last mission
  std::vector<std::string> scenes;    // the scenes the run went through, in order, repeats collapsed
};

// Plays from the map (the session must be on "missionScene 1" with mission `from` open).
SoakOutcome runSoak(Session& session, const SoakOptions& options);

// What each of the last missions may hold above the first one judged: below what one
// allocation (or 2 kB) leaked a mission adds over fifty missions, above where the last
// missions of a flat run stand (within a dozen allocations and ten kB headless; drawn, single
// missions lift further, which the last ten together do not).
inline constexpr long long kSoakAllocationAllowance = 40;
inline constexpr long long kSoakHeapBytesAllowance = 64 * 1024;
inline constexpr long long kSoakPeakResidentAllowanceKb = 1024;
// How many of the last missions must all stand above the allowance to count as growth.
inline constexpr std::ptrdiff_t kSoakTailMissions = 10;

// Whether the figures stay flat from mission `from` on: every later mission starts with the
// same entity count, and the last missions hold no more live heap or peak resident memory
// than the first of them plus a small allowance. Empty when flat; else what grew, and by how much.
std::string soakGrowth(const std::vector<SoakMission>& missions, int from);
