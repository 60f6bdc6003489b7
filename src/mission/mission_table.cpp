#include "mission/mission_table.h"

#include <cstdio>
#include <optional>

namespace {

struct InUse {
  std::string path;
  std::optional<MissionTable> table;
};

// Read once: the runs of one process play by the same file.
InUse& inUse() {
  static InUse use;
  return use;
}

}  // namespace

bool useMissionFile(const std::string& path, std::string& error) {
  InUse& use = inUse();
  if (use.table && use.path == path) return true;
  MissionTable table;
  if (!readMissions(path, table, error)) return false;
  use.path = path;
  use.table = std::move(table);
  return true;
}

const MissionRow* missionRow(int mission) {
  const InUse& use = inUse();
  if (!use.table || mission < 1 || mission > kMissionCount) return nullptr;
  return &(*use.table)[static_cast<size_t>(mission - 1)];
}

int missionOfScene(const std::string& sceneName) {
  for (int m = 1; m <= kMissionCount; ++m) {
    char name[8];
    std::snprintf(name, sizeof name, "%02d", m);
    if (sceneName == name) return m;
  }
  return 0;
}
