#include "platform/core/script.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/field_codecs.h"
#include "platform/core/log.h"
#include "platform/core/script_registry.h"

namespace engine {

void Script::startSequence(Task task) { Engine::current().startSequence(entity_, std::move(task)); }

void Script::invoke(const std::string& step, double delay) { Engine::current().invoke(entity_, step, delay); }

void runStep(Entity& target, const std::string& name) {
  for (auto& s : target.scripts) {
    auto& steps = s->type().steps;
    auto it = steps.find(name);
    if (it != steps.end()) {
      // Returns straight after the call, so the loop does not touch the script list again once the
      // step may have changed it.
      it->second(*s);
      return;
    }
  }
  fault("no script of '" + target.name + "' has a step named '" + name + "'");
}

void WaitAwaiter::await_suspend(Task::Handle h) const noexcept { Engine::current().suspendOn(h, kind, seconds); }

std::string describe(const Json& j) {
  std::string s = j.dump();
  // Keeps messages short: 41 characters become 37 and three dots.
  return s.size() > 40 ? s.substr(0, 37) + "..." : s;
}

// Widening 0.1f to double gives about 0.1000000015; rounding to five decimals gives 0.1 again.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e5) / 1e5; }

int loadWhole(const Json& j) {
  // Also refuses 3.0, which JSON parsing stores as a floating-point number.
  if (!j.is_number_integer()) throw DataError("", "expected a whole number, got " + describe(j));
  if (j < std::numeric_limits<int>::min() || j > std::numeric_limits<int>::max()) throw DataError("", "a whole number out of range: " + describe(j));
  return j.get<int>();
}

float loadReal(const Json& j) {
  if (!j.is_number()) throw DataError("", "expected a number, got " + describe(j));
  const double v = j.get<double>();
  // Written as a negated comparison so that NaN fails too; 1e39 is refused because it exceeds the
  // float range.
  if (!(std::fabs(v) <= std::numeric_limits<float>::max())) throw DataError("", "a number out of range: " + describe(j));
  return static_cast<float>(v);
}

Vec3 loadVec3(const Json& j) {
  if (!j.is_array() || j.size() < 2 || j.size() > 3) throw DataError("", "expected [x, y] or [x, y, z], got " + describe(j));
  for (auto& c : j)
    if (!c.is_number()) throw DataError("", "expected numbers, got " + describe(j));
  return {loadReal(j[0]), loadReal(j[1]), j.size() == 3 ? loadReal(j[2]) : 0.0f};
}

Rgba loadRgba(const Json& j) {
  if (!j.is_array() || j.size() < 3 || j.size() > 4) throw DataError("", "expected [r, g, b] or [r, g, b, a], got " + describe(j));
  for (auto& c : j)
    if (!c.is_number()) throw DataError("", "expected numbers, got " + describe(j));
  return {loadReal(j[0]), loadReal(j[1]), loadReal(j[2]), j.size() == 4 ? loadReal(j[3]) : 1.0f};
}

Json dumpEntityName(EntityRef e) {
  Entity* p = e.get();
  return p ? Json(p->name) : Json(nullptr);
}

void AudioSource::play() {
  if (clip.empty()) return;
  Engine& engine = Engine::current();
  AudioSink& sink = engine.audio();
  if (music) {
    sink.setMusicMuted(mute);
    sink.playMusic(clip, volume, loop);
    playing = true;
  } else if (!mute && !engine.effectsMuted()) {
    sink.playEffect(clip, volume);
  }
}

}  // namespace engine

namespace engine {
ScriptRegistry& ScriptRegistry::instance() {
  // Built on the first call, so it can be used even while other static objects are being
  // initialised.
  static ScriptRegistry registry;
  return registry;
}
}  // namespace engine
