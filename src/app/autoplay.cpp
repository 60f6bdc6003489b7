#include "app/autoplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <set>

using namespace engine;

namespace {

constexpr std::array<const char*, 7> kEquipment = {"thermometer", "stethoscope", "BP", "cotton", "injection", "medicine", "trayBandage"};

bool isEquipment(const std::string& tag) { return std::find(kEquipment.begin(), kEquipment.end(), tag) != kEquipment.end(); }

// A few yes-or-no facts as one comparable word.
std::string flags(std::initializer_list<bool> facts) {
  std::string out;
  for (bool f : facts) out += f ? 'y' : 'n';
  return out;
}

float flatDistance(Vec3 a, Vec3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// The stations as the room shows them, by the entity a tap lands on.
struct Station {
  const char* name;
  float reach;        // a patient this close stands at the station
  bool treatsHere;    // the nurse treats patients here
};
constexpr std::array<Station, 7> kStations = {{{"DaigonistChair", 1.4f, true},
                                                {"DaigonistChair2", 1.4f, true},
                                                {"bed1", 1.6f, true},
                                                {"bed2", 1.6f, true},
                                                {"E.Room", 2.4f, false},
                                                {"laboratory", 2.4f, false},
                                                {"operation Theatre", 2.4f, false}}};

}  // namespace

struct Autoplayer::Seen {
  struct Patient {
    EntityRef ref;
    Vec3 at;
    bool moving = false;
    std::string bubble;   // the need bubble's symbol, empty without one
    std::string station;  // the station it stands at, empty elsewhere
    bool waiting = false; // seated on a waiting chair
    float patience = 1;   // the bar's length
    bool noticed = true;  // the player has had time to see it as it is now
  };
  std::vector<Patient> patients;
  std::map<std::string, EntityRef> stations;
  EntityRef nurseRef;
  bool nurseMoving = false, nurseTreating = false, nurseAtCupboard = false, nurseNoticed = true;
  std::string nurseAt;  // the station she stands at
  std::array<std::string, 3> slots;  // the equipment shown in each slot
  std::map<std::string, bool> doorClosed;
};

std::optional<AutoplayPace> Autoplayer::paceNamed(const std::string& name) {
  for (const AutoplayPace& p : {kExpert, kCasual})
    if (name == p.name) return p;
  return std::nullopt;
}

bool Autoplayer::noticed(EntityRef who, const std::string& look, long long now, std::map<EntityRef, std::pair<std::string, long long>>& looks) {
  auto last = looks_.find(who);
  long long since = last != looks_.end() && last->second.first == look ? last->second.second : now;
  looks[who] = {look, since};
  return now - since >= pace_.reactionFrames;
}

std::optional<Vec2> Autoplayer::tapOn(Engine& eng, EntityRef target) {
  auto at = eng.tapPointOf(*target);
  // It plays the room only: a point that a button or panel covers is left alone.
  if (!at || eng.pickUiAt(Engine::virtualToUi(*at))) return std::nullopt;
  lastTap_ = eng.frame();
  return at;
}

std::optional<Vec2> Autoplayer::decide(Engine& eng) {
  Scene& scene = eng.scene();
  // Missions only, and only while they run: the dark overlay stands over the room whenever
  // the play is paused or has ended, and the other screens' buttons are the input file's.
  if (!scene.find("nurse")) return std::nullopt;
  if (EntityRef black = scene.find("black"); black && black->sprite && black->sprite->enabled) return std::nullopt;
  Seen seen;
  for (const auto& s : kStations) seen.stations[s.name] = scene.find(s.name);
  for (const char* room : {"E.Room", "laboratory", "operation Theatre"})
    if (EntityRef r = seen.stations[room]; r && r->sprite) seen.doorClosed[room] = r->sprite->sprite.find("closed") != std::string::npos;

  std::vector<EntityRef> waitChairs;
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->activeInHierarchy()) continue;
    if (e->name.rfind("waitchair", 0) == 0) waitChairs.push_back(e->ref());
  }
  std::map<EntityRef, Vec3> positions;
  std::map<EntityRef, std::pair<std::string, long long>> looks;
  const long long now = eng.frame();
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->activeInHierarchy() || !e->collider || !e->animator || e->name.rfind("patient", 0) != 0) continue;
    Seen::Patient p;
    p.ref = e->ref();
    p.at = e->position();
    positions[p.ref] = p.at;
    auto last = lastPositions_.find(p.ref);
    p.moving = last == lastPositions_.end() || flatDistance(last->second, p.at) > 1e-4f;
    if (EntityRef bubble = e->child(1); bubble && bubble->activeInHierarchy()) p.bubble = bubble->tag;
    if (EntityRef bar = e->child(0); bar && bar->activeInHierarchy())
      if (EntityRef fill = bar->child(0)) p.patience = fill->localScale.x;
    for (EntityRef chair : waitChairs) p.waiting = p.waiting || (!p.moving && flatDistance(chair->position(), p.at) < 0.05f);
    if (!p.moving)
      for (const auto& s : kStations)
        if (EntityRef st = seen.stations[s.name]; st && flatDistance(st->position(), p.at) < s.reach) p.station = s.name;
    p.noticed = noticed(p.ref, flags({p.moving, p.waiting}) + p.bubble + "|" + p.station, now, looks);
    seen.patients.push_back(p);
  }
  if (EntityRef n = scene.find("nurse")) {
    seen.nurseRef = n;
    Vec3 at = n->position();
    positions[n] = at;
    auto last = lastPositions_.find(n);
    seen.nurseMoving = last == lastPositions_.end() || flatDistance(last->second, at) > 1e-4f;
    seen.nurseTreating = n->animator && n->animator->controller() == "treatment_0";
    if (EntityRef cupboard = scene.find("cupboard")) seen.nurseAtCupboard = !seen.nurseMoving && std::abs(at.x - cupboard->position().x) < 0.5f && at.y > 1.0f;
    for (const auto& s : kStations)
      if (EntityRef st = seen.stations[s.name]; st && s.treatsHere && flatDistance(st->position(), at) < 2.2f && !seen.nurseMoving) seen.nurseAt = s.name;
    seen.nurseNoticed = noticed(n, flags({seen.nurseMoving, seen.nurseTreating, seen.nurseAtCupboard}) + seen.nurseAt, now, looks);
  }
  for (int i = 0; i < 3; ++i)
    if (EntityRef slot = scene.find("eventary" + std::to_string(i + 1)); slot && slot->sprite) {
      const std::string& sprite = slot->sprite->sprite;
      seen.slots[static_cast<size_t>(i)] = sprite.rfind("equipment/", 0) == 0 ? sprite.substr(10) : "";
    }
  lastPositions_ = std::move(positions);
  looks_ = std::move(looks);

  if (now - lastTap_ < pace_.tapGapFrames) return std::nullopt;
  if (auto target = chooseTarget(eng, seen)) return tapOn(eng, *target);
  return std::nullopt;
}

