// The mission table: either every mission has a row within the limits the game plays by, or
// one message names the file and the place.
#include "mission/mission_table.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/missions.json";
  MissionTable table;
  std::string error;
  if (!parseMissions(fuzz::text(data, size), file, table, error)) {
    fuzz::refusalNamesTheFile(error, file);
    return 0;
  }
  for (const MissionRow& row : table) {
    if (row.levelTime < 0 || row.levelTime > kLongestMissionClock || row.levelTimeWithExtra < 0 ||
        row.levelTimeWithExtra > kLongestMissionClock)
      fuzz::fail("a clock outside one day was taken");
    if (row.patients < 0 || row.targetScore < 0 || row.chairSecondNeedOneIn < 0) fuzz::fail("a negative count was taken");
    for (size_t i = 0; i < 2; ++i)
      if (row.chairFirst[i].size() > kLongestNeedList || row.chairSecond[i].size() > kLongestNeedList ||
          row.bedNeeds[i].size() > kLongestNeedList)
        fuzz::fail("a need list over the limit was taken");
    if (row.roomFurtherNeeds.size() > kLongestNeedList) fuzz::fail("a need list over the limit was taken");
  }
  return 0;
}
