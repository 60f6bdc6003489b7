// The examination room, the laboratory and the operation theatre on the real hospital
// scene: taking referred patients (the source freed at the tap), the walks in, the door
// timer, the further needs, the way out, and the taps they must ignore.
//
// A referred patient is set up directly on a seated patient's Move record, as the chair,
// bed or door that referred it would leave it (route flag, state, the source marked busy,
// its need icon). Outcomes that depend on a draw are found by trying seeds 1, 2, ... until
// each outcome has been seen; the draws themselves are not faked.
#include <gtest/gtest.h>

#include <unistd.h>

#include <compare>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/Waitchair.h"
#include "mission/patients.h"
#include "screens/pause.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/DrRoom.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "stations/door_walkers.h"
#include "stations/myLab.h"
#include "stations/operationRoom.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;

enum class From { Bed1, Bed2, Chair1, Chair2, RoomDoor, TheatreDoor, Nowhere };
enum class To { Room, Lab, Theatre };

const char* stationName(To t) {
  switch (t) {
    case To::Room: return "E.Room";
    case To::Lab: return "laboratory";
    case To::Theatre: return "operation Theatre";
  }
  return "";
}

class Rooms : public GameTest {
 protected:
  Session& s() { return session(); }
  bed& bed1() { return s().script<bed>("bed1"); }
  bed2& bedTwo() { return s().script<bed2>("bed2"); }
  DaigonistChair& chair1() { return s().script<DaigonistChair>("DaigonistChair"); }
  DaigonistChair2& chair2() { return s().script<DaigonistChair2>("DaigonistChair2"); }
  DrRoom& room() { return s().script<DrRoom>("E.Room"); }
  myLab& lab() { return s().script<myLab>("laboratory"); }
  operationRoom& theatre() { return s().script<operationRoom>("operation Theatre"); }
  EntityRef& selected() { return s().script<GamePlay>("Main Camera").patientClicked; }
  nlohmann::json fields(To t) {
    const char* type = t == To::Room ? "DrRoom" : t == To::Lab ? "myLab" : "operationRoom";
    return s().dump(stationName(t))["components"][type];
  }
  bool stationFree(To t) { return t == To::Room ? room().RoomFree : t == To::Lab ? lab().LabFree : theatre().OTFree; }
  std::string door(To t) { return s().entity(stationName(t))->sprite->sprite; }

  // The first `n` patients, once seated. With fewer waiting chairs than that, a seated
  // patient's chair is given back (as a station taking it would) so the next one comes.
  std::vector<EntityRef> seated(size_t n) {
    for (int i = 0; i < 2400; ++i) {
      size_t ready = 0;
      for (EntityRef p : GamePlay::patientlist)
        if (p && p->script<Move>()->StopClick) ++ready;
      if (ready >= n) break;
      if (ready == GamePlay::patientlist.size() && ready > 0)
        for (EntityRef chair : GamePlay::chairlist) chair->script<Waitchair>()->_waitchairFree = true;
      s().frame();
    }
    EXPECT_GE(GamePlay::patientlist.size(), n) << "patients not spawned in time";
    if (GamePlay::patientlist.size() < n) return {};
    std::vector<EntityRef> out(GamePlay::patientlist.begin(), GamePlay::patientlist.begin() + static_cast<long>(n));
    for (EntityRef p : out) EXPECT_TRUE(p && p->script<Move>()->StopClick) << "patients not seated in time";
    return out;
  }

