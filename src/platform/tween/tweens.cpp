#include "platform/tween/tweens.h"

#include <algorithm>

#include "platform/core/entity.h"
#include "platform/core/log.h"
#include "platform/core/script.h"

namespace engine {

std::shared_ptr<const PathCurve> Tweens::curveFor(std::string_view pathName, const std::vector<Vec3>& points, bool reverse, Vec3 start) {
  for (const CachedCurve& c : curves_)
    if (c.reverse == reverse && c.start == start && c.path == pathName) return c.curve;
  std::vector<Vec3> pts;
  pts.reserve(points.size() + 1);
  pts.push_back(start);
  if (reverse)
    pts.insert(pts.end(), points.rbegin(), points.rend());
  else
    pts.insert(pts.end(), points.begin(), points.end());
  ++curvesBuilt_;
  curves_.push_back({std::string(pathName), reverse, start, std::make_shared<const PathCurve>(pts)});
  return curves_.back().curve;
}

void Tweens::move(EntityRef who, std::string_view pathName, const std::vector<Vec3>& points, const MoveArgs& args) {
  Tween t;
  t.curve = curveFor(pathName, points, args.reverse, who->position());
  start(who, std::move(t), args);
}

void Tweens::moveTo(EntityRef who, const MoveArgs& args) {
  Tween t;
  t.from = who->position();
  t.to = args.position;
  start(who, std::move(t), args);
}

void Tweens::start(EntityRef who, Tween t, const MoveArgs& args) {
  Entity& e = *who;
  for (auto& other : tweens_)
    if (!other.done && !other.isShake && other.target == who) {
      other.done = true;
      // Characters never start a walk while another runs; if one does, a chain is broken.
      if (e.animator) fault("move of '" + e.name + "' replaced the move it was making (next step '" + std::string(args.onComplete) + "')");
    }
  t.target = who;
  t.duration = std::max(args.time, 0.0f);
  t.ease = args.easetype;
  if (!args.onComplete.empty()) {
    auto name = stepNames_.find(args.onComplete);
    if (name == stepNames_.end()) name = stepNames_.emplace(args.onComplete).first;
    t.onComplete = &*name;
  }
  t.completeTarget = args.oncompleteTarget;
  tweens_.push_back(std::move(t));
  ++started_;
}

void Tweens::shake(EntityRef who, Vec3 amount, float time) {
  Tween t;
  t.target = who;
  t.isShake = true;
  t.shakeAmount = amount;
  t.duration = std::max(time, 0.0f);
  tweens_.push_back(std::move(t));
  ++started_;
}

void Tweens::pause(EntityRef who) {
  for (auto& t : tweens_)
    if (t.target == who) t.paused = true;
}

void Tweens::resume(EntityRef who) {
  for (auto& t : tweens_)
    if (t.target == who) t.paused = false;
}

bool Tweens::moving(EntityRef who) const {
  return std::any_of(tweens_.begin(), tweens_.end(), [&](const Tween& t) { return !t.done && !t.isShake && t.target == who; });
}

void Tweens::advance(float dt) {
  // Moves started by a completion step begin in the next frame.
  size_t n = tweens_.size();
  for (size_t i = 0; i < n; ++i) {
    Tween& t = tweens_[i];
    Entity* e = t.target.get();
    if (t.done) continue;
    if (!e) {
      t.done = true;
      continue;
    }
    if (t.paused || !e->activeInHierarchy()) continue;
    t.elapsed += dt;
    // A hair of tolerance so that N frames of a move of N frames end on that frame.
    float u = t.duration <= 0 || t.elapsed >= t.duration - 1e-5f ? 1.0f : t.elapsed / t.duration;
    if (t.isShake) {
      float k = 1 - u;
      auto r = [&] { return shakeRandom_.value() * 2 - 1; };
      e->shakeOffset = u >= 1 ? Vec3{} : Vec3{t.shakeAmount.x * k * r(), t.shakeAmount.y * k * r(), t.shakeAmount.z * k * r()};
      if (u >= 1) t.done = true;
      continue;
    }
    // A straight move follows its ease past the end and back (out-back's pop); a walk along a
    // path stays on the path, whose ends hold it. Either ends exactly on its end point.
    const float k = u >= 1 ? 1.0f : applyEase(t.ease, u);
    e->setPosition(t.curve ? t.curve->at(k) : u >= 1 ? t.to : t.from + (t.to - t.from) * k);
    if (u < 1) continue;
    t.done = true;
    if (!t.onComplete) continue;
    // Copy out: the step may start new tweens and grow the list.
    const std::string& step = *t.onComplete;
    EntityRef target = t.completeTarget ? t.completeTarget : t.target;
    if (Entity* te = target.get()) {
      try {
        runStep(*te, step);
      } catch (const FaultError& err) {
        if (strictFaults()) throw;
        logInfo(std::string("step '") + step + "' abandoned: " + err.message);
      }
    }
  }
  // A still-running shake of an entity keeps its offset; once none runs, it is back in place.
  for (auto& t : tweens_)
    if (t.done && t.isShake)
      if (Entity* e = t.target.get())
        if (std::none_of(tweens_.begin(), tweens_.end(), [&](const Tween& o) { return !o.done && o.isShake && o.target == t.target; }))
          e->shakeOffset = {};
  tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.done; }), tweens_.end());
}

}  // namespace engine