std::optional<EntityRef> Autoplayer::chooseTarget(Engine& eng, const Seen& seen) {
  long long now = eng.frame();
  auto claimed = [&](const std::string& station) {
    auto it = claimedUntil_.find(station);
    return it != claimedUntil_.end() && it->second > now;
  };
  auto occupied = [&](const std::string& station) {
    if (claimed(station)) return true;
    auto door = seen.doorClosed.find(station);
    if (door != seen.doorClosed.end() && door->second) return true;
    EntityRef st = seen.stations.at(station);
    if (!st) return true;
    // Someone walking in or out, or still there. A patient waiting with a bubble at a
    // neighbouring door does not count.
    float reach = 2.0f;
    for (const auto& s : kStations)
      if (station == s.name && s.treatsHere) reach = s.reach + 1.2f;
    for (const auto& p : seen.patients)
      if (flatDistance(st->position(), p.at) < reach && (p.bubble.empty() || p.station == station)) return true;
    return false;
  };
  auto sendTo = [&](const Seen::Patient& p, const std::string& station) -> std::optional<EntityRef> {
    selected_ = p.ref;
    destination_ = seen.stations.at(station);
    claimedUntil_[station] = now + 8 * 60;
    return p.ref;
  };

  // The second tap of a send: the station the selected patient goes to.
  if (destination_) {
    EntityRef d = destination_;
    destination_ = {};
    if (selected_) return d;
  }

  // Patients standing with a bubble that sends them on, wherever they stand.
  for (const auto& p : seen.patients) {
    if (!p.noticed || p.moving || p.bubble.empty() || isEquipment(p.bubble)) continue;
    std::vector<std::string> targets;
    if (p.bubble == "bed") targets = {"bed1", "bed2"};
    if (p.bubble == "E.Room") targets = {"E.Room"};
    if (p.bubble == "bloodtest" || p.bubble == "xray") targets = {"laboratory"};
    if (p.bubble == "operationTheater") targets = {"operation Theatre"};
    for (const auto& t : targets)
      if (!occupied(t)) return sendTo(p, t);
  }
  // The longest-waiting patient onto a free diagnostic chair.
  const Seen::Patient* next = nullptr;
  for (const auto& p : seen.patients)
    if (p.noticed && p.waiting && (!next || p.patience < next->patience)) next = &p;
  if (next)
    for (const char* chair : {"DaigonistChair", "DaigonistChair2"})
      if (!occupied(chair)) return sendTo(*next, chair);

  // The nurse: fetch what the bubbles ask for, then go where it is needed.
  if (!seen.nurseRef || !seen.nurseNoticed || seen.nurseMoving || seen.nurseTreating) return std::nullopt;
  std::vector<std::pair<std::string, std::string>> needs;  // (equipment, station)
  for (const auto& p : seen.patients)
    if (p.noticed && !p.moving && isEquipment(p.bubble) && !p.station.empty()) needs.emplace_back(p.bubble, p.station);
  std::array<std::string, 3> carried = seen.slots;
  auto carries = [&](const std::string& item) { return std::find(carried.begin(), carried.end(), item) != carried.end(); };
  for (const auto& [item, station] : needs)
    if (carries(item) && seen.nurseAt != station) return seen.stations.at(station);
  int free = static_cast<int>(std::count(carried.begin(), carried.end(), std::string()));
  // Items to fetch: each need not covered by what she carries, counted with repeats.
  std::vector<std::string> missing;
  std::multiset<std::string> have(carried.begin(), carried.end());
  for (const auto& [item, station] : needs) {
    auto it = have.find(item);
    if (it != have.end())
      have.erase(it);
    else
      missing.push_back(item);
  }
  if (!missing.empty()) {
    if (free == 0) {
      // Make room: drop an item no bubble asks for.
      for (int i = 0; i < 3; ++i)
        if (have.count(carried[static_cast<size_t>(i)])) return eng.scene().find("eventary" + std::to_string(i + 1));
      return std::nullopt;
    }
    // At the cupboard every tap collects; elsewhere the first tap sends her there.
    if (seen.nurseAtCupboard || !claimed("cupboard")) {
      if (!seen.nurseAtCupboard) claimedUntil_["cupboard"] = now + 60;
      return eng.scene().find(missing.front());
    }
  }
  return std::nullopt;
}
