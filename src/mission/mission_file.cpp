// Reading data/missions.json: one row per mission, then each station's need lists over
// ranges of missions. Anything unexpected is refused with the place it was found.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <span>

#include "mission/mission_table.h"
#include "platform/core/data_file.h"

namespace {

using Json = nlohmann::json;

struct Fault {
  std::string place, why;
};

std::string at(const std::string& place, const std::string& key) { return place + "/" + key; }
std::string at(const std::string& place, size_t index) { return place + "/" + std::to_string(index); }

// The object at `place`, holding exactly the keys named (a typo would else be a silent 0).
const Json& object(const Json& j, const std::string& place, const std::vector<const char*>& keys) {
  if (!j.is_object()) throw Fault{place, "must be an object"};
  std::set<std::string> known(keys.begin(), keys.end());
  for (const auto& [key, value] : j.items())
    if (!known.contains(key)) throw Fault{at(place, key), "is not a field of this table"};
  for (const char* key : keys)
    if (!j.contains(key)) throw Fault{at(place, key), "is missing"};
  return j;
}

const Json& array(const Json& j, const std::string& place, size_t longest) {
  if (!j.is_array()) throw Fault{place, "must be a list"};
  if (j.size() > longest) throw Fault{place, "has more than " + std::to_string(longest) + " entries"};
  return j;
}

int whole(const Json& j, const std::string& place, int lo, int hi) {
  // A float with no fraction (80.0) is as good as 80; 80.5 is not a count of seconds or points.
  const double v = j.is_number() ? j.get<double>() : lo - 1.0;
  if (v < lo || v > hi || std::floor(v) != v)
    throw Fault{place, "must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi)};
  return static_cast<int>(v);
}

void readRow(const Json& j, const std::string& place, int mission, MissionRow& row) {
  object(j, place, {"mission", "target", "patients", "levelTime", "levelTimeWithExtra", "offeredSeconds", "chairSecondNeedOneIn"});
  if (whole(j["mission"], at(place, "mission"), 1, kMissionCount) != mission)
    throw Fault{at(place, "mission"), "must be " + std::to_string(mission) + ": the rows go in mission order"};
  row.targetScore = whole(j["target"], at(place, "target"), 0, 1'000'000);
  row.patients = whole(j["patients"], at(place, "patients"), 0, 1000);
  row.levelTime = static_cast<float>(whole(j["levelTime"], at(place, "levelTime"), 0, kLongestMissionClock));
  row.levelTimeWithExtra = static_cast<float>(whole(j["levelTimeWithExtra"], at(place, "levelTimeWithExtra"), 0, kLongestMissionClock));
  row.offeredSeconds = whole(j["offeredSeconds"], at(place, "offeredSeconds"), 0, kLongestMissionClock);
  row.chairSecondNeedOneIn = whole(j["chairSecondNeedOneIn"], at(place, "chairSecondNeedOneIn"), 0, 1000);
}

template <class Need>
std::vector<Need> needs(const Json& j, const std::string& place, std::span<const char* const> names) {
  std::vector<Need> out;
  array(j, place, kLongestNeedList);
  for (size_t i = 0; i < j.size(); ++i) {
    const Json& name = j[i];
    auto found = std::find(names.begin(), names.end(), name.is_string() ? name.get<std::string>() : std::string());
    if (found == names.end()) {
      std::string known;
      for (const char* n : names) known += std::string(known.empty() ? "" : ", ") + n;
      throw Fault{at(place, i), "must be one of this station's need templates: " + known};
    }
    out.push_back(static_cast<Need>(found - names.begin()));
  }
  return out;
}

// A station's lists over ranges of missions, in order and apart; a mission in no range has
// none. `fill` reads one range's lists (its keys after "missions") into a row.
template <class Fill>
void ranges(const Json& doc, const char* key, std::initializer_list<const char*> keys, MissionTable& table, Fill fill) {
  const std::string place = std::string("/") + key;
  array(doc[key], place, kMissionCount);
  int after = 0;  // the last mission of the range before
  for (size_t i = 0; i < doc[key].size(); ++i) {
    const std::string here = at(place, i);
    const Json& r = doc[key][i];
    std::vector<const char*> all{"missions"};
    all.insert(all.end(), keys.begin(), keys.end());
    object(r, here, all);
    const Json& span = r["missions"];
    const std::string spanPlace = at(here, "missions");
    if (!span.is_array() || span.size() != 2) throw Fault{spanPlace, "must be [first, last]"};
    const int first = whole(span[0], at(spanPlace, 0), 1, kMissionCount);
    const int last = whole(span[1], at(spanPlace, 1), first, kMissionCount);
    if (first <= after) throw Fault{spanPlace, "must start after mission " + std::to_string(after) + ": the ranges go in order, apart"};
    after = last;
    for (int m = first; m <= last; ++m) fill(r, here, table[static_cast<size_t>(m - 1)]);
  }
}

constexpr const char* kChairNames[] = {"thermometer", "stethascope", "bpmachine", "bed",      "bandage", "blood",
                                       "x_ray",       "injection",   "medicine",  "drRoom",   "ot"};
constexpr const char* kBedNames[] = {"bpmachine",   "examineRoom", "bandage",   "cotton", "injection", "thermometer",
                                     "stethascope", "medicine",    "rayObject", "blood",  "OT"};
constexpr const char* kRoomNames[] = {"blood", "x_ray", "ot"};

void readTable(const Json& doc, MissionTable& table) {
  object(doc, "", {"missions", "chair1", "chair2", "bed1", "bed2", "examinationRoom", "theatre"});
  const Json& rows = array(doc["missions"], "/missions", kMissionCount);
  if (rows.size() != kMissionCount) throw Fault{"/missions", "must hold " + std::to_string(kMissionCount) + " missions"};
  for (size_t i = 0; i < rows.size(); ++i) readRow(rows[i], at("/missions", i), static_cast<int>(i) + 1, table[i]);
  for (size_t c = 0; c < 2; ++c)
    ranges(doc, c == 0 ? "chair1" : "chair2", {"first", "second"}, table, [&](const Json& r, const std::string& here, MissionRow& row) {
      row.chairFirst[c] = needs<ChairNeed>(r["first"], at(here, "first"), kChairNames);
      row.chairSecond[c] = needs<ChairNeed>(r["second"], at(here, "second"), kChairNames);
    });
  for (size_t b = 0; b < 2; ++b)
    ranges(doc, b == 0 ? "bed1" : "bed2", {"needs"}, table, [&](const Json& r, const std::string& here, MissionRow& row) {
      row.bedNeeds[b] = needs<BedNeed>(r["needs"], at(here, "needs"), kBedNames);
    });
  ranges(doc, "examinationRoom", {"needs"}, table, [&](const Json& r, const std::string& here, MissionRow& row) {
    row.roomFurtherNeeds = needs<RoomNeed>(r["needs"], at(here, "needs"), kRoomNames);
  });
  ranges(doc, "theatre", {}, table, [](const Json&, const std::string&, MissionRow& row) { row.theatreSendsOn = true; });
}

}  // namespace

bool parseMissions(const std::string& text, const std::string& file, MissionTable& out, std::string& error) {
  if (text.size() > kLargestMissionFile) {
    error = engine::printable(file) + ": larger than " + std::to_string(kLargestMissionFile) + " bytes";
    return false;
  }
  Json doc;
  size_t byte = 0;
  std::string why;
  if (!engine::parseDataText(text, doc, byte, why)) {
    error = engine::printable(file) + ": not JSON at byte " + std::to_string(byte) + ": " + why;
    return false;
  }
  MissionTable table{};
  try {
    readTable(doc, table);
  } catch (const Fault& f) {
    error = engine::printable(file) + ": at " + engine::printable(f.place.empty() ? "/" : f.place) + ": " + f.why;
    return false;
  }
  out = std::move(table);
  return true;
}

bool readMissions(const std::string& path, MissionTable& out, std::string& error) {
  if (std::string why = engine::notADataFile(path); !why.empty()) {
    error = engine::printable(path) + ": " + why;
    return false;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = engine::printable(path) + ": cannot open";
    return false;
  }
  // One byte past the limit is enough to refuse it.
  std::string text;
  text.resize(kLargestMissionFile + 1);
  in.read(text.data(), static_cast<std::streamsize>(text.size()));
  text.resize(static_cast<size_t>(in.gcount()));
  return parseMissions(text, path, out, error);
}
