#include "app/session.h"

#include <algorithm>
#include <cstdio>

#include "app/script_types.h"
#include "mission/GamePlay.h"
#include "platform/core/animation.h"
#include "screens/missionpage.h"

using namespace engine;

Session::Session(const SessionOptions& o) {
  registerGameScripts();
  ScriptRegistry::instance().resetAllStatics();
  static bool artLoaded = false;
  if (!artLoaded) {
    std::string artError;
    artLoaded = animationLibrary().load(o.assetsDir + "/manifest.json", artError);
    if (!artLoaded) logDebug("art manifest not loaded: " + artError);
  }
  if (o.mission >= 0) missionpage::missionno = o.mission;
  EngineConfig config;
  config.dataDir = o.dataDir;
  config.prefsDir = o.prefsDir;
  config.seed = o.seed;
  config.audio = o.audio;
  config.adverts = o.adverts;
  config.advertsFill = o.advertsFill;
  config.advertSettings = o.advertSettings;
  engine_ = std::make_unique<Engine>(config);
  std::string error;
  if (!engine_->loadSceneNow(o.scene, error)) error_ = error;
}

void Session::schedule(std::vector<InputEvent> events) {
  std::stable_sort(events.begin(), events.end(), [](const InputEvent& a, const InputEvent& b) { return a.frame < b.frame; });
  scheduled_.insert(scheduled_.end(), events.begin(), events.end());
}

void Session::tap(const std::string& name) { next_.push_back({InputEvent::Kind::TapEntity, 0, name, 0, 0}); }
void Session::tapTag(const std::string& tag) { next_.push_back({InputEvent::Kind::TapTag, 0, tag, 0, 0}); }
void Session::tapWorld(float x, float y) { next_.push_back({InputEvent::Kind::TapPoint, 0, "", x, y}); }
void Session::tapVirtual(float vx, float vy) { pending_.push_back({vx, vy}); }
void Session::back() { next_.push_back({InputEvent::Kind::Back, 0, "", 0, 0}); }

bool Session::resolve(const InputEvent& ev, InputBatch& batch) {
  Engine& eng = *engine_;
  switch (ev.kind) {
    case InputEvent::Kind::Back:
      batch.back = true;
      return true;
    case InputEvent::Kind::TapPoint: {
      Vec2 v = eng.worldToVirtual({ev.x, ev.y, 0});
      pending_.push_back({v.x, v.y});
      return true;
    }
    case InputEvent::Kind::TapEntity:
    case InputEvent::Kind::TapTag: {
      EntityRef e = ev.kind == InputEvent::Kind::TapTag ? eng.scene().findWithTag(ev.target) : eng.scene().find(ev.target);
      auto at = e ? eng.tapPointOf(*e) : std::nullopt;
      if (!at) {
        logInfo("input: nothing to tap for '" + ev.target + "' at frame " + std::to_string(eng.frame()));
        return false;
      }
      pending_.push_back({at->x, at->y});
      return true;
    }
  }
  return false;
}

void Session::frame(const InputBatch& window) {
  Engine& eng = *engine_;
  InputBatch batch = window;
  pending_.insert(pending_.end(), batch.taps.begin(), batch.taps.end());
  batch.taps.clear();
  while (!scheduled_.empty() && scheduled_.front().frame <= eng.frame()) {
    resolve(scheduled_.front(), batch);
    scheduled_.pop_front();
  }
  for (const auto& ev : next_) resolve(ev, batch);
  next_.clear();
  if (autoplayer_)
    if (auto at = autoplayer_->decide(eng)) pending_.push_back({at->x, at->y});
  // A finger gives one tap a frame; the others wait their turn.
  if (!pending_.empty()) {
    batch.taps.push_back(pending_.front());
    pending_.pop_front();
  }
  if (record_) {
    char buf[96];
    double t = eng.time();
    if (!batch.taps.empty()) {
      Vec3 w = eng.virtualToWorld({batch.taps[0].vx, batch.taps[0].vy});
      std::snprintf(buf, sizeof buf, "%.4f tap %.5f %.5f\n", t, w.x, w.y);
      *record_ << buf;
    }
    if (batch.back) {
      std::snprintf(buf, sizeof buf, "%.4f back\n", t);
      *record_ << buf;
    }
  }
  eng.step(batch);
}

void Session::runFrames(long long n) {
  for (long long i = 0; i < n; ++i) frame();
}

void Session::runSeconds(double seconds) { runFrames(frameAt(seconds)); }

EntityRef Session::entity(const std::string& name) const {
  for (const auto& e : engine_->scene().entities())
    if (e->alive() && e->name == name) return e->ref();
  return {};
}

nlohmann::json Session::summary() const {
  nlohmann::json s;
  s["scene"] = engine_->activeSceneName();
  s["mission"] = missionpage::missionno;
  s["frames"] = engine_->frame();
  EntityRef cam = engine_->scene().find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  s["score"] = GamePlay::sickScore;
  s["target"] = g ? g->targetScore : 0;
  s["patients_left"] = g ? g->Patientsno : 0;
  s["spawned"] = g ? g->countForpatients : 0;
  std::string ended = "running";
  if (g && g->starvalue > 0)
    ended = "success";
  else if (g && g->ControlCheck && missionpage::missionno >= 2 && missionpage::missionno <= 60)
    ended = "failure";
  s["ended"] = ended;
  s["stars"] = g ? g->starvalue : 0;
  return s;
}

nlohmann::json Session::dump(const std::string& name) const {
  EntityRef ref = entity(name);
  nlohmann::json j;
  j["name"] = name;
  if (!ref) {
    j["missing"] = true;
    return j;
  }
  Entity& e = *ref;
  Vec3 p = e.position();
  j["tag"] = e.tag;
  j["active"] = e.activeInHierarchy();
  j["position"] = {tidy(p.x), tidy(p.y), tidy(p.z)};
  nlohmann::json c = nlohmann::json::object();
  if (e.collider) c["BoxCollider"] = {{"enabled", e.collider->enabled}, {"size", {tidy(e.collider->size.x), tidy(e.collider->size.y)}}};
  if (e.label) c["TextLabel"] = {{"text", e.label->text}};
  if (e.sprite)
    c["SpriteRenderer"] = {{"sprite", e.sprite->sprite}, {"flipX", e.sprite->flipX}, {"sortingOrder", e.sprite->sortingOrder}, {"enabled", e.sprite->enabled}};
  if (e.animator)
    c["Animator"] = {{"controller", e.animator->controller()}, {"enabled", e.animator->enabled}, {"speed", tidy(e.animator->speed)}, {"state", e.animator->stateName()}};
  for (const auto& s : e.scripts) {
    nlohmann::json f = nlohmann::json::object();
    for (const auto& field : s->type().fields) f[field.name] = field.dump(*s);
    c[s->type().name] = f;
  }
  j["components"] = c;
  return j;
}