  // Leaves `p` as `from` would, referred on with `state`: the route flag that source sets
  // for that state, the source busy, the patient standing there with its need icon.
  void refer(EntityRef p, From from, int state) {
    Move& m = *p->script<Move>();
    // Off its waiting chair, as a station taking it frees the chair for the next patient.
    if (m.moveState == 0) GamePlay::chairlist[static_cast<size_t>(p->script<patients>()->Chairno)]->script<Waitchair>()->_waitchairFree = true;
    m.moveState = state;
    auto chairFlag = [&](bool& room, bool& lab, bool& ot) { (state == 4 ? room : state == 6 ? lab : ot) = true; };
    switch (from) {
      case From::Bed1:
        m.sickForRoomfromBed1 = true;
        bed1()._bedFree1 = false;
        p->setPosition({-4.5f, 2.7f, 0});
        break;
      case From::Bed2:
        m.sickForRoomfromBed2 = true;
        bedTwo()._bedFree2 = false;
        p->setPosition({-1.3f, 2.7f, 0});
        break;
      case From::Chair1:
        chairFlag(m.chair1_drRoom, m.Lab_chair1, m.OT_chair1);
        chair1()._chairFree1 = false;
        p->setPosition({-5.0f, -1.6f, 0});
        break;
      case From::Chair2:
        chairFlag(m.chair2_drRoom, m.Lab_chair2, m.OT_chair2);
        chair2()._chairFree2 = false;
        p->setPosition({-1.4f, -1.6f, 0});
        break;
      case From::RoomDoor:
        (state == 71 ? m.Room_OT : m.Room_lab) = true;
        s().entity("E.Room")->collider->enabled = false;
        p->setPosition({11.0f, 2.45f, 0});
        break;
      case From::TheatreDoor:
        m.OT_lab = true;
        s().entity("operation Theatre")->collider->enabled = false;
        p->setPosition({11.0f, -4.6f, 0});
        break;
      case From::Nowhere:
        break;
    }
    walk::showNeed(p, room().x_ray);
  }

  // The player taps the patient, then the station.
  void send(EntityRef p, To t) {
    s().tapWorld(p->position().x, p->position().y);
    s().frame();
    ASSERT_EQ(selected(), p) << "the patient was not selected";
    s().tap(stationName(t));
    s().frame();
  }

  // Frames until `done` holds, at most `seconds`; the frames it took.
  long long until(const std::function<bool()>& done, double seconds) {
    long long n = 0, limit = static_cast<long long>(seconds * 60);
    while (!done() && n < limit) {
      s().frame();
      ++n;
    }
    return done() ? n : -1;
  }
};

// ---- taking a referred patient --------------------------------------------------------

struct Referral {
  const char* name;
  To to;
  From from;
  int state;
  double walkIn;  // seconds from the tap to the closed door
};

const Referral kReferrals[] = {
    {"room from bed 1", To::Room, From::Bed1, 4, 2.8},
    {"room from bed 2", To::Room, From::Bed2, 4, 2.8},
    {"room from chair 1", To::Room, From::Chair1, 4, 2.8},
    {"room from chair 2", To::Room, From::Chair2, 4, 2.8},
    {"lab from bed 1", To::Lab, From::Bed1, 6, 4.0},
    {"lab from bed 2", To::Lab, From::Bed2, 6, 4.0},
    {"lab from chair 1", To::Lab, From::Chair1, 6, 2.8},
    {"lab from chair 2", To::Lab, From::Chair2, 6, 2.8},
    {"lab from the room door", To::Lab, From::RoomDoor, 61, 3.4},
    {"lab from the theatre door", To::Lab, From::TheatreDoor, 62, 4.0},
    {"theatre from bed 1", To::Theatre, From::Bed1, 7, 3.0},
    {"theatre from bed 2", To::Theatre, From::Bed2, 7, 3.0},
    {"theatre from chair 1", To::Theatre, From::Chair1, 7, 3.0},
    {"theatre from chair 2", To::Theatre, From::Chair2, 7, 3.0},
    {"theatre from the room door", To::Theatre, From::RoomDoor, 71, 2.0},
};

// While a patient is selected, the stations that breathe are exactly those a tap would hand
// it to: a waiting patient's chairs, a referral's own room, a bed patient's beds.
TEST_F(Rooms, OnlyTheStationsThatWouldTakeTheSelectedPatientBreathe) {
  const std::vector<std::string> stations = {"DaigonistChair", "DaigonistChair2", "bed1", "bed2", "E.Room", "laboratory", "operation Theatre"};
  auto breathing = [&] {
    std::vector<std::string> out;
    for (const auto& name : stations)
      if (s().entity(name)->localScale.x > 1.001f) out.push_back(name);
    return out;
  };
  auto selectAndLook = [&](EntityRef p) {
    s().tapWorld(p->position().x, p->position().y);
    s().runFrames(20);
    EXPECT_EQ(selected(), p);
    return breathing();
  };
  {
    startMission(20);
    EXPECT_EQ(selectAndLook(seated(1)[0]), (std::vector<std::string>{"DaigonistChair", "DaigonistChair2"})) << "a waiting patient";
  }
  {
    startMission(20);
    EntityRef p = seated(1)[0];
    Move& m = *p->script<Move>();
    GamePlay::chairlist[static_cast<size_t>(p->script<patients>()->Chairno)]->script<Waitchair>()->_waitchairFree = true;
    m.moveState = 3;
    m.sickForBed = true;
    EXPECT_EQ(selectAndLook(p), (std::vector<std::string>{"bed1", "bed2"})) << "a bed referral";
  }
  for (const Referral& c : kReferrals) {
    SCOPED_TRACE(c.name);
    startMission(20);
    EntityRef p = seated(1)[0];
    refer(p, c.from, c.state);
    EXPECT_EQ(selectAndLook(p), (std::vector<std::string>{stationName(c.to)}));
  }
}

