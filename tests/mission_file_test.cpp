// data/missions.json against the rules' own numbers where a column changes, and the loader's
// refusal of a damaged file, each with the place the fault is at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "app/session.h"
#include "mission/mission_table.h"
#include "platform/core/scene_catalogue.h"

namespace {

const std::string kGameFile = std::string(HOSPITAL_DATA_DIR) + "/missions.json";

std::string gameText() {
  std::ifstream in(kGameFile);
  return {std::istreambuf_iterator<char>(in), {}};
}

class MissionFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(readMissions(kGameFile, table_, error)) << error;
  }
  const MissionRow& row(int mission) const { return table_[static_cast<size_t>(mission - 1)]; }
  MissionTable table_;
};

TEST_F(MissionFile, RowsHoldTheBalanceTheClockAndTheOffer) {
  struct Case {
    int mission, target, patients;
    float levelTime, withExtra;
    int offered, secondNeedOneIn;
  } cases[] = {
      {1, 0, 1, 0, 0, 0, 0},  // the guided first day: no clock, no offer, no second need
      {2, 220, 5, 80, 85, 5, 0},
      {3, 250, 6, 80, 85, 5, 0},
      {4, 300, 6, 100, 105, 5, 2},       // second needs from here on, one patient in two
      {11, 500, 8, 130, 135, 10, 2},     // the label offers 10 where the clock adds 5
      {13, 550, 9, 110, 125, 15, 2},
      {26, 720, 11, 140, 130, 10, 2},    // the extra-time clock is the shorter one
      {33, 780, 12, 130, 150, 20, 2},
      {47, 850, 13, 100, 110, 5, 2},     // the label offers 5 where the clock adds 10
      {60, 1300, 17, 185, 195, 10, 2},
  };
  for (const Case& c : cases) {
    const MissionRow& r = row(c.mission);
    EXPECT_EQ(r.targetScore, c.target) << c.mission;
    EXPECT_EQ(r.patients, c.patients) << c.mission;
    EXPECT_FLOAT_EQ(r.levelTime, c.levelTime) << c.mission;
    EXPECT_FLOAT_EQ(r.levelTimeWithExtra, c.withExtra) << c.mission;
    EXPECT_EQ(r.offeredSeconds, c.offered) << c.mission;
    EXPECT_EQ(r.chairSecondNeedOneIn, c.secondNeedOneIn) << c.mission;
  }
}

TEST_F(MissionFile, ChairListsChangeAtTheMissionsTheirTablesName) {
  using enum ChairNeed;
  EXPECT_EQ(row(1).chairFirst[0], (std::vector{thermometer}));
  EXPECT_TRUE(row(2).chairSecond[1].empty());
  EXPECT_EQ(row(3).chairSecond[0], (std::vector{thermometer, stethascope, drRoom, drRoom}));
  EXPECT_EQ(row(9).chairSecond[1], (std::vector{thermometer, stethascope, x_ray, ot, blood, drRoom, ot}));
  EXPECT_EQ(row(60).chairFirst[0],
            (std::vector{bed, injection, bed, thermometer, stethascope, medicine, injection, bed, bpmachine, bed, medicine}));
  // Chair 2's second list takes medicine one mission later than its first.
  const std::vector<ChairNeed> second36{bandage, bed, thermometer, stethascope, x_ray, bed, bpmachine, injection,
                                        bed,     ot,  blood,       bed,         drRoom, ot,  injection, bandage};
  EXPECT_EQ(row(36).chairSecond[1], second36);
  std::vector<ChairNeed> second37 = second36;
  second37.push_back(medicine);
  EXPECT_EQ(row(37).chairSecond[1], second37);
  EXPECT_EQ(row(36).chairFirst[1].back(), medicine);
}

