#include "stations/TapHint.h"

#include "mission/GamePlay.h"
#include "mission/Move.h"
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
  if (auto* s = station.script<DaigonistChair>()) return s->takes(m);
  if (auto* s = station.script<DaigonistChair2>()) return s->takes(m);
  if (auto* s = station.script<bed>()) return s->takes(m);
  if (auto* s = station.script<bed2>()) return s->takes(m);
  if (auto* s = station.script<DrRoom>()) return s->takes(m);
  if (auto* s = station.script<myLab>()) return s->takes(m);
  if (auto* s = station.script<operationRoom>()) return s->takes(m);
  return false;
}

void TapHint::update() {
  EntityRef cam = find("Main Camera");
  GamePlay* g = cam ? cam->script<GamePlay>() : nullptr;
  const Move* m = g && g->patientClicked ? g->patientClicked->script<Move>() : nullptr;
  breathing_.apply(self(), m && stationTakes(self(), *m), amount);
}