// A tap that a station refuses gets the cross over that station; a tap it takes gets none.
TEST_F(Rooms, ARefusedTapPopsTheCrossOverWhatWasTappedAndATakenOneDoesNot) {
  struct Case {
    const char* station;
    bool refused;
  } cases[] = {{"bed1", true}, {"laboratory", true}, {"operation Theatre", true}, {"E.Room", true}, {"DaigonistChair", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.station);
    startMission(20);
    EntityRef p = seated(1)[0];
    EntityRef cross = s().entity("refusal cross");
    s().tapWorld(p->position().x, p->position().y);
    s().frame();
    s().tap(c.station);
    s().frame();
    EXPECT_EQ(cross->sprite->enabled, c.refused);
    if (c.refused) {
      EXPECT_NEAR(cross->position().x, s().entity(c.station)->position().x, 1e-3);
    }
    s().runSeconds(1);
    EXPECT_FALSE(cross->sprite->enabled) << "it stands for a moment only";
  }
}

// Below missions 30 and 40 nobody gets a further need, so every visit ends at the counter.
TEST_F(Rooms, EveryReferralIsTakenWithItsSourceFreedAtTheTapAndEndsAtTheCounter) {
  for (const Referral& c : kReferrals) {
    SCOPED_TRACE(c.name);
    startMission(20);
    EntityRef p = seated(1)[0];
    refer(p, c.from, c.state);
    send(p, c.to);

    EXPECT_FALSE(selected()) << "the selection is used up";
    EXPECT_FALSE(stationFree(c.to));
    switch (c.from) {
      case From::Bed1:
        EXPECT_TRUE(bed1()._bedFree1);
        EXPECT_TRUE(s().entity("bed1")->collider->enabled);
        break;
      case From::Bed2: EXPECT_TRUE(bedTwo()._bedFree2); break;
      case From::Chair1:
        EXPECT_TRUE(chair1()._chairFree1);
        EXPECT_TRUE(s().entity("DaigonistChair")->collider->enabled);
        break;
      case From::Chair2: EXPECT_TRUE(chair2()._chairFree2); break;
      case From::RoomDoor: EXPECT_TRUE(s().entity("E.Room")->collider->enabled) << "the room can take its next patient"; break;
      case From::TheatreDoor: EXPECT_TRUE(s().entity("operation Theatre")->collider->enabled); break;
      case From::Nowhere: break;
    }
    s().frame();
    EXPECT_EQ(p->childCount(), 1) << "the need icon goes with the first step";
    EXPECT_TRUE(p->animator->enabled);

    s().runSeconds(c.walkIn - 0.1);
    EXPECT_TRUE(p->activeSelf()) << "still walking in";
    s().runSeconds(0.15);
    EXPECT_FALSE(p->activeSelf()) << "behind the door";
    const char* inside = c.to == To::Room ? "RoomSick" : c.to == To::Lab ? "LabSick" : "OTSick";
    EXPECT_EQ(p->tag, inside);
    EXPECT_NE(door(c.to).find("_closed"), std::string::npos) << door(c.to);
    EXPECT_EQ(p->script<Move>()->moveState, c.state);

    s().runSeconds(4.0);
    EXPECT_TRUE(p->activeSelf()) << "the door opened";
    EXPECT_NE(door(c.to).find("_open"), std::string::npos) << door(c.to);
    EXPECT_TRUE(stationFree(c.to));

    Move& m = *p->script<Move>();
    long long out = until([&] { return m.moveState != c.state; }, 8.0);
    ASSERT_GE(out, 0) << "never handed to the exit";
    EXPECT_EQ(m.moveState, 5) << "the state is kept through the way out, then handed to the exit";
    EXPECT_EQ(p->position(), counter()) << "at the counter";
    EXPECT_TRUE(p->animator->enabled);
  }
}

