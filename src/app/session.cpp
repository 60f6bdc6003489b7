#include "app/session.h"

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/quit_signals.h"
#include "app/script_types.h"
#include "menu/advert_card_texts.h"
#include "menu/sound_setting.h"
#include "mission/GamePlay.h"
#include "mission/mission_state.h"
#include "mission/mission_table.h"
#include "platform/core/animation.h"
#include "platform/core/field_codecs.h"
#include "screens/missionpage.h"

using namespace engine;

Session::Session(const SessionOptions& o) {
  registerGameScripts();
  missionState() = MissionState{};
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
  config.device = o.device;
  config.deviceLanguage = o.deviceLanguage;
  config.firstFrame = o.firstFrame;
  engine_ = std::make_unique<Engine>(config);
  engine_->advertCard().setTextSource(localisedAdvertCard);
  // The stored language from the first frame on: the scenes' scripts switch to it as they
  // start, but the splash has none, and an advert card can open over it.
  if (const std::string stored = prefs().getString("Language"); localisation().knows(stored))
    localisation().setCurrentLanguage(stored);
  // The sound effects' switch holds from the first frame on, in every scene, like the music.
  followSoundSetting();
  // Room for the taps of a busy stretch: the first one mid-mission then allocates nothing.
  constexpr size_t kTapRoom = 16;
  batch_.taps.reserve(kTapRoom);
  pending_.reserve(kTapRoom);
  std::string error;
  if (!useMissionFile(o.missionsFile, error) || !engine_->loadSceneNow(o.scene, error)) error_ = error;
}

void Session::schedule(InputScript script) {
  script.sortByFrame();
  script_ = std::move(script);
  played_ = 0;
}

void Session::tap(const std::string& name) { next_.push_back({InputEvent::Kind::TapEntity, 0, name, 0, 0}); }
void Session::tapTag(const std::string& tag) { next_.push_back({InputEvent::Kind::TapTag, 0, tag, 0, 0}); }
void Session::tapWorld(float x, float y) { next_.push_back({InputEvent::Kind::TapPoint, 0, "", x, y}); }
void Session::tapVirtual(float vx, float vy) { pending_.push_back({vx, vy}); }
void Session::drag(Vec3 from, Vec3 to, long long frames) { next_.push_back({InputEvent::Kind::Drag, 0, "", from.x, from.y, to.x, to.y, frames}); }
void Session::back() { next_.push_back({InputEvent::Kind::Back, 0, "", 0, 0}); }

// "FILE:LINE: " for an event of the input file, "input: " for one from code.
std::string Session::placeOf(const InputEvent& ev) const {
  return ev.line > 0 ? script_.name() + ":" + std::to_string(ev.line) + ": " : "input: ";
}

bool Session::resolve(const InputEvent& ev, InputBatch& batch) {
  Engine& eng = *engine_;
  switch (ev.kind) {
    case InputEvent::Kind::Back:
      batch.back = true;
      return true;
    case InputEvent::Kind::Drag: {
      Vec2 from = eng.worldToVirtual({ev.x, ev.y, 0}), to = eng.worldToVirtual({ev.toX, ev.toY, 0});
      strokes_.push_back({from, to, eng.frame(), eng.frame() + ev.frames, nextStrokeId_--});
      return true;
    }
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
        logInfo(placeOf(ev) + "nothing to tap for '" + ev.target + "' at frame " + std::to_string(eng.frame()));
        return false;
      }
      // Sent through the ordinary pick, so whatever lies on top takes it, as it would a
      // finger's; but no finger reaches a button parked off screen or scrolled out of view.
      if (const char* where = eng.outOfReach(*e, *at)) {
        char point[64];
        std::snprintf(point, sizeof point, "(%.1f, %.1f)", at->x, at->y);
        logInfo(placeOf(ev) + "tap '" + ev.target + "' refused at frame " + std::to_string(eng.frame()) + ": its centre " + point + " lies " + where);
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
  // One batch for the whole run: its lists keep their room, so a tap allocates nothing.
  InputBatch& batch = batch_;
  batch = window;
  pending_.insert(pending_.end(), batch.taps.begin(), batch.taps.end());
  batch.taps.clear();
  for (; played_ < script_.size() && script_.frameOf(played_) <= eng.frame(); ++played_) {
    script_.read(played_, due_);
    resolve(due_, batch);
  }
  for (const auto& ev : next_) resolve(ev, batch);
  next_.clear();
  if (autoplayer_)
    if (auto at = autoplayer_->decide(eng)) pending_.push_back({at->x, at->y});
  // A finger gives one tap a frame; the others wait their turn.
  if (pendingNext_ < pending_.size()) batch.taps.push_back(pending_[pendingNext_++]);
  // Those given are dropped once they are half the list, so that a file of millions of taps
  // in one frame takes as long to play out as their number, not its square.
  if (pendingNext_ * 2 >= pending_.size()) {
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<long>(pendingNext_));
    pendingNext_ = 0;
  }
  strokeOn(batch);
  long long frame = eng.frame();
  eng.step(batch);
  if (record_) writeRecord(batch, frame);
}