TEST_F(MissionFile, BedAndRoomListsStartWhereTheirTablesSay) {
  using enum BedNeed;
  EXPECT_TRUE(row(10).bedNeeds[0].empty());
  EXPECT_EQ(row(11).bedNeeds[1], (std::vector{thermometer, stethascope, examineRoom}));
  EXPECT_EQ(row(19).bedNeeds[0], (std::vector{examineRoom, thermometer, stethascope, examineRoom, bpmachine, examineRoom, blood}));
  EXPECT_EQ(row(26).bedNeeds[1],
            (std::vector{examineRoom, thermometer, stethascope, injection, bpmachine, blood, blood, examineRoom}));
  EXPECT_EQ(row(60).bedNeeds[0].size(), 18u);
  EXPECT_EQ(row(60).bedNeeds[1].size(), 16u);
  EXPECT_TRUE(row(29).roomFurtherNeeds.empty());
  for (int mission : {30, 60})
    EXPECT_EQ(row(mission).roomFurtherNeeds, (std::vector{RoomNeed::ot, RoomNeed::x_ray, RoomNeed::ot, RoomNeed::blood, RoomNeed::ot}));
  for (int mission : {1, 39}) EXPECT_FALSE(row(mission).theatreSendsOn) << mission;
  for (int mission : {40, 60}) EXPECT_TRUE(row(mission).theatreSendsOn) << mission;
}

TEST(MissionScenes, EveryMissionHasAHospitalSceneNamedAfterIt) {
  engine::SceneCatalogue catalogue;
  std::string error;
  ASSERT_TRUE(catalogue.load(std::string(HOSPITAL_DATA_DIR) + "/scenes/catalogue.json", error)) << error;
  int scenes = 0;
  for (const auto& [name, entry] : catalogue.entries())
    if (missionOfScene(name) > 0) {
      ++scenes;
      EXPECT_EQ(entry.file, "hospital/hospital.json") << name;
    }
  EXPECT_EQ(scenes, kMissionCount);
  EXPECT_EQ(missionOfScene("5"), 0) << "a mission scene's name has two digits";
  EXPECT_EQ(missionOfScene("61"), 0);
}

// The refusal of the game's file with one edit, or "" when it is taken.
std::string refusalOf(const std::function<void(nlohmann::json&)>& edit) {
  nlohmann::json doc = nlohmann::json::parse(gameText());
  edit(doc);
  MissionTable table;
  std::string error;
  return parseMissions(doc.dump(), "missions.json", table, error) ? "" : error;
}