TEST_F(Rooms, PatientsEnterTheTheatreBehindOrInFrontOfTheDoorByTheirBed) {
  struct Case {
    From from;
    int order;
  } cases[] = {{From::Bed1, 0}, {From::Bed2, 2}};
  for (const Case& c : cases) {
    startMission(20);
    EntityRef p = seated(1)[0];
    refer(p, c.from, 7);
    send(p, To::Theatre);
    s().runSeconds(1.5);
    EXPECT_EQ(p->sprite->sortingOrder, c.order);
    EXPECT_TRUE(p->sprite->flipX);
  }
}

// The same through the real chair and bed: their need draws decide, so seeds are tried
// until the chair (and then the bed) refers the patient on.
TEST_F(Rooms, PatientsReferredByTheRealChairAndBedAreTakenWithTheirSourceFreed) {
  struct Flow {
    int mission;
    bool viaBed;
  } flows[] = {{8, false}, {40, true}};
  for (const Flow& f : flows) {
    SCOPED_TRACE(f.mission);
    bool done = false;
    for (uint32_t seed = 1; !done && seed <= 80; ++seed) {
      startMission(f.mission, seed);
      EntityRef p = seated(1)[0];
      Move& m = *p->script<Move>();
      auto needShown = [&] { return p->childCount() > 1; };
      s().tapWorld(p->position().x, p->position().y);
      s().frame();
      s().tap("DaigonistChair");
      s().frame();
      if (until(needShown, 6.0) < 0) continue;
      if (f.viaBed) {
        if (m.moveState != 3) continue;
        s().tapWorld(p->position().x, p->position().y);
        s().frame();
        s().tap("bed1");
        s().frame();
        until([&] { return p->childCount() == 1; }, 2.0);
        if (until(needShown, 8.0) < 0 || (m.moveState != 4 && m.moveState != 6 && m.moveState != 7)) continue;
      } else if (m.moveState != 6) {
        continue;
      }
      done = true;
      To to = m.moveState == 4 ? To::Room : m.moveState == 6 ? To::Lab : To::Theatre;
      SCOPED_TRACE(stationName(to));
      send(p, to);
      EXPECT_FALSE(stationFree(to));
      if (f.viaBed) {
        EXPECT_TRUE(bed1()._bedFree1) << "the bed is free at the tap";
      } else {
        EXPECT_TRUE(chair1()._chairFree1) << "the chair is free at the tap";
      }
      EXPECT_GE(until([&] { return !p->activeSelf(); }, 4.5), 0) << "reached the door";
      EXPECT_EQ(p->childCount(), 1) << "without the need icon";
    }
    EXPECT_TRUE(done) << "no seed gave the referral";
  }
}

// ---- taps that do not fit --------------------------------------------------------------

