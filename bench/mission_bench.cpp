// Simulation speed of a mission while it is being played (from its first frame to the frame
// its end test fires; never the results screen), without a window, and the heap allocations
// of its frames. Prints figures; asserts nothing.
//   mission_bench [--mission N] [--rounds R] [--seed K] [--where N]
// --where N prints the call stacks of the first N allocations made in steady frames
// (addresses: resolve them with addr2line -f -C -e mission_bench).
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/session.h"
#include "mission/GamePlay.h"

namespace {

std::size_t allocations = 0;

// Call stacks of the current frame's allocations, kept without allocating, printed once the
// frame turns out to be a steady one.
struct Stack {
  std::size_t bytes;
  int depth;
  void* frames[24];
};
Stack stacks[64];
int stacksKept = 0, stacksWanted = 0;
bool tracing = false;

void traceAllocation(std::size_t n) {
  if (!tracing || stacksKept == stacksWanted || stacksKept == 64) return;
  tracing = false;  // backtrace may allocate the first time
  Stack& s = stacks[stacksKept++];
  s.bytes = n;
  s.depth = backtrace(s.frames, 24);
  tracing = true;
}

void printStacks() {
  for (int i = 0; i < stacksKept; ++i) {
    std::fprintf(stderr, "allocation of %zu bytes:\n", stacks[i].bytes);
    backtrace_symbols_fd(stacks[i].frames, stacks[i].depth, STDERR_FILENO);
  }
  stacksWanted -= stacksKept;
}

}  // namespace

void* operator new(std::size_t n) {
  ++allocations;
  traceAllocation(n);
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
// Not inlined: the compiler would otherwise pair a `new` it sees with this `free`, and warn.
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

namespace {

constexpr long long kWarmUpFrames = 120;  // the first patients arrive; lists reach their size

struct Options {
  int mission = 60, rounds = 5;
  uint32_t seed = 1;
};

SessionOptions sessionOptions(const Options& o) {
  char scene[8];
  std::snprintf(scene, sizeof scene, "%02d", o.mission);
  SessionOptions s;
  s.scene = scene;
  s.mission = o.mission;
  s.seed = o.seed;
  return s;
}

bool inPlay(Session& s) { return !s.script<GamePlay>("Main Camera").ControlCheck; }

// The autoplayer keeps the room busy, as a player would. Its taps are recorded in a first
// run and replayed in the measured ones, so the figures are the game's and not the player's.
// Gives the number of frames in which the mission is played (0 if it never ends).
long long recordPlay(const Options& o, std::string& taps) {
  std::ostringstream out;
  Session player(sessionOptions(o));
  if (!player.ok()) {
    std::fprintf(stderr, "mission_bench: %s\n", player.error().c_str());
    return 0;
  }
  player.autoplay();
  player.record(&out);
  const long long limit = 60LL * 60 * 10;
  long long frames = 0;
  while (frames < limit && inPlay(player)) {
    player.frame();
    ++frames;
  }
  taps = out.str();
  return frames < limit ? frames : 0;
}

std::unique_ptr<Session> replay(const Options& o, const std::string& taps) {
  std::string error;
  auto events = parseInputScript(taps, "recorded taps", error);
  auto s = std::make_unique<Session>(sessionOptions(o));
  s->schedule(std::move(*events));
  return s;
}

struct Counts {
  std::size_t frames = 0, allocs = 0;
  void add(std::size_t made) {
    ++frames;
    allocs += made;
  }
  double perFrame() const { return frames ? double(allocs) / double(frames) : 0.0; }
};

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--mission") o.mission = std::atoi(argv[i + 1]);
    if (a == "--rounds") o.rounds = std::max(1, std::atoi(argv[i + 1]));
    if (a == "--seed") o.seed = static_cast<uint32_t>(std::atoi(argv[i + 1]));
    if (a == "--where") stacksWanted = std::atoi(argv[i + 1]);
  }
  engine::setVerboseLog(false);
  std::string taps;
  const long long played = recordPlay(o, taps);
  if (played <= kWarmUpFrames) {
    std::fprintf(stderr, "mission_bench: mission %d did not reach its end test\n", o.mission);
    return 1;
  }

  // Timed rounds: the played frames only, with nothing else in the loop.
  std::vector<double> rates;
  for (int r = 0; r < o.rounds; ++r) {
    auto s = replay(o, taps);
    const auto t0 = std::chrono::steady_clock::now();
    for (long long f = 0; f < played; ++f) s->frame();
    const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (inPlay(*s)) {
      std::fprintf(stderr, "mission_bench: a replay did not end where the recorded play did\n");
      return 1;
    }
    rates.push_back(double(played) / secs);
  }

  // One untimed round that looks at each frame. A frame that makes a patient, and the next
  // one in which its scripts start, allocate by nature (a copy of a template), and so does
  // the first walk along a path from a given place (its curve is built then, once); every
  // other frame, walks and taps included, should not.
  auto s = replay(o, taps);
  engine::Tweens& tweens = s->engine().tweens();
  Counts steady, walks, spawns, firstWalks;
  bool madeOne = false;
  for (long long f = 0; f < played; ++f) {
    const bool counted = f >= kWarmUpFrames;
    const bool starting = std::exchange(madeOne, false);
    const std::size_t entitiesBefore = s->engine().scene().entityCount();
    const auto movesBefore = tweens.started(), curvesBefore = tweens.curvesBuilt();
    const std::size_t before = allocations;
    stacksKept = 0;
    tracing = counted && stacksWanted > 0;
    s->frame();
    tracing = false;
    const std::size_t made = allocations - before;
    if (s->engine().scene().entityCount() > entitiesBefore) madeOne = true;
    if (!counted) continue;
    if (madeOne || starting) {
      spawns.add(made);
    } else if (tweens.curvesBuilt() != curvesBefore) {
      firstWalks.add(made);
    } else {
      steady.add(made);
      printStacks();
      if (tweens.started() != movesBefore) walks.add(made);
    }
  }

  const auto [lo, hi] = std::minmax_element(rates.begin(), rates.end());
  const double med = median(rates);
  // A figure of a debug or RelWithDebInfo build is not the speed a player gets.
  std::printf("%s build\n", MISSION_BENCH_BUILD_TYPE);
  std::printf("mission %d, seed %u: %lld frames in play (%.1f s of game time), %d rounds\n", o.mission, o.seed,
              played, double(played) / 60, o.rounds);
  std::printf("simulation: median %.0f frames/s (%.0f x real time), spread %.0f..%.0f (%.1f %%)\n", med,
              med / 60, *lo, *hi, (*hi - *lo) / med * 100);
  std::printf("heap allocations per frame after the first %lld frames:\n", kWarmUpFrames);
  std::printf("  steady frames: %.3f  (%zu allocations in %zu frames)\n", steady.perFrame(), steady.allocs,
              steady.frames);
  std::printf("    of them, frames that start a walk or a shake: %.3f  (%zu in %zu frames)\n", walks.perFrame(),
              walks.allocs, walks.frames);
  std::printf("  frames of a first walk along a path from its place: %.1f  (%zu in %zu frames)\n",
              firstWalks.perFrame(), firstWalks.allocs, firstWalks.frames);
  std::printf("  frames that make a patient or start its scripts: %.1f  (%zu in %zu frames)\n", spawns.perFrame(), spawns.allocs,
              spawns.frames);
  std::printf("summary: %s\n", s->summary().dump().c_str());
  return 0;
}
