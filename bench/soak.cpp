// The campaign back to back in one process, missions 2 to 60 by default, with the figures
// of every mission's start and a verdict on whether they stay flat. Live allocations are
// counted by this program's own operator new and delete. With --render N every Nth frame is
// also drawn offscreen by the SDL front end with the game's art and sounds, so that its
// caches count too.
//   soak [--from M] [--to M] [--seed K] [--pace expert|casual] [--flat-from M] [--render N]
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>

#include "app/soak.h"
#include "platform/backend/sdl/backend.h"

namespace {
std::atomic<long long> liveCount{0}, liveBytes{0};

HeapFigures countedHeap() { return {liveCount.load(), liveBytes.load()}; }

void* counted(void* p) {
  if (p) {
    liveCount.fetch_add(1, std::memory_order_relaxed);
    liveBytes.fetch_add(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  }
  return p;
}
}  // namespace

void* operator new(std::size_t n) {
  if (void* p = counted(std::malloc(n ? n : 1))) return p;
  throw std::bad_alloc();
}
// The no-throw forms too (the standard library's temporary buffers use them), so that every
// allocation is counted and each is freed by the allocator that made it.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return counted(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p) noexcept {
  if (!p) return;
  liveCount.fetch_sub(1, std::memory_order_relaxed);
  liveBytes.fetch_sub(static_cast<long long>(malloc_usable_size(p)), std::memory_order_relaxed);
  std::free(p);
}
void operator delete[](void* p) noexcept { operator delete(p); }
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
void operator delete[](void* p, std::size_t) noexcept { operator delete(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { operator delete(p); }

int main(int argc, char** argv) {
  SoakOptions so;
  so.heap = countedHeap;
  uint32_t seed = 1;
  int flatFrom = 10, renderEvery = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i], v = argv[i + 1];
    if (a == "--from") so.from = std::atoi(v.c_str());
    if (a == "--to") so.to = std::atoi(v.c_str());
    if (a == "--seed") seed = static_cast<uint32_t>(std::atol(v.c_str()));
    if (a == "--flat-from") flatFrom = std::atoi(v.c_str());
    if (a == "--render") renderEvery = std::atoi(v.c_str());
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
  std::unique_ptr<engine::sdl::Backend> backend;
  if (renderEvery > 0) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::sdl::WindowOptions wo;
    wo.offscreen = true;
    std::string error;
    backend = engine::sdl::Backend::create(wo, error);
    if (!backend || !backend->loadAssets(o.assetsDir, error)) {
      std::fprintf(stderr, "soak: no offscreen front end: %s\n", error.c_str());
      return 2;
    }
    o.audio = &backend->audio();
  }
  Session session(o);
  if (!session.ok()) {
    std::fprintf(stderr, "soak: %s\n", session.error().c_str());
    return 2;
  }
  engine::RenderList list;
  if (backend)
    so.onFrame = [&] {
      if (session.engine().frame() % renderEvery) return;
      session.engine().buildRenderList(list);
      backend->render(list);
    };
  std::printf("soak: missions %d to %d, seed %u, %s pace, %s\n", so.from, so.to, seed, so.pace.name,
              backend ? ("drawn every " + std::to_string(renderEvery) + " frames").c_str() : "headless");
  std::printf("| Mission | Try | Result | Score | Stars | Frames | Entities at start | Most entities | Live allocations | Live heap kB | Malloc in use kB | RSS kB | Peak RSS kB |%s\n",
              backend ? " Cached texts |" : "");
  std::printf("|---|---|---|---|---|---|---|---|---|---|---|---|---|%s\n", backend ? "---|" : "");
  so.onMission = [&](const SoakMission& m) {
    std::printf("| %d | %d | %s | %d | %d | %lld | %zu | %zu | %lld | %lld | %lld | %lld | %lld |", m.mission, m.attempt, m.ended.c_str(), m.score, m.stars, m.frames,
                m.entitiesAtStart, m.entitiesPeak, m.heapAtStart.count, m.heapAtStart.bytes / 1024, m.mallocAtStart / 1024, m.resident.nowKb, m.resident.peakKb);
    if (backend) std::printf(" %zu |", backend->textCacheSize());
    std::printf("\n");
    std::fflush(stdout);
  };
  SoakOutcome out = runSoak(session, so);
  fs::remove_all(prefs);
  std::string grew = soakGrowth(out.missions, flatFrom);
  if (!out.stuck.empty()) std::printf("soak: STUCK: %s\n", out.stuck.c_str());
  bool judged = std::any_of(out.missions.begin(), out.missions.end(), [&](const SoakMission& m) { return m.mission >= flatFrom; });
  if (!judged)
    std::printf("soak: NO VERDICT: no mission from %d on was played\n", flatFrom);
  else if (grew.empty())
    std::printf("soak: FLAT from mission %d on (%zu missions played)\n", flatFrom, out.missions.size());
  else
    std::printf("soak: GROWS from mission %d on: %s\n", flatFrom, grew.c_str());
  return out.stuck.empty() && grew.empty() ? 0 : 1;
}