TEST_F(Rooms, APatientThatFitsNoRowUsesUpTheSelectionAndChangesNothingElse) {
  struct Case {
    const char* name;
    To to;
    From from;
    int state;
    bool sourceAlreadyFree;
    bool animatorOn;  // the room wakes a patient whose source is already free; the others do not
  } cases[] = {
      {"room, patient on bed 2 waiting for the laboratory", To::Room, From::Bed2, 6, false, false},
      {"room, examination need but no route flag", To::Room, From::Nowhere, 4, false, false},
      {"room, chair 1 already free", To::Room, From::Chair1, 4, true, true},
      {"laboratory, patient on bed 1 waiting for the theatre", To::Lab, From::Bed1, 7, false, false},
      {"laboratory, chair 2 already free", To::Lab, From::Chair2, 6, true, false},
      {"theatre, patient on bed 1 waiting for the laboratory", To::Theatre, From::Bed1, 6, false, false},
      {"theatre, patient at the room door waiting for the laboratory", To::Theatre, From::RoomDoor, 61, false, false},
      {"theatre, bed 2 already free", To::Theatre, From::Bed2, 7, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    startMission(20);
    EntityRef p = seated(1)[0];
    refer(p, c.from, c.state);
    ASSERT_FALSE(p->animator->enabled) << "seated still";
    if (c.sourceAlreadyFree) {
      if (c.from == From::Chair1) chair1()._chairFree1 = true;
      if (c.from == From::Chair2) chair2()._chairFree2 = true;
      if (c.from == From::Bed2) bedTwo()._bedFree2 = true;
    }
    bool bed2Free = bedTwo()._bedFree2, bed1Free = bed1()._bedFree1;
    engine::Vec3 at = p->position();
    send(p, c.to);
    EXPECT_FALSE(selected()) << "the tap on the station used the selection up";
    s().runSeconds(1.0);
    EXPECT_TRUE(stationFree(c.to));
    EXPECT_EQ(p->script<Move>()->moveState, c.state);
    EXPECT_EQ(p->position(), at) << "the patient stays where it is";
    EXPECT_EQ(p->childCount(), 2) << "with its need icon";
    EXPECT_EQ(p->animator->enabled, c.animatorOn);
    EXPECT_EQ(bedTwo()._bedFree2, bed2Free);
    EXPECT_EQ(bed1()._bedFree1, bed1Free);
  }
}

TEST_F(Rooms, ABusyStationOrAMissedTapKeepsTheSelection) {
  startMission(20);
  std::vector<EntityRef> two = seated(2);
  refer(two[0], From::Chair1, 4);
  send(two[0], To::Room);
  refer(two[1], From::Chair2, 4);
  s().tapWorld(two[1]->position().x, two[1]->position().y);
  s().frame();
  s().tap("E.Room");  // busy with the first patient
  s().frame();
  EXPECT_EQ(selected(), two[1]);
  s().tapWorld(4.0f, -1.0f);  // bare floor
  s().frame();
  EXPECT_EQ(selected(), two[1]);
  EXPECT_FALSE(chair2()._chairFree2);
}

// ---- the door timer --------------------------------------------------------------------

TEST_F(Rooms, TheDoorOpensAfterFourSecondsOfPlayEvenWhilePaused) {
  for (To t : {To::Room, To::Lab, To::Theatre}) {
    SCOPED_TRACE(stationName(t));
    startMission(20);
    EntityRef p = seated(1)[0];
    refer(p, From::Chair2, t == To::Room ? 4 : t == To::Lab ? 6 : 7);
    send(p, t);
    ASSERT_GE(until([&] { return !p->activeSelf(); }, 4.0), 0);
    pause::_pause = true;
    long long frames = until([&] { return p->activeSelf(); }, 6.0);
    EXPECT_GE(frames, 239);
    EXPECT_LE(frames, 241) << "4 s of frames at 60 per second";
    EXPECT_EQ(fields(t)["mytime"], 0.0);
    EXPECT_TRUE(stationFree(t));
    engine::Vec3 at = p->position();
    s().runSeconds(1.0);
    EXPECT_EQ(p->position(), at) << "the way out itself waits for the pause to end";
    pause::_pause = false;
    s().runSeconds(1.0);
    EXPECT_NE(p->position(), at);
  }
}

TEST_F(Rooms, TheTheatreLightIsRedOnlyWhileTheDoorIsClosed) {
  startMission(20);
  EntityRef p = seated(1)[0];
  EntityRef light = s().entity("operation Theatre light");
  EXPECT_EQ(light->sprite->sprite, "doors/ot_light_green");
  refer(p, From::Bed1, 7);
  send(p, To::Theatre);
  ASSERT_GE(until([&] { return !p->activeSelf(); }, 4.0), 0);
  EXPECT_EQ(light->sprite->sprite, "doors/ot_light_red");
  ASSERT_GE(until([&] { return p->activeSelf(); }, 4.5), 0);
  EXPECT_EQ(light->sprite->sprite, "doors/ot_light_green");
}

// ---- further needs ---------------------------------------------------------------------

TEST_F(Rooms, TheRoomsNeedListFromMissionThirtyIsThreeTheatresInFive) {
  struct Case {
    int mission;
    std::vector<std::string> tags;
  } cases[] = {{29, {}},
               {30, {"operationTheater", "xray", "operationTheater", "bloodtest", "operationTheater"}},
               {60, {"operationTheater", "xray", "operationTheater", "bloodtest", "operationTheater"}}};
  for (const auto& c : cases) {
    startMission(c.mission);
    s().frame();
    std::vector<std::string> tags;
    for (EntityRef need : room().RoomList) tags.push_back(need->tag);
    EXPECT_EQ(tags, c.tags) << "mission " << c.mission;
    std::vector<std::string> ot;
    for (EntityRef need : theatre().OtList) ot.push_back(need->tag);
    EXPECT_EQ(ot, (std::vector<std::string>{"xray", "bloodtest"})) << "in every mission";
  }
}

// What a patient does once the door has opened: walk out with `state`, or wait at the door
// with a further need and that state.
struct Outcome {
  bool waits;
  int state;
  auto operator<=>(const Outcome&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Outcome& o) {
    return os << (o.waits ? "waits with " : "walks out with ") << o.state;
  }
};

class FurtherNeeds : public Rooms {
 protected:
  // A patient from `from` with `state` through `to`'s door, with seed `seed`; returns
  // what it does two frames after the door opened, and leaves the session running.
  Outcome visit(int mission, uint32_t seed, To to, From from, int state, EntityRef* patient = nullptr) {
    startMission(mission, seed);
    EntityRef p = seated(1)[0];
    if (patient) *patient = p;
    refer(p, from, state);
    send(p, to);
    until([&] { return !p->activeSelf(); }, 5.0);
    until([&] { return p->activeSelf(); }, 4.5);
    s().runFrames(2);
    return {!engine::game().tweens().moving(p), p->script<Move>()->moveState};
  }
  std::set<Outcome> outcomes(int mission, To to, From from, int state, int seeds) {
    std::set<Outcome> seen;
    for (int seed = 1; seed <= seeds; ++seed) seen.insert(visit(mission, static_cast<uint32_t>(seed), to, from, state));
    return seen;
  }
};

TEST_F(FurtherNeeds, TheRoomSendsPatientsOnOnlyFromMissionThirty) {
  EXPECT_EQ(outcomes(29, To::Room, From::Bed1, 4, 12), (std::set<Outcome>{{false, 4}}));
  EXPECT_EQ(outcomes(30, To::Room, From::Bed1, 4, 20), (std::set<Outcome>{{false, 10}, {true, 61}, {true, 71}}));
}

TEST_F(FurtherNeeds, TheTheatreSendsPatientsOnOnlyFromMissionFortyAndNeverThoseFromTheRoom) {
  EXPECT_EQ(outcomes(39, To::Theatre, From::Bed2, 7, 10), (std::set<Outcome>{{false, 7}}));
  EXPECT_EQ(outcomes(40, To::Theatre, From::Bed2, 7, 12), (std::set<Outcome>{{false, 10}, {true, 62}}));
  EXPECT_EQ(outcomes(40, To::Theatre, From::RoomDoor, 71, 10), (std::set<Outcome>{{false, 71}}));
}

// Where the further needs begin is the missions file's to say, not the rooms'.
TEST_F(FurtherNeeds, TheMissionsFileSaysFromWhichMissionTheRoomsSendPatientsOn) {
  std::ifstream in(std::string(HOSPITAL_DATA_DIR) + "/missions.json");
  nlohmann::json missions = nlohmann::json::parse(in);
  missions["examinationRoom"][0]["missions"] = {25, 60};
  missions["theatre"][0]["missions"] = {30, 60};
  const std::filesystem::path file = std::filesystem::temp_directory_path() / ("missions-" + std::to_string(::getpid()) + ".json");
  std::ofstream(file) << missions.dump();
  useMissions(file.string());

  EXPECT_EQ(outcomes(24, To::Room, From::Bed1, 4, 12), (std::set<Outcome>{{false, 4}}));
  EXPECT_EQ(outcomes(25, To::Room, From::Bed1, 4, 20), (std::set<Outcome>{{false, 10}, {true, 61}, {true, 71}}));
  EXPECT_EQ(outcomes(29, To::Theatre, From::Bed2, 7, 10), (std::set<Outcome>{{false, 7}}));
  EXPECT_EQ(outcomes(30, To::Theatre, From::Bed2, 7, 12), (std::set<Outcome>{{false, 10}, {true, 62}}));
  std::filesystem::remove(file);
}

TEST_F(FurtherNeeds, APatientWaitingAtTheRoomDoorIsShownItsNeedAndTheRoomCannotBeTapped) {
  std::set<int> seen;
  for (uint32_t seed = 1; seen.size() < 2 && seed <= 30; ++seed) {
    EntityRef p;
    Outcome o = visit(30, seed, To::Room, From::Chair1, 4, &p);
    if (!o.waits || seen.count(o.state)) continue;
    seen.insert(o.state);
    SCOPED_TRACE(o.state);
    Move& m = *p->script<Move>();
    ASSERT_EQ(p->childCount(), 2);
    std::string need = p->child(1)->tag;
    if (o.state == 71) {
      EXPECT_EQ(need, "operationTheater");
      EXPECT_TRUE(m.Room_OT && !m.Room_lab);
    } else {
      EXPECT_TRUE(need == "xray" || need == "bloodtest") << need;
      EXPECT_TRUE(m.Room_lab && !m.Room_OT);
    }
    EXPECT_FALSE(s().entity("E.Room")->collider->enabled);
    EXPECT_FALSE(p->animator->enabled);
    EXPECT_EQ(p->sprite->flipX, o.state == 71) << "a theatre patient waits flipped";

    s().runSeconds(3.9);
    EXPECT_EQ(fields(To::Room)["_forOpenDoor"], true) << "the timer runs on after a further need";
    s().runSeconds(0.2);
    EXPECT_EQ(fields(To::Room)["_forOpenDoor"], false) << "its second firing stops it";
    EXPECT_FALSE(p->sprite->flipX) << "and shows the waiting patient unflipped";
    EXPECT_EQ(m.moveState, o.state);
    EXPECT_TRUE(room().RoomFree);

    // A further tap on the room does nothing; the patient stays selected for the next station.
    s().tapWorld(p->position().x, p->position().y);
    s().frame();
    s().tap("E.Room");
    s().frame();
    EXPECT_EQ(selected(), p);
    EXPECT_EQ(m.moveState, o.state);
  }
  EXPECT_EQ(seen, (std::set<int>{61, 71}));
}

TEST_F(FurtherNeeds, APatientWaitingAtTheTheatreDoorKeepsTheTheatreShutUntilTheLaboratoryTakesIt) {
  bool found = false;
  for (uint32_t seed = 1; !found && seed <= 30; ++seed) {
    EntityRef p;
    Outcome o = visit(40, seed, To::Theatre, From::Chair1, 7, &p);
    if (!o.waits) continue;
    found = true;
    Move& m = *p->script<Move>();
    EXPECT_TRUE(m.OT_lab);
    EXPECT_EQ(p->sprite->sortingOrder, -1);
    EXPECT_FALSE(s().entity("operation Theatre")->collider->enabled);
    EXPECT_EQ(s().entity("operation Theatre light")->sprite->sprite, "doors/ot_light_green");
    send(p, To::Lab);
    EXPECT_TRUE(s().entity("operation Theatre")->collider->enabled) << "the theatre can be tapped again at once";
    EXPECT_EQ(p->tag, "LabSick");
    long long in = until([&] { return !p->activeSelf(); }, 5.0);
    EXPECT_NEAR(in / 60.0, 4.0, 0.05) << "\"OT-Lab\" takes 4 s";
    EXPECT_EQ(m.moveState, 62);
  }
  EXPECT_TRUE(found);
}

// The timer fires once more 4 s after a further need. By then the laboratory or theatre may
// have taken the waiting patient, and the station a new one; that firing must leave both
// alone.
TEST_F(FurtherNeeds, TheSecondFiringLeavesAPatientTakenOnAndTheNextOneAlone) {
  struct Case {
    const char* name;
    To station;
    int mission;
    int waitingState;
    To onTo;
    double nextAfter;  // seconds after the further need that the station takes the next patient; < 0: none
  } cases[] = {
      {"room: waiting one inside the laboratory, nobody next", To::Room, 30, 61, To::Lab, -1},
      {"room: next one inside before the firing", To::Room, 30, 61, To::Lab, 0.5},
      {"room: next one still walking in at the firing", To::Room, 30, 61, To::Lab, 1.5},
      {"room: waiting one gone to the theatre, next one walking in", To::Room, 30, 71, To::Theatre, 1.5},
      {"theatre: waiting one gone to the laboratory, nobody next", To::Theatre, 40, 62, To::Lab, -1},
      {"theatre: next one inside before the firing", To::Theatre, 40, 62, To::Lab, 0.5},
      {"theatre: next one still walking in at the firing", To::Theatre, 40, 62, To::Lab, 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    From from = c.station == To::Room ? From::Chair2 : From::Bed2;
    int state = c.station == To::Room ? 4 : 7;
    EntityRef a;
    uint32_t seed = 1;
    for (; seed <= 40; ++seed) {
      Outcome o = visit(c.mission, seed, c.station, from, state, &a);
      if (o.waits && o.state == c.waitingState) break;
    }
    ASSERT_LE(seed, 40u) << "no seed gave that further need";
    double sinceOpen = 2.0 / 60;
    send(a, c.onTo);
    sinceOpen += 2.0 / 60;

    EntityRef b;
    if (c.nextAfter >= 0) {
      b = GamePlay::patientlist.size() > 1 ? GamePlay::patientlist[1] : EntityRef{};
      ASSERT_TRUE(b && b->script<Move>()->StopClick);
      refer(b, From::Chair1, state);
      s().runSeconds(c.nextAfter - sinceOpen);
      sinceOpen = c.nextAfter;
      send(b, c.station);
      sinceOpen += 2.0 / 60;
      ASSERT_FALSE(stationFree(c.station)) << "the next patient was taken";
    }

    // Across the firing, 4 s after the door opened for the first patient.
    long long bHidden = -1, aHidden = -1, frame = 0;
    while (sinceOpen + static_cast<double>(frame) / 60 < 4.5) {
      s().frame();
      ++frame;
      if (aHidden < 0 && !a->activeSelf()) aHidden = frame;
      if (aHidden >= 0) {
        EXPECT_FALSE(a->activeSelf()) << "not shown again by the station it left";
      }
      if (!b) continue;
      if (bHidden < 0 && !b->activeSelf()) bHidden = frame;
      if (bHidden < 0) {
        EXPECT_TRUE(engine::game().tweens().moving(b)) << "the walk in runs on";
        if (c.station == To::Theatre || b->tag == "RoomSick") {
          EXPECT_TRUE(b->sprite->flipX) << "not unflipped on its way in";
        }
      }
      EXPECT_EQ(b->script<Move>()->moveState, state) << "no further need drawn for the next patient";
      EXPECT_FALSE(stationFree(c.station));
    }
    if (!b) {
      EXPECT_GE(aHidden, 0);
      EXPECT_EQ(fields(c.station)["_forOpenDoor"], false) << "the firing stopped the timer";
      continue;
    }
    ASSERT_GE(until([&] { return !b->activeSelf(); }, 4.0), 0);
    long long inside = until([&] { return b->activeSelf(); }, 5.0);
    if (bHidden >= 0) inside += frame - bHidden;
    EXPECT_GE(inside, 239) << "a full 4 s behind its own door";
    EXPECT_LE(inside, 241);
  }
}

// ---- the way out -----------------------------------------------------------------------

// The station is free as soon as its door opens, so with a pause the next patient can come
// out while the previous one is still on the same leg, both tagged "OTSick". Each leg's
// step must act on the patient whose leg ended. The second patient to go in is the older
// entity, so a lookup by tag would find it first.
TEST_F(Rooms, TwoPatientsOnTheWayOutWithTheSameTagEachReachTheCounterOnce) {
  startMission(20);
  std::vector<EntityRef> two = seated(2);
  EntityRef first = two[1], second = two[0];
  refer(first, From::Chair1, 7);
  send(first, To::Theatre);
  ASSERT_GE(until([&] { return theatre().OTFree; }, 8.0), 0);
  s().runSeconds(0.3);  // out of the doorway, which it covers as it comes out
  refer(second, From::RoomDoor, 71);
  send(second, To::Theatre);
  ASSERT_GE(until([&] { return !second->activeSelf(); }, 3.0), 0);
  pause::_pause = true;
  ASSERT_GE(until([&] { return second->activeSelf(); }, 4.5), 0) << "the door opens during the pause";
  s().runFrames(5);
  EXPECT_EQ(first->tag, "OTSick");
  EXPECT_EQ(second->tag, "OTSick");
  pause::_pause = false;

  int firstAt = -1, secondAt = -1, score = GamePlay::sickScore;
  for (int f = 0; f < 60 * 10 && secondAt < 0; ++f) {
    if (firstAt < 0 && first->script<Move>()->moveState == 5) {
      firstAt = f;
      EXPECT_EQ(first->position(), counter());
      EXPECT_EQ(second->script<Move>()->moveState, 71);
    }
    if (secondAt < 0 && second->script<Move>()->moveState == 5) {
      secondAt = f;
      EXPECT_EQ(second->position(), counter());
    }
    s().frame();
  }
  EXPECT_GE(firstAt, 0);
  EXPECT_GT(secondAt, firstAt);
  EXPECT_GT(GamePlay::sickScore, score);
}

}  // namespace
