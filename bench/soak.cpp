// The campaign back to back in one process, missions 2 to 60 by default, with the figures
// of every mission's start and a verdict on whether they stay flat. Live allocations are
// counted by this program's own operator new and delete.
//   soak [--from M] [--to M] [--seed K] [--pace expert|casual] [--flat-from M]
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <string>

#include "app/soak.h"

namespace {
std::atomic<long long> liveCount{0}, liveBytes{0};

HeapFigures countedHeap() { return {liveCount.load(), liveBytes.load()}; }
}  // namespace

void* operator new(std::size_t n) {
  void* p = std::malloc(n ? n : 1);
  if (!p) throw std::bad_alloc();
  liveCount.fetch_add(1, std::memory_order_relaxed);
  liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  return p;
}
void* operator new[](std::size_t n) { return operator new(n); }
void operator delete(void* p) noexcept {
  if (!p) return;
  liveCount.fetch_sub(1, std::memory_order_relaxed);
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }

int main(int argc, char** argv) {
  SoakOptions so;
  so.heap = countedHeap;
  uint32_t seed = 1;
  int flatFrom = 10;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--from") so.from = std::atoi(v.c_str());
    if (a == "--to") so.to = std::atoi(v.c_str());
    if (a == "--seed") seed = static_cast<uint32_t>(std::atol(v.c_str()));
    if (a == "--flat-from") flatFrom = std::atoi(v.c_str());
    if (a == "--pace") {
      auto pace = Autoplayer::paceNamed(v);
      if (!pace) {
        std::fprintf(stderr, "soak: --pace takes expert or casual\n");
        return 2;
      }
      so.pace = *pace;
    }
  }
  engine::setVerboseLog(false);
  // Progress on disk as a player's would be, with the first mission of the run open.
  namespace fs = std::filesystem;
  fs::path prefs = fs::temp_directory_path() / ("hospital-soak-" + std::to_string(::getpid()));
  fs::create_directories(prefs);
  std::ofstream(prefs / "prefs.json") << "{\"Unlockvalue\": " << so.from << "}";

  SessionOptions o;
  o.scene = "missionScene 1";
  o.seed = seed;
  o.prefsDir = prefs.string();
  Session session(o);
  if (!session.ok()) {
    std::fprintf(stderr, "soak: %s\n", session.error().c_str());
    return 2;
  }
  std::printf("soak: missions %d to %d, seed %u, %s pace\n", so.from, so.to, seed, so.pace.name);
  std::printf("| Mission | Try | Result | Score | Stars | Frames | Entities at start | Most entities | Live allocations | Live heap kB | RSS kB | Peak RSS kB |\n");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|\n");
  so.onMission = [](const SoakMission& m) {
    std::printf("| %d | %d | %s | %d | %d | %lld | %zu | %zu | %lld | %lld | %lld | %lld |\n", m.mission, m.attempt, m.ended.c_str(), m.score, m.stars, m.frames,
                m.entitiesAtStart, m.entitiesPeak, m.heapAtStart.count, m.heapAtStart.bytes / 1024, m.resident.nowKb, m.resident.peakKb);
    std::fflush(stdout);
  };
  SoakOutcome out = runSoak(session, so);
  fs::remove_all(prefs);
  std::string grew = soakGrowth(out.missions, flatFrom);
  if (!out.stuck.empty()) std::printf("soak: STUCK: %s\n", out.stuck.c_str());
  if (grew.empty())
    std::printf("soak: FLAT from mission %d on (%zu missions played)\n", flatFrom, out.missions.size());
  else
    std::printf("soak: GROWS from mission %d on: %s\n", flatFrom, grew.c_str());
  return out.stuck.empty() && grew.empty() ? 0 : 1;
}
