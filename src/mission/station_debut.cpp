#include "mission/station_debut.h"

#include <algorithm>

namespace {

template <class Need>
bool holds(const std::vector<Need>& list, std::initializer_list<Need> needs) {
  return std::any_of(list.begin(), list.end(), [&](Need n) { return std::find(needs.begin(), needs.end(), n) != needs.end(); });
}

bool chairsGive(const MissionRow& row, std::initializer_list<ChairNeed> needs) {
  for (int chair = 0; chair < 2; ++chair) {
    if (holds(row.chairFirst[chair], needs)) return true;
    if (row.chairSecondNeedOneIn > 0 && holds(row.chairSecond[chair], needs)) return true;
  }
  return false;
}

bool bedsGive(const MissionRow& row, std::initializer_list<BedNeed> needs) {
  return holds(row.bedNeeds[0], needs) || holds(row.bedNeeds[1], needs);
}

}  // namespace

std::vector<Station> stationsNeeded(const MissionRow& row) {
  const bool bed = chairsGive(row, {ChairNeed::bed});
  const bool room = chairsGive(row, {ChairNeed::drRoom}) || (bed && bedsGive(row, {BedNeed::examineRoom}));
  const bool lab = chairsGive(row, {ChairNeed::blood, ChairNeed::x_ray}) || (bed && bedsGive(row, {BedNeed::blood, BedNeed::rayObject})) ||
                   (room && holds(row.roomFurtherNeeds, {RoomNeed::blood, RoomNeed::x_ray}));
  const bool theatre = chairsGive(row, {ChairNeed::ot}) || (bed && bedsGive(row, {BedNeed::OT})) || (room && holds(row.roomFurtherNeeds, {RoomNeed::ot}));
  std::vector<Station> out;
  if (bed) out.push_back(Station::bed);
  if (room) out.push_back(Station::examinationRoom);
  if (lab) out.push_back(Station::laboratory);
  if (theatre) out.push_back(Station::operationTheatre);
  return out;
}

std::vector<Station> stationsFirstNeededIn(int mission) {
  const MissionRow* row = missionRow(mission);
  if (!row) return {};
  std::vector<Station> out = stationsNeeded(*row);
  for (int earlier = 1; earlier < mission; ++earlier)
    for (Station s : stationsNeeded(*missionRow(earlier))) std::erase(out, s);
  return out;
}
