/*
 * Two tables give each chair its possible needs by mission range, and a lookup turns the matching
 * row into scene templates appended to the caller's list. The chair mechanics then draw one entry
 * at random, so the number of times a need is repeated sets its chance, while its place in the
 * list does not matter. The enum value is the index into the template array, so the order of
 * ChairNeed and the array must change together.
 */
#include "stations/chair_needs.h"

// clang-format off
namespace {
struct ChairNeedRow {
  // Both ends are inclusive.
  int fromMission, toMission;
  // The first list is drawn from when the patient sits down, the second after a treatment.
  // ChairMechanics::choice asks for a second need only from mission 4 on, so the empty lists of
  // missions 1 and 2 are not reached that way.
  std::vector<ChairNeed> first, second;
};

// Both tables are built on the first call and kept, so the returned reference stays valid.
const std::vector<ChairNeedRow>& needRows(int chair) {
  using enum ChairNeed;
  // Ranges must not overlap, because the lookup appends every row that matches. In missions 19 to
  // 26 the first list holds bed 11 times in 16 entries, so a bed referral has a chance of 11/16.
  static const std::vector<ChairNeedRow> chair1{
      {1, 1, {thermometer}, {}},
      {2, 2, {thermometer, stethascope}, {}},
      {3, 6, {thermometer, stethascope}, {thermometer, stethascope, drRoom, drRoom}},
      {7, 8, {thermometer, stethascope, blood, x_ray}, {thermometer, stethascope, x_ray, blood, drRoom}},
      {9, 10, {thermometer, stethascope, blood, x_ray}, {ot, thermometer, stethascope, x_ray, ot, blood, drRoom, ot}},
      {11, 12, {bed, thermometer, stethascope, bed}, {bed, thermometer, stethascope, x_ray, bed, blood, drRoom, ot}},
      {13, 18, {bed, thermometer, stethascope, bed, bpmachine}, {bed, thermometer, stethascope, x_ray, bed, blood, drRoom, bpmachine, ot}},
      {19, 26, {bed, injection, bed, bed, thermometer, bed, stethascope, bed, injection, bed, bed, bed, bed, bpmachine, bed, bed}, {thermometer, stethascope, x_ray, injection, blood, bed, drRoom, blood, bpmachine, ot, bed}},
      {27, 35, {bed, injection, thermometer, stethascope, bandage, injection, bed, bpmachine, bed}, {bandage, thermometer, stethascope, x_ray, injection, blood, bed, drRoom, blood, bpmachine, ot, bed}},
      {36, 60, {bed, injection, bed, thermometer, stethascope, medicine, injection, bed, bpmachine, bed, medicine}, {ot, bandage, thermometer, stethascope, x_ray, injection, blood, bed, drRoom, blood, bpmachine, ot, bed, medicine}},
  };
  // For the same missions 19 to 26, this chair's first list has bed 7 times in 12.
  static const std::vector<ChairNeedRow> chair2{
      {1, 1, {thermometer}, {}},
      {2, 2, {thermometer, stethascope}, {}},
      {3, 6, {thermometer, stethascope}, {thermometer, stethascope, drRoom, drRoom}},
      {7, 8, {thermometer, stethascope, blood, x_ray}, {thermometer, stethascope, drRoom, blood, x_ray}},
      {9, 10, {thermometer, stethascope, blood, x_ray}, {thermometer, stethascope, x_ray, ot, blood, drRoom, ot}},
      {11, 12, {thermometer, stethascope, bed, bed}, {thermometer, stethascope, x_ray, bed, ot, blood, drRoom, ot}},
      {13, 18, {thermometer, stethascope, bed, bed, bpmachine}, {thermometer, stethascope, x_ray, bed, bpmachine, ot, blood, drRoom, ot}},
      {19, 26, {bed, thermometer, bed, stethascope, bed, injection, bed, bpmachine, bed, injection, bed, bed}, {bed, thermometer, stethascope, x_ray, bed, bpmachine, injection, bed, ot, thermometer, thermometer, blood, bed, drRoom, ot, injection}},
      {27, 35, {bed, thermometer, bed, stethascope, bed, injection, bed, bpmachine, bed, injection, bed, bandage}, {bandage, bed, thermometer, stethascope, x_ray, bed, bpmachine, injection, bed, ot, blood, bed, drRoom, ot, injection, bandage}},
      // Mission 36's second list has no medicine; from 37 on it has.
      {36, 36, {bed, thermometer, bed, stethascope, bed, injection, bed, bpmachine, bed, injection, bed, bandage, medicine}, {bandage, bed, thermometer, stethascope, x_ray, bed, bpmachine, injection, bed, ot, blood, bed, drRoom, ot, injection, bandage}},
      {37, 60, {bed, thermometer, bed, stethascope, bed, injection, bed, bpmachine, bed, injection, bed, bandage, medicine}, {bandage, bed, thermometer, stethascope, x_ray, bed, bpmachine, injection, bed, ot, blood, bed, drRoom, ot, injection, bandage, medicine}},
  };
  // Any number other than 1 gets chair 2's table.
  return chair == 1 ? chair1 : chair2;
}
}  // namespace
// clang-format on

void appendChairNeeds(int chair, int mission, bool second, const std::array<engine::EntityRef, 11>& templates,
                      std::vector<engine::EntityRef>& out) {
  // The output is not cleared first, so a second call for the same list would add its entries
  // again. For chair 2 in mission 36 only the row {36, 36} matches, and a need of bed, value 3,
  // adds templates[3].
  for (const ChairNeedRow& row : needRows(chair))
    if (mission >= row.fromMission && mission <= row.toMission)
      for (ChairNeed need : second ? row.second : row.first) out.push_back(templates[static_cast<size_t>(need)]);
}
