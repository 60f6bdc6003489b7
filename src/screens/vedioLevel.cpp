#include "screens/vedioLevel.h"

#include <algorithm>
#include <array>
#include <string>

#include "screens/missionpage.h"

using namespace engine;

namespace {
// The offer's own table; it differs from the mission table's extra time in a few missions.
struct ExtraRow {
  int seconds;
  std::array<int, 11> missions;  // 0 ends a shorter row
};
constexpr std::array<ExtraRow, 3> kExtra{{
    {10, {11, 22, 26, 40, 42, 48, 51, 52, 56, 57, 60}},
    {15, {13, 17, 30, 53}},
    {20, {33, 46, 50, 59}},
}};
constexpr int kOtherMissions = 5;

// The extra seconds of missions 2 to 60; 0 outside them.
int extraSeconds(int mission) {
  if (mission < 2 || mission > 60) return 0;
  for (const ExtraRow& row : kExtra)
    if (std::find(row.missions.begin(), row.missions.end(), mission) != row.missions.end()) return row.seconds;
  return kOtherMissions;
}
}  // namespace

void vedioLevel::start() {
  myValue = labelOf(self());
  incValue();
}

void vedioLevel::incValue() {
  int seconds = extraSeconds(missionpage::missionno);
  if (seconds > 0) myValue->text = "+" + std::to_string(seconds);
}
