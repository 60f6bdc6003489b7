#include "app/monkey.h"

#include <cstdio>
#include <deque>
#include <iostream>
#include <random>

#include "app/headless_run.h"
#include "app/monkey_invariants.h"
#include "app/quit_signals.h"

using namespace engine;

namespace {

constexpr float kWidth = 1280, kHeight = 720;  // virtual pixels
constexpr size_t kRecentEvents = 8;

class Monkey {
 public:
  Monkey(Session& session, uint32_t seed) : s_(session), rng_(seed) {}

  MonkeyOutcome run(long long events) {
    MonkeyOutcome out;
    for (out.events = 0; out.events < events && !quitSignalled();) {
      ++out.events;
      remember(act());
      for (int f = frames_; f > 0 && !quitSignalled(); --f)
        if (!frame(out)) return out;
    }
    return out;
  }

 private:
  float uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng_); }
  int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  static std::string at(Vec2 v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)", v.x, v.y);
    return buf;
  }

  // One random event, queued for the frames that follow it; returns what it was.
  std::string act() {
    // Now and then the player just watches: missions get to play out their clock.
    frames_ = between(0, 19) == 0 ? between(60, 600) : between(1, 30);
    // Out of 200: what can be tapped most, then anywhere, drags; the ways out of a screen
    // (back, leaving the app) rarely, or no mission would last past its first seconds.
    int roll = between(0, 199);
    if (roll < 50) {
      Vec2 v{uniform(0, kWidth), uniform(0, kHeight)};
      s_.tapVirtual(v.x, v.y);
      return "tap at " + at(v);
    }
    if (roll < 70) {
      Vec2 a{uniform(0, kWidth), uniform(0, kHeight)}, b{uniform(0, kWidth), uniform(0, kHeight)};
      Engine& eng = s_.engine();
      Vec3 wa = eng.virtualToWorld(a), wb = eng.virtualToWorld(b);
      int length = between(1, 60);
      s_.drag(wa, wb, length);
      frames_ = length + between(1, 10);
      return "drag " + at(a) + " to " + at(b) + " over " + std::to_string(length) + " frames";
    }
    if (roll < 75) {
      s_.back();
      return "back";
    }
    if (roll < 80) {
      focusLost_ = true;
      frames_ = 1;
      return "focus lost and back";
    }
    return tapSomethingTappable();
  }

  std::string tapSomethingTappable() {
    Engine& eng = s_.engine();
    std::vector<std::pair<Entity*, Vec2>> targets;
    for (const auto& e : eng.scene().entities()) {
      if (!e->alive() || !e->collider || !e->collider->enabled || !e->activeInHierarchy()) continue;
      if (auto v = eng.tapPointOf(*e); v && v->x >= 0 && v->x <= kWidth && v->y >= 0 && v->y <= kHeight) targets.push_back({e.get(), *v});
    }
    if (targets.empty()) return "nothing to tap";
    auto [e, v] = targets[static_cast<size_t>(between(0, static_cast<int>(targets.size()) - 1))];
    s_.tapVirtual(v.x, v.y);
    return "tap on '" + e->name + "' at " + at(v);
  }

  // One frame (a focus loss is a frame of its own, then the return), then the checks.
  bool frame(MonkeyOutcome& out) {
    if (focusLost_) {
      focusLost_ = false;
      InputBatch away;
      away.appPaused = true;
      if (!step(out, away)) return false;
      InputBatch back;
      back.appResumed = true;
      return step(out, back);
    }
    return step(out, {});
  }

  bool step(MonkeyOutcome& out, const InputBatch& batch) {
    Engine& eng = s_.engine();
    try {
      s_.frame(batch);
    } catch (const std::exception& e) {  // escaped every hook's guard: reported as a broken run
      return report(out, std::string("the frame threw: ") + e.what());
    }
    if (eng.quitRequested()) {  // the exit dialog's yes: the player opens the game again
      eng.clearQuitRequest();
      eng.loadScene("");
      logDebug("monkey: the game ended itself; starting again at the splash");
    }
    if (eng.activeSceneName() != scene_) {
      scene_ = eng.activeSceneName();
      logDebug("monkey: in scene '" + scene_ + "' at frame " + std::to_string(eng.frame()));
    }
    std::string broken = checks_.check(eng);
    return broken.empty() || report(out, broken);
  }

  // Always false: the run stops here.
  bool report(MonkeyOutcome& out, const std::string& broken) {
    Engine& eng = s_.engine();
    nlohmann::json report;
    report["broken"] = broken;
    report["frame"] = eng.frame();
    report["event"] = out.events;
    report["recent events"] = nlohmann::json(std::vector<std::string>(recent_.begin(), recent_.end()));
    report["state"] = MonkeyInvariants::state(eng);
    report["summary"] = s_.summary();
    out.broken = "monkey: " + broken + " at frame " + std::to_string(eng.frame()) + ", after event " + std::to_string(out.events) + " (" +
                 recent_.back() + ")\n" + report.dump(1);
    return false;
  }

  void remember(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > kRecentEvents) recent_.pop_front();
  }

  Session& s_;
  std::mt19937 rng_;
  MonkeyInvariants checks_;
  std::deque<std::string> recent_;
  std::string scene_;
  int frames_ = 1;
  bool focusLost_ = false;
};

}  // namespace

MonkeyOutcome runMonkeyOn(Session& session, long long events, uint32_t seed) { return Monkey(session, seed).run(events); }

int runMonkey(const Options& o) {
  Session session(headlessSessionOptions(o));
  if (!session.ok()) {
    std::cerr << "hospital: " << session.error() << "\n";
    return 2;
  }
  MonkeyOutcome out = runMonkeyOn(session, o.monkey, o.seed);
  std::cout << "monkey: " << out.events << " events run\n";
  if (!out.broken.empty()) std::cout << out.broken << "\n";
  std::cout << session.summary().dump() << std::endl;
  return out.broken.empty() ? 0 : 1;
}
