#include "stations/TapHint.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/RefusalCue.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/DrRoom.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"

using namespace engine;

namespace {
// `ask` of the station script on `station`; false for anything that is not a station.
template <class Ask>
bool askStation(const Entity& station, Ask ask) {
  if (auto s = station.script<DaigonistChair>()) return ask(*s);
  if (auto s = station.script<DaigonistChair2>()) return ask(*s);
  if (auto s = station.script<bed>()) return ask(*s);
  if (auto s = station.script<bed2>()) return ask(*s);
  if (auto s = station.script<DrRoom>()) return ask(*s);
  if (auto s = station.script<myLab>()) return ask(*s);
  if (auto s = station.script<operationRoom>()) return ask(*s);
  return false;
}
}  // namespace

bool stationTakes(const Entity& station, const Move& m) {
  if (!station.collider || !station.collider->enabled) return false;
  return askStation(station, [&](const auto& s) { return s.takes(m); });
}

bool stationEmpty(const Entity& station) {
  return askStation(station, [](const auto& s) { return s.empty(); });
}

namespace {
const Move* selectedRecord() {
  EntityRef cam = find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  return g && g->patientClicked ? g->patientClicked->script<Move>() : nullptr;
}
}  // namespace

void TapHint::start() {
  breathing_.rest = self().localScale;
  startSequence(watchSelection());
}

Task TapHint::watchSelection() {
  for (;;) {
    co_await endOfFrame();
    const Move* m = selectedRecord();
    selected_ = m != nullptr;
    wouldTake_ = m && stationTakes(self(), *m);
    empty_ = !selected_ && !missionState().paused && stationEmpty(self());
  }
}

void TapHint::update() {
  if ((selected_ ? !wouldTake_ : empty_) && game().pointerDown()) {
    game().pick(hit_);
    if (hit_.entity == entity()) RefusalCue::at(entity());
  }
  const Move* m = selectedRecord();
  breathing_.apply(self(), m && stationTakes(self(), *m), amount);
}

void TapHint::declare(engine::ScriptDecl<TapHint>& d) { d.field("amount", &TapHint::amount); }
