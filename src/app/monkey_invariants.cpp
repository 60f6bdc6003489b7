#include "app/monkey_invariants.h"

#include "ads/InterstitialAdsManager_NEW.h"
#include "menu/musicManager.h"
#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "nurse/nurse.h"
#include "screens/pause.h"

using namespace engine;

namespace {

template <class T>
int aliveWith(Engine& engine) {
  int n = 0;
  for (const auto& e : engine.scene().entities()) n += e->alive() && e->script<T>();
  return n;
}

// Fills `camera` even when it returns null; a disabled GamePlay counts as no mission.
GamePlay* missionOf(Engine& engine, EntityRef& camera) {
  camera = engine.scene().find("Main Camera");
  GamePlay* g = camera ? camera->script<GamePlay>() : nullptr;
  return g && g->enabled ? g : nullptr;
}

}  // namespace

std::string MonkeyInvariants::check(Engine& engine) {
  if (int n = aliveWith<musicManager>(engine); n > 1) return std::to_string(n) + " music players alive";
  if (int n = aliveWith<InterstitialAdsManager_NEW>(engine); n > 1) return std::to_string(n) + " advert managers alive";
  return checkMission(engine);
}

std::string MonkeyInvariants::checkMission(Engine& engine) {
  EntityRef camera;
  GamePlay* g = missionOf(engine, camera);
  // Forgetting the baselines here lets the next mission start with a lower score or a fuller
  // clock.
  if (!g) {
    mission_ = {};
    patients_.clear();
    return "";
  }
  if (!(camera == mission_)) {  // a mission begins: its first values are the baselines
    mission_ = camera;
    score_ = GamePlay::sickScore;
    clock_ = g->levelTime;
    patients_.clear();
  }
  // Compared with the last check, not the mission's start: scores 3, 5, 4 fail at the 4. Equal
  // values pass.
  if (GamePlay::sickScore < score_) return "the score fell from " + std::to_string(score_) + " to " + std::to_string(GamePlay::sickScore);
  if (g->levelTime > clock_) return "the clock rose from " + std::to_string(clock_) + " to " + std::to_string(g->levelTime) + " s";
  score_ = GamePlay::sickScore;
  clock_ = g->levelTime;
  return checkPatients();
}

std::string MonkeyInvariants::checkPatients() {
  if (GamePlay::patientlist.size() < patients_.size()) patients_.clear();
  for (size_t i = patients_.size(); i < GamePlay::patientlist.size(); ++i) {
    EntityRef p = GamePlay::patientlist[i];
    patients_.push_back({p, p ? p->position() : Vec3{}});
  }
  for (size_t i = 0; i < patients_.size(); ++i) {
    Patient& p = patients_[i];
    Entity* e = p.who.get();
    if (!e) continue;  // gone
    std::string which = "patient " + std::to_string(i) + " ('" + e->name + "')";
    Move* m = e->script<Move>();
    if (!m) return which + " has no visit record";
    if (m->moveState < MoveState::Waiting) return which + " is in no known place (moveState " + std::to_string(m->moveState) + ")";
    if (pause::_pause || !e->activeInHierarchy()) continue;
    bool moved = !(e->position() == p.last);
    p.last = e->position();
    bool walkingToSeat = m->moveState == MoveState::Waiting && !m->StopClick;
    p.still = walkingToSeat && !moved ? p.still + 1 : 0;
    if (p.still >= kStillFrames) return which + " stands still on the way to its seat";
    bool left = m->moveState == MoveState::Leaving && m->Stopexit;
    p.leaving = left ? p.leaving + 1 : 0;
    if (p.leaving >= kLeavingFrames) return which + " left but is still here";
  }
  return "";
}

nlohmann::json MonkeyInvariants::state(Engine& engine) {
  nlohmann::json s;
  s["scene"] = engine.activeSceneName();
  s["nurse"] = {{"_IsonEventry", nurse::_IsonEventry()}, {"_IsonChair1", nurse::_IsonChair1()}, {"_IsonChair2", nurse::_IsonChair2()},
                {"_IsonBed1", nurse::_IsonBed1()},       {"_IsonBed2", nurse::_IsonBed2()},     {"_IsonTreatment", nurse::_IsonTreatment}};
  s["paused"] = pause::_pause;
  s["musicPlayers"] = aliveWith<musicManager>(engine);
  s["advertManagers"] = aliveWith<InterstitialAdsManager_NEW>(engine);
  EntityRef camera;
  if (GamePlay* g = missionOf(engine, camera)) s["mission"] = {{"sickScore", GamePlay::sickScore}, {"levelTime", g->levelTime}, {"Patientsno", g->Patientsno}};
  nlohmann::json list = nlohmann::json::array();
  for (const EntityRef& p : GamePlay::patientlist) {
    Entity* e = p.get();
    Move* m = e ? e->script<Move>() : nullptr;
    if (!m) {
      list.push_back("gone");
      continue;
    }
    Vec3 at = e->position();
    list.push_back({{"name", e->name}, {"moveState", m->moveState}, {"StopClick", m->StopClick}, {"Stopexit", m->Stopexit}, {"position", {at.x, at.y}}});
  }
  s["patients"] = list;
  return s;
}
