#include "app/soak.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>

#include "mission/mission_table.h"

using namespace engine;

namespace {

const char* const kMap = "missionScene 1";
constexpr double kButtonWait = 15;      // seconds a button may take to come to rest and act
constexpr double kOvertime = 30;        // seconds past a mission's clock before it counts as stuck
constexpr float kScreenW = 1280, kScreenH = 720;

std::string missionScene(int n) {
  char name[8];
  std::snprintf(name, sizeof name, "%02d", n);
  return name;
}

// Only living entities are counted, as the scene's list can also hold ones that are not alive.
size_t aliveEntities(Engine& eng) {
  return static_cast<size_t>(std::count_if(eng.scene().entities().begin(), eng.scene().entities().end(), [](const auto& e) { return e->alive(); }));
}

class SoakDriver {
 public:
  SoakDriver(Session& s, const SoakOptions& o) : s_(s), o_(o) { noteScene(); }

  // The session must start where the first mission's button can be tapped. n moves on only after a
  // win; with 3 attempts allowed, the third failure raises attempt to 4 and ends the run. A
  // mission is listed only once the map is open again.
  SoakOutcome run() {
    int attempt = 1;
    for (int n = o_.from; n <= o_.to && out_.stuck.empty();) {
      if (!press("mission" + std::to_string(n), missionScene(n))) break;
      SoakMission m;
      if (!play(n, attempt, m)) break;
      bool won = m.ended == "success";
      // A win opens the next mission; after a failure the player tries the same one again.
      if (!waitForButton(won ? "next" : "levelpage")) break;
      // Taken while the result is still showing, so the frame count includes the wait for the
      // button.
      m.resident = residentFigures();
      m.frames = s_.engine().frame() - startFrame_;
      if (!press(won ? "next" : "levelpage", kMap)) break;
      out_.missions.push_back(m);
      if (o_.onMission) o_.onMission(m);
      if (won) {
        ++n;
        attempt = 1;
      } else if (++attempt > o_.attempts) {
        out_.stuck = "mission " + std::to_string(n) + " failed " + std::to_string(o_.attempts) + " times";
      }
    }
    // out_ is a member, so without the move the return would copy it.
    return std::move(out_);
  }

 private:
  // From the mission's first frame to its result.
  bool play(int n, int attempt, SoakMission& m) {
    // The starting figures are taken before the mission's frames are run, so that attempts are
    // compared at the same point.
    Engine& eng = s_.engine();
    m.mission = n;
    m.attempt = attempt;
    m.entitiesAtStart = m.entitiesPeak = aliveEntities(eng);
    m.heapAtStart = o_.heap();
    m.mallocAtStart = mallocHeapFigures().bytes;
    startFrame_ = eng.frame();
    // Replaces the autoplayer with a fresh one, so nothing it remembered from the last mission
    // carries over.
    s_.autoplay(o_.pace);
    const MissionRow* row = missionRow(n);
    // A mission with a 120 s clock gets 150 s worth of frames. One without a table row gets the
    // overtime alone.
    const long long limit = frameAt((row ? row->levelTime : 0) + kOvertime);
    for (long long f = 0; f < limit; ++f) {
      if (!frame()) return false;
      m.entitiesPeak = std::max(m.entitiesPeak, aliveEntities(eng));
      nlohmann::json sum = s_.summary();
      if (sum["ended"] != "running") {
        m.ended = sum["ended"];
        m.score = sum["score"];
        m.stars = sum["stars"];
        return true;
      }
    }
    return fail("mission " + std::to_string(n) + " did not end within " + std::to_string(static_cast<int>(kOvertime)) + " s of its clock");
  }

  // Where the button can be tapped, once it is shown on the screen, standing still and the
  // first thing a finger there would hit, and the scene has stopped dropping taps.
  std::optional<Vec2> restingSpot(const std::string& name) {
    Engine& eng = s_.engine();
    EntityRef e = eng.scene().find(name);
    if (eng.dropsTaps() || !e || !e->collider || !e->collider->enabled) return std::nullopt;
    auto at = eng.tapPointOf(*e);
    if (!at || at->x < 0 || at->x > kScreenW || at->y < 0 || at->y > kScreenH) return std::nullopt;
    bool still = lastSpot_ && lastSpot_->x == at->x && lastSpot_->y == at->y;
    lastSpot_ = at;
    if (!still) return std::nullopt;
    PickHit hit = eng.pickUiAt(Engine::virtualToUi(*at));
    if (!hit || hit.entity != e) return std::nullopt;
    return at;
  }

  bool waitForButton(const std::string& name) {
    // Without the reset, a spot left by an earlier button could count as the first look at this
    // one.
    lastSpot_.reset();
    for (long long f = frameAt(kButtonWait); f > 0; --f) {
      if (restingSpot(name)) return true;
      if (!frame()) return false;
    }
    return fail("'" + name + "' never came to rest on the screen in '" + s_.engine().activeSceneName() + "'");
  }