TEST(MissionFileRefusals, AValueOfTheWrongKindIsRefusedWithItsPlace) {
  using J = nlohmann::json;
  struct Case {
    const char* what;
    std::function<void(J&)> edit;
    const char* refusal;
  } cases[] = {
      {"a mission short", [](J& d) { d["missions"].erase(59); }, "at /missions: must hold 60 missions"},
      {"rows out of order", [](J& d) { std::swap(d["missions"][2], d["missions"][3]); }, "at /missions/2/mission: must be 3"},
      {"a negative target", [](J& d) { d["missions"][5]["target"] = -1; }, "at /missions/5/target: must be a whole number from 0"},
      {"a fraction of a second", [](J& d) { d["missions"][1]["levelTime"] = 80.5; }, "at /missions/1/levelTime: must be a whole number"},
      {"a clock over a day", [](J& d) { d["missions"][1]["levelTimeWithExtra"] = 86401; }, "at /missions/1/levelTimeWithExtra: must be a whole number from 0 to 86400"},
      {"a huge number", [](J& d) { d["missions"][1]["patients"] = 1e300; }, "at /missions/1/patients: must be a whole number"},
      {"a text for a number", [](J& d) { d["missions"][1]["offeredSeconds"] = "5"; }, "at /missions/1/offeredSeconds: must be a whole number"},
      {"a misspelt field", [](J& d) { d["missions"][0]["targt"] = 0; }, "at /missions/0/targt: is not a field of this table"},
      {"a missing field", [](J& d) { d["missions"][0].erase("patients"); }, "at /missions/0/patients: is missing"},
      {"a missing station", [](J& d) { d.erase("bed2"); }, "at /bed2: is missing"},
      {"a need the chair has no template for", [](J& d) { d["chair1"][0]["first"][0] = "stethoscope"; }, "at /chair1/0/first/0: must be one of this station's need templates"},
      {"a chair's need on a bed", [](J& d) { d["bed1"][0]["needs"][0] = "bed"; }, "at /bed1/0/needs/0: must be one of"},
      {"ranges that overlap", [](J& d) { d["chair2"][1]["missions"] = {1, 2}; }, "at /chair2/1/missions: must start after mission 1"},
      {"a theatre range with a list", [](J& d) { d["theatre"][0]["needs"] = J::array(); }, "at /theatre/0/needs: is not a field of this table"},
      {"a range past the last mission", [](J& d) { d["examinationRoom"][0]["missions"][1] = 61; }, "at /examinationRoom/0/missions/1: must be a whole number from 30 to 60"},
      {"a range backwards", [](J& d) { d["bed2"][1]["missions"] = {18, 13}; }, "at /bed2/1/missions/1: must be a whole number from 18 to 60"},
      {"a range of one number", [](J& d) { d["bed2"][1]["missions"] = {13}; }, "at /bed2/1/missions: must be [first, last]"},
      {"a list too long to be a weight", [](J& d) { d["bed2"][0]["needs"] = J(std::vector<std::string>(65, "blood")); }, "at /bed2/0/needs: has more than 64 entries"},
      {"no table at all", [](J& d) { d = J::array(); }, "at /: must be an object"},
  };
  for (const Case& c : cases) {
    std::string refusal = refusalOf(c.edit);
    EXPECT_EQ(refusal.rfind("missions.json: ", 0), 0u) << c.what << ": " << refusal;
    EXPECT_NE(refusal.find(c.refusal), std::string::npos) << c.what << ": " << refusal;
  }
  EXPECT_EQ(refusalOf([](J&) {}), "") << "the game's own file";
}

TEST(MissionFileRefusals, TextThatIsNoTableNamesTheFile) {
  MissionTable table;
  std::string error;
  const std::string text = gameText();
  EXPECT_FALSE(parseMissions(text.substr(0, text.size() / 2), "cut.json", table, error));
  EXPECT_EQ(error.rfind("cut.json: not JSON at byte ", 0), 0u) << error;
  EXPECT_FALSE(parseMissions(text + std::string(kLargestMissionFile, ' '), "padded.json", table, error));
  EXPECT_EQ(error, "padded.json: larger than 1048576 bytes");
  const std::string folder = std::filesystem::temp_directory_path().string();
  EXPECT_FALSE(readMissions(folder, table, error));
  EXPECT_EQ(error.rfind(folder + ": ", 0), 0u) << error;
}

TEST(MissionFileRefusals, ARunWithADamagedFileDoesNotStartAndSaysWhy) {
  const auto damaged = std::filesystem::temp_directory_path() / ("missions-" + std::to_string(::getpid()) + ".json");
  std::string text = gameText();
  const std::string target = "\"target\": 220";
  text.replace(text.find(target), target.size(), "\"target\": -220");
  std::ofstream(damaged) << text;
  SessionOptions o;
  o.scene = "02";
  o.mission = 2;
  o.missionsFile = damaged.string();
  Session s(o);
  EXPECT_FALSE(s.ok());
  EXPECT_EQ(s.error(), damaged.string() + ": at /missions/1/target: must be a whole number from 0 to 1000000");
  std::filesystem::remove(damaged);
  // The game's own file is read again by the next run that names it.
  o.missionsFile = SessionOptions().missionsFile;
  Session next(o);
  EXPECT_TRUE(next.ok()) << next.error();
  ASSERT_NE(missionRow(2), nullptr);
  EXPECT_EQ(missionRow(2)->targetScore, 220);
}

}  // namespace
