#pragma once
// Every mission's balance and need lists, as data/missions.json gives them: the points that
// pass it, its patients, its clock, the extra time, and what the stations draw from.
#include <array>
#include <string>
#include <vector>

inline constexpr int kMissionCount = 60;

// The diagnostic chairs' need templates, in the order the chair passes them.
enum class ChairNeed { thermometer, stethascope, bpmachine, bed, bandage, blood, x_ray, injection, medicine, drRoom, ot };
// A bed's need templates, in the order its fields are declared.
enum class BedNeed { bpmachine, examineRoom, bandage, cotton, injection, thermometer, stethascope, medicine, rayObject, blood, OT };
// The examination room's templates for the further need it gives at the door.
enum class RoomNeed { blood, x_ray, ot };

// A list's repeats weigh the draw.
struct MissionRow {
  int targetScore = 0;
  int patients = 0;
  float levelTime = 0;
  float levelTimeWithExtra = 0;  // used once when GamePlay::forIncTime is set
  int offeredSeconds = 0;        // what the extra-time label offers; 0 leaves the label as it is
  int chairSecondNeedOneIn = 0;  // one treated chair patient in this many gets a second need; 0: none
  std::array<std::vector<ChairNeed>, 2> chairFirst, chairSecond;  // chair 1's, then chair 2's
  std::array<std::vector<BedNeed>, 2> bedNeeds;                   // bed 1's, then bed 2's
  std::vector<RoomNeed> roomFurtherNeeds;  // none: the examination room sends nobody on
  bool theatreSendsOn = false;             // the theatre may send a patient on to the laboratory
};

using MissionTable = std::array<MissionRow, kMissionCount>;

// How long a need list may be, and the largest file: a list weighs a draw, it is no store.
inline constexpr size_t kLongestNeedList = 64;
inline constexpr size_t kLargestMissionFile = 1 << 20;
// A clock runs one day at most, as long as a run plays.
inline constexpr int kLongestMissionClock = 86400;

// Reads the table from the file's text. False with "FILE: at PLACE: REASON" in `error` when
// the text is not JSON, lacks a mission, or holds a value of the wrong kind or out of range.
bool parseMissions(const std::string& text, const std::string& file, MissionTable& out, std::string& error);
bool readMissions(const std::string& path, MissionTable& out, std::string& error);

// Makes the file the table the game plays by (read once; the same path again is kept).
bool useMissionFile(const std::string& path, std::string& error);
// The row of mission 1 to kMissionCount in the table in use; nullptr outside, or before one is.
const MissionRow* missionRow(int mission);
// The mission a scene is named after ("05" is mission 5); 0 for every other scene.
int missionOfScene(const std::string& sceneName);