  // Taps the button when it is ready and waits for the scene it opens.
  bool press(const std::string& name, const std::string& scene) {
    if (!waitForButton(name)) return false;
    // The tap is only queued here; the first frame() of the loop delivers it.
    s_.tap(name);
    for (long long f = frameAt(kButtonWait); f > 0; --f) {
      if (!frame()) return false;
      if (s_.engine().activeSceneName() == scene) return true;
    }
    return fail("'" + name + "' pressed in '" + s_.engine().activeSceneName() + "' did not open '" + scene + "'");
  }

  bool frame() {
    // The hook and the scene note come before the quit test, so the frame in which the game ends
    // itself is still observed.
    s_.frame();
    if (o_.onFrame) o_.onFrame();
    noteScene();
    if (s_.engine().quitRequested()) return fail("the game ended itself");
    return true;
  }

  void noteScene() {
    const std::string& now = s_.engine().activeSceneName();
    // Only changes are noted, so a scene that is returned to appears again.
    if (out_.scenes.empty() || out_.scenes.back() != now) out_.scenes.push_back(now);
  }

  bool fail(const std::string& why) {
    out_.stuck = why + ", at frame " + std::to_string(s_.engine().frame());
    return false;
  }

  Session& s_;
  const SoakOptions& o_;
  SoakOutcome out_;
  long long startFrame_ = 0;
  std::optional<Vec2> lastSpot_;
};

// The first number on the line of /proc/self/status that starts with `key`.
long long statusKb(const std::string& key) {
  // atoll skips the blanks after the key and stops before the unit. A file that cannot be read or
  // a key that is not found gives 0.
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return std::atoll(line.c_str() + key.size());
  return 0;
}

}  // namespace

HeapFigures mallocHeapFigures() {
#if defined(__GLIBC__)
  struct mallinfo2 mi = mallinfo2();
#else  // the page's malloc has only the older form
  struct mallinfo mi = mallinfo();
#endif
  return {-1, static_cast<long long>(mi.uordblks + mi.hblkhd)};
}

ResidentFigures residentFigures() { return {statusKb("VmRSS:"), statusKb("VmHWM:")}; }

SoakOutcome runSoak(Session& session, const SoakOptions& options) { return SoakDriver(session, options).run(); }

// Returns an empty string when nothing grew or when there is no later mission to compare with the
// base, which is the first one numbered from or higher.
std::string soakGrowth(const std::vector<SoakMission>& missions, int from) {
  auto base = std::find_if(missions.begin(), missions.end(), [&](const SoakMission& m) { return m.mission >= from; });
  if (base == missions.end()) return "no mission from " + std::to_string(from) + " on was played";
  // What leaks stays: growth shows in every one of the last missions, where a cache that
  // churns lifts one mission now and then.
  const std::ptrdiff_t after = missions.end() - base - 1;
  if (after == 0) return "";
  // The minimum keeps the base out of its own tail: with two missions after it, the tail holds two
  // at most.
  auto tail = missions.end() - std::min(kSoakTailMissions, after);
  std::string grew;
  auto check = [&](const char* what, auto figure, long long allowance) {
    // The lowest figure of the tail must exceed the base plus the allowance. With base 100 and
    // allowance 10, a tail of 115, 109, 120 passes, while 115, 112, 120 is reported.
    auto low = std::min_element(tail, missions.end(), [&](const SoakMission& a, const SoakMission& b) { return figure(a) < figure(b); });
    if (figure(*base) < 0 || figure(*low) <= figure(*base) + allowance) return;
    grew += (grew.empty() ? "" : "; ") + std::string(what) + " " + std::to_string(figure(*base)) + " at mission " + std::to_string(base->mission) +
            ", at least " + std::to_string(figure(*low)) + " in each of the last " + std::to_string(missions.end() - tail) + " missions";
  };
  check("live allocations", [](const SoakMission& m) { return m.heapAtStart.count; }, kSoakAllocationAllowance);
  check("live heap bytes", [](const SoakMission& m) { return m.heapAtStart.bytes; }, kSoakHeapBytesAllowance);
  check("bytes in use by malloc", [](const SoakMission& m) { return m.mallocAtStart; }, kSoakHeapBytesAllowance);
  check("peak resident kB", [](const SoakMission& m) { return m.resident.peakKb; }, kSoakPeakResidentAllowanceKb);
  // Entities have no noise: one more at any start is one left behind.
  for (auto m = base; m != missions.end(); ++m)
    if (m->entitiesAtStart != base->entitiesAtStart) {
      grew += (grew.empty() ? "" : "; ") + std::string("entities at the start ") + std::to_string(base->entitiesAtStart) + " at mission " +
              std::to_string(base->mission) + ", " + std::to_string(m->entitiesAtStart) + " at mission " + std::to_string(m->mission);
      // The first mission that differs is enough; a lower count is reported just like a higher
      // one.
      break;
    }
  return grew;
}