// The presses, moves and releases of the scripted strokes that fall in this frame.
void Session::strokeOn(InputBatch& batch) {
  using Phase = PointerEvent::Phase;
  // A stroke pressed at frame 10 and released at 14 gives a press at 10, moves at 11 to 14 with k
  // = 0.25, 0.5, 0.75 and 1, and the release at 14 after the last move. With equal press and
  // release frames no move is made, so the division by zero is not reached.
  long long f = engine_->frame();
  for (const Stroke& s : strokes_) {
    if (f == s.press) batch.pointer.push_back({Phase::Press, s.id, s.from.x, s.from.y});
    if (f > s.press && f <= s.release) {
      float k = static_cast<float>(f - s.press) / static_cast<float>(s.release - s.press);
      batch.pointer.push_back({Phase::Move, s.id, s.from.x + (s.to.x - s.from.x) * k, s.from.y + (s.to.y - s.from.y) * k});
    }
    if (f == s.release) batch.pointer.push_back({Phase::Release, s.id, s.to.x, s.to.y});
  }
  std::erase_if(strokes_, [&](const Stroke& s) { return s.release <= f; });
}

// What reached the game in the frame just run: its tap, a drag that ended, the back key.
// A live drag is written as an even stroke from its press to its release.
void Session::writeRecord(const InputBatch& batch, long long frame) {
  Engine& eng = *engine_;
  // An input file holds one day and one event a frame: what follows would not replay.
  const int lines = eng.pointerDown() + bool(eng.dragEnded()) + batch.back;
  if (frame > frameAt(kLargestRunSeconds) || recorded_ + lines > kInputMostEvents) {
    logInfo("recording stopped: a recording holds one day of game time and " + std::to_string(kInputMostEvents) + " events at most");
    record_ = nullptr;
    return;
  }
  recorded_ += lines;
  char buf[160];
  if (eng.pointerDown()) {
    Vec3 w = eng.pointerWorld();
    std::snprintf(buf, sizeof buf, "%.4f tap %.5f %.5f\n", frame * kFrameSeconds, w.x, w.y);
    *record_ << buf;
  }
  if (const auto& d = eng.dragEnded()) {
    Vec3 a = eng.virtualToWorld(d->from), b = eng.virtualToWorld(d->to);
    std::snprintf(buf, sizeof buf, "%.4f drag %.5f %.5f %.5f %.5f %.4f\n", d->pressFrame * kFrameSeconds, a.x, a.y, b.x, b.y,
                  (frame - d->pressFrame) * kFrameSeconds);
    *record_ << buf;
  }
  if (batch.back) {
    std::snprintf(buf, sizeof buf, "%.4f back\n", frame * kFrameSeconds);
    *record_ << buf;
  }
}

void Session::runFrames(long long n) {
  for (long long i = 0; i < n; ++i) frame();
}

void Session::runSeconds(double seconds) { runFrames(frameAt(seconds)); }

void Session::runSecondsUnlessQuit(double seconds) {
  for (long long f = frameAt(seconds); f > 0 && !engine_->quitRequested() && !quitSignalled(); --f) frame();
}

EntityRef Session::entity(const std::string& name) const { return engine_->scene().findAny(name); }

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
  else if (g && g->ControlCheck && missionpage::missionno >= 2 && missionpage::missionno <= kMissionCount)
    ended = "failure";
  s["ended"] = ended;
  s["stars"] = g ? g->starvalue : 0;
  return s;
}

nlohmann::json Session::dump(const std::string& name) const {
  EntityRef ref = entity(name);
  nlohmann::json j;
  j["name"] = name;
  // An absent entity is an answer, not an error: the result holds its name and "missing".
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
    // Scripts are keyed by type name, so of two scripts of one type on an entity the later one is
    // kept.
    c[s->type().name] = f;
  }
  j["components"] = c;
  return j;
}
