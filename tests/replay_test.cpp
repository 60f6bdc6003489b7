// Recorded autoplayer taps replay to the recorded state of every station and the nurse, mid-way
// and at the end of the mission, and to the same result. scripts/record-replay-baseline writes
// the records (tests/data/replay); a change that alters play on purpose re-records them.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "support/game_test.h"

namespace {

const std::string kDir = std::string(HOSPITAL_TEST_DATA_DIR) + "/replay/";

std::vector<nlohmann::json> jsonLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> out;
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) out.push_back(nlohmann::json::parse(line));
  return out;
}

struct Case {
  int mission;
  uint32_t seed;
};

std::vector<Case> cases() {
  std::ifstream in(kDir + "cases.txt");
  std::vector<Case> out;
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    Case c{};
    row >> c.mission >> c.seed;
    out.push_back(c);
  }
  return out;
}

class Replay : public GameTest {
 protected:
  // Compares lines [from, from + count) of `expected`: a dump with the named entity's dump
  // now, the summary line with the summary.
  void compare(const std::vector<nlohmann::json>& expected, size_t from, size_t count, const std::string& where) {
    for (size_t i = from; i < from + count; ++i) {
      const nlohmann::json& want = expected.at(i);
      const nlohmann::json got = want.contains("name") ? session().dump(want["name"].get<std::string>()) : session().summary();
      EXPECT_EQ(got, want) << where << ": " << (want.contains("name") ? want["name"].get<std::string>() : "the summary");
    }
  }
};

TEST_F(Replay, RecordedTapsReachTheRecordedStationsNurseAndResult) {
  std::ifstream times(kDir + "checkpoints");
  double mid = 0, end = 0;
  times >> mid >> end;
  ASSERT_GT(end, mid);
  const std::vector<Case> all = cases();
  ASSERT_GE(all.size(), 6u);
  for (const Case& c : all) {
    char id[16];
    std::snprintf(id, sizeof id, "m%02d-s%u", c.mission, c.seed);
    std::string error;
    auto taps = readInputScript(kDir + id + ".taps", error);
    ASSERT_TRUE(taps) << error;
    const std::vector<nlohmann::json> expected = jsonLines(kDir + id + ".expected");
    // Each checkpoint holds the dumps of the same entities; the end adds the summary.
    ASSERT_EQ(expected.size() % 2, 0u) << id;
    const size_t dumps = expected.size() / 2 - 1;
    ASSERT_GE(dumps, 8u) << id;

    Session& s = startMission(c.mission, c.seed);
    s.schedule(std::move(*taps));
    s.runSeconds(mid);
    compare(expected, 0, dumps, std::string(id) + " mid-way");
    compare(expected, dumps, 1, std::string(id) + " mid-way");
    s.runSeconds(end - mid);
    compare(expected, dumps + 1, dumps + 1, std::string(id) + " at the end");
  }
}

}  // namespace
