#include "stations/TapHint.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/RefusalCue.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/DrRoom.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"

using namespace engine;

bool stationTakes(const Entity& station, const Move& m) {
  if (!station.collider || !station.collider->enabled) return false;
  if (auto s = station.script<DaigonistChair>()) return s->takes(m);
  if (auto s = station.script<DaigonistChair2>()) return s->takes(m);
  if (auto s = station.script<bed>()) return s->takes(m);
  if (auto s = station.script<bed2>()) return s->takes(m);
  if (auto s = station.script<DrRoom>()) return s->takes(m);
  if (auto s = station.script<myLab>()) return s->takes(m);
  if (auto s = station.script<operationRoom>()) return s->takes(m);
  return false;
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
  }
}

void TapHint::update() {
  if (selected_ && !wouldTake_ && game().pointerDown()) {
    game().pick(hit_);
    if (hit_.entity == entity()) RefusalCue::at(entity());
  }
  const Move* m = selectedRecord();
  breathing_.apply(self(), m && stationTakes(self(), *m), amount);
}
