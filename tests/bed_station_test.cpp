// The two beds on the real hospital scene: taking a patient that a diagnostic chair sent to
// a bed, refusing any other, the per-mission need lists, handing a patient on to a room,
// treatment by the nurse, and the way out past the pharmacy.
//
// The diagnostic chairs draw from their lists at random; the tests make the chair's first
// list hold only the "bed" template, and the bed's list only the need under test, so that
// no seed decides what a test sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;

struct BedInfo {
  int number;
  const char* name;
  const char* lyingTag;
  const char* leavingTag;
  engine::Vec3 lying;
  bool flipWhileLying;
};
const BedInfo kBed1{1, "bed1", "bedsick", "freeBed1", {-4.5f, 2.7f, 0}, false};
const BedInfo kBed2{2, "bed2", "bedsick2", "freeBed2", {-1.3f, 2.7f, 0}, true};

template <class B>
EntityRef templateTagged(B& b, const std::string& tag) {
  for (EntityRef t : {b.bpmachine, b.examineRoom, b.bandage, b.cotton, b.injection, b.thermometer, b.stethascope,
                      b.medicine, b.rayObject, b.blood, b.OT})
    if (t->tag == tag) return t;
  ADD_FAILURE() << "no need template tagged " << tag;
  return {};
}

class Beds : public GameTest {
 protected:
  GamePlay& controller() { return session().script<GamePlay>("Main Camera"); }
  int idOf(EntityRef p) { return p->script<patients>()->id; }

  bool& bedFree(const BedInfo& b) {
    return b.number == 1 ? session().script<bed>("bed1")._bedFree1 : session().script<bed2>("bed2")._bedFree2;
  }
  EntityRef bedPatient(const BedInfo& b) {
    return b.number == 1 ? session().script<bed>("bed1").currentPatient()
                         : session().script<bed2>("bed2").currentPatient();
  }
  EntityRef shownNeed(const BedInfo& b) {
    return b.number == 1 ? session().script<bed>("bed1").CurrentDiseaseOnBed
                         : session().script<bed2>("bed2").CurrentDiseaseOnBed2;
  }
  std::vector<EntityRef>& needList(const BedInfo& b) {
    return b.number == 1 ? session().script<bed>("bed1").BedDiseaseList : session().script<bed2>("bed2").BedDiseaseList2;
  }
  // The bed's draw can only give `tag`.
  void forceNeed(const BedInfo& b, const std::string& tag) {
    EntityRef t = b.number == 1 ? templateTagged(session().script<bed>("bed1"), tag)
                                : templateTagged(session().script<bed2>("bed2"), tag);
    needList(b) = {t};
  }


  // A waiting patient, seated on diagnostic chair `chair`, which refers it to a bed.
  EntityRef referredFromChair(int chair) {
    const char* chairName = chair == 1 ? "DaigonistChair" : "DaigonistChair2";
    if (chair == 1) {
      auto& c = session().script<DaigonistChair>(chairName);
      c.diseaseOnDaigonistChair = {c.bed};
    } else {
      auto& c = session().script<DaigonistChair2>(chairName);
      c.diseaseOnDaigonistChair2 = {c.bed};
    }
    EntityRef p = waitingPatient();
    select(p);
    tap(chairName);
    EXPECT_TRUE(runUntil([&] { return record(p).moveState == 3; }, 8)) << "the chair should refer it to a bed";
    EXPECT_TRUE(chair == 1 ? record(p).sickForBed : record(p).sickForBedfromChair2);
    return p;
  }
  // Referred from `chair`, taken by bed `b` and lying on it, its need not yet drawn.
  EntityRef lyingOn(const BedInfo& b, int chair) {
    EntityRef p = referredFromChair(chair);
    select(p);
    tap(b.name);
    EXPECT_TRUE(runUntil([&] { return p->tag == b.lyingTag; }, 6)) << "should lie on " << b.name;
    return p;
  }
  bool chairFree(int chair) {
    return chair == 1 ? session().script<DaigonistChair>("DaigonistChair")._chairFree1
                      : session().script<DaigonistChair2>("DaigonistChair2")._chairFree2;
  }
  bool chairLocked(int chair) {
    return chair == 1 ? session().script<DaigonistChair>("DaigonistChair").stopDoubleClick
                      : session().script<DaigonistChair2>("DaigonistChair2").stopDoubleClick2;
  }
  std::vector<std::string> carried() {
    std::vector<std::string> out;
    for (EntityRef e : session().script<nurse>("nurse").Eventrylist) out.push_back(e->name);
    return out;
  }
  // The nurse collects these at the cupboard, the way the player would.
  void collect(const std::vector<std::string>& items) {
    for (const std::string& item : items) {
      size_t before = carried().size();
      tap(item);
      ASSERT_TRUE(runUntil([&] { return carried().size() == before + 1; }, 6)) << "collecting " << item;
    }
  }
};

// --- Taking a patient ---------------------------------------------------------------

TEST_F(Beds, TakesAPatientReferredByEitherChairAndWalksItIn) {
  struct Case {
    int chair;
    const BedInfo& bed;
    double walk;  // seconds of the three legs
  } cases[] = {{1, kBed1, 1.3 + 1.8 + 1.2}, {2, kBed1, 1.3 + 1.8 + 1.2}, {1, kBed2, 1.3 + 1.8 + 1.3}, {2, kBed2, 1.3 + 1.8 + 1.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("chair ") + std::to_string(c.chair) + " to " + c.bed.name);
    startMission(12);
    EntityRef p = referredFromChair(c.chair);
    ASSERT_EQ(p->childCount(), 2) << "the bar and the chair's need icon";
    ASSERT_FALSE(chairFree(c.chair));
    select(p);
    ASSERT_EQ(controller().patientClicked, p);
    tap(c.bed.name);

    // The tap itself takes the patient off the chair.
    EXPECT_FALSE(controller().patientClicked);
    EXPECT_FALSE(bedFree(c.bed));
    EXPECT_TRUE(chairFree(c.chair));
    EXPECT_FALSE(chairLocked(c.chair));
    EXPECT_TRUE(session().entity(c.chair == 1 ? "DaigonistChair" : "DaigonistChair2")->collider->enabled);
    EXPECT_EQ(p->childCount(), 1) << "the chair's icon goes";
    EXPECT_TRUE(p->animator->enabled);
    EXPECT_EQ(p->animator->controller(), "animations/front_" + std::to_string(idOf(p)));
    EXPECT_EQ(bedPatient(c.bed), p);

    session().runSeconds(c.walk - 0.1);
    EXPECT_NE(p->tag, c.bed.lyingTag) << "still walking";
    EXPECT_FALSE(p->collider->enabled) << "switched off on the last leg";
    session().runSeconds(0.15);
    EXPECT_EQ(p->tag, c.bed.lyingTag);
    EXPECT_EQ(p->position(), c.bed.lying);
    EXPECT_FALSE(p->animator->enabled);
    EXPECT_EQ(p->sprite->sprite, "sleep/sleep_" + std::to_string(idOf(p)));
    EXPECT_EQ(p->sprite->flipX, c.bed.flipWhileLying);
    EXPECT_EQ(record(p).moveState, 3);
  }
}

TEST_F(Beds, AnyOtherSelectedPatientIsRefusedButTheSelectionIsUsedUp) {
  struct Case {
    const char* what;
    int moveState;
    bool fromChair1, fromChair2;
  } cases[] = {
      {"state 3 without a chair's bed flag", 3, false, false},
      {"chair 1's flag, already sent on to a room", 4, true, false},
      {"chair 2's flag, in another state", 1, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(12);
    EntityRef p = waitingPatient();
    select(p);
    ASSERT_EQ(controller().patientClicked, p);
    Move& m = record(p);
    m.moveState = c.moveState;
    m.sickForBed = c.fromChair1;
    m.sickForBedfromChair2 = c.fromChair2;
    engine::Vec3 at = p->position();
    tap("bed1");
    EXPECT_FALSE(controller().patientClicked) << "the tap on a free bed uses the selection up";
    EXPECT_TRUE(bedFree(kBed1));
    EXPECT_FALSE(bedPatient(kBed1));
    session().runSeconds(1);
    EXPECT_EQ(p->position(), at) << "the patient stays where it is";
    EXPECT_EQ(m.moveState, c.moveState);
  }
}

TEST_F(Beds, AnOccupiedBedLeavesTheSelectionInPlace) {
  startMission(12);
  EntityRef lying = lyingOn(kBed1, 1);
  EntityRef next = referredFromChair(1);
  select(next);
  tap("bed1");
  EXPECT_EQ(controller().patientClicked, next);
  EXPECT_EQ(bedPatient(kBed1), lying);
  EXPECT_EQ(record(next).moveState, 3);
  // The other bed still takes it.
  tap("bed2");
  EXPECT_FALSE(controller().patientClicked);
  EXPECT_EQ(bedPatient(kBed2), next);
}

// --- Needs --------------------------------------------------------------------------

TEST_F(Beds, NeedListsFollowTheMission) {
  using V = std::vector<std::string>;
  struct Case {
    int mission;
    const BedInfo& bed;
    V tags;
  } cases[] = {
      {10, kBed1, {}},
      {11, kBed1, {"thermometer", "stethoscope", "E.Room"}},
      {18, kBed2, {"thermometer", "stethoscope", "BP", "E.Room"}},
      {20, kBed1, {"E.Room", "thermometer", "stethoscope", "E.Room", "BP", "E.Room", "bloodtest"}},
      {20, kBed2, {"E.Room", "thermometer", "stethoscope", "injection", "BP", "bloodtest", "bloodtest", "E.Room"}},
      {35, kBed2, {"xray", "E.Room", "thermometer", "stethoscope", "E.Room", "BP", "injection", "bloodtest", "trayBandage"}},
      {40, kBed1, {"bloodtest", "operationTheater", "E.Room", "xray", "thermometer", "xray", "stethoscope", "E.Room",
                   "operationTheater", "BP", "medicine", "injection", "E.Room", "bloodtest", "injection", "medicine",
                   "operationTheater", "E.Room"}},
      {40, kBed2, {"bloodtest", "operationTheater", "E.Room", "xray", "thermometer", "xray", "stethoscope", "E.Room",
                   "operationTheater", "BP", "medicine", "injection", "bloodtest", "injection", "medicine",
                   "operationTheater"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mission " + std::to_string(c.mission) + ", " + c.bed.name);
    startMission(c.mission);
    session().frame();
    V tags;
    for (EntityRef t : needList(c.bed)) tags.push_back(t->tag);
    EXPECT_EQ(tags, c.tags);
  }
}

TEST_F(Beds, ARoomNeedWaitsOnTheBedForThatRoom) {
  struct Case {
    const BedInfo& bed;
    const char* need;
    int moveState;
  } cases[] = {{kBed1, "E.Room", 4}, {kBed1, "bloodtest", 6}, {kBed2, "xray", 6}, {kBed2, "operationTheater", 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bed.name) + " " + c.need);
    startMission(40);
    forceNeed(c.bed, c.need);
    EntityRef p = lyingOn(c.bed, 2);
    session().runSeconds(0.95);
    EXPECT_FALSE(shownNeed(c.bed)) << "drawn one second after lying down";
    session().runSeconds(0.1);
    EntityRef icon = shownNeed(c.bed);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->tag, c.need);
    EXPECT_EQ(icon->parent(), p);
    EXPECT_EQ(icon->localPosition, (engine::Vec3{0, 3, 0}));
    EXPECT_FALSE(icon->collider) << "a tap on the icon must not count as a tap on a station";
    Move& m = record(p);
    EXPECT_EQ(m.moveState, c.moveState);
    EXPECT_EQ(m.sickForRoomfromBed1, c.bed.number == 1);
    EXPECT_EQ(m.sickForRoomfromBed2, c.bed.number == 2);
    EXPECT_FALSE(m.TreatmentOnBed || m.TreatmentOnBed2);
    EXPECT_TRUE(p->collider->enabled) << "selectable again";
    EXPECT_EQ(p->collider->size, (engine::Vec3{3, 4, 0.2f}));
    EXPECT_FALSE(session().entity(c.bed.name)->collider->enabled);

    session().runSeconds(20);
    EXPECT_FALSE(bedFree(c.bed)) << "occupied until the room takes the patient";
    EXPECT_EQ(shownNeed(c.bed), icon);
    EXPECT_EQ(m.moveState, c.moveState);
  }
}

TEST_F(Beds, TheRoomsTakeTheBedsPatients) {
  struct Case {
    const BedInfo& bed;
    const char* need;
    const char* roomTap;  // entity name, or "tag:" and the collider's tag
    const char* roomTag;  // what the room tags the patient on its way in
  } cases[] = {
      {kBed1, "E.Room", "E.Room", "RoomSick"},
      {kBed2, "E.Room", "E.Room", "RoomSick"},
      {kBed1, "xray", "tag:lab", "LabSick"},
      {kBed2, "bloodtest", "tag:lab", "LabSick"},
      {kBed1, "operationTheater", "tag:operationTheater", "OTSick"},
      {kBed2, "operationTheater", "tag:operationTheater", "OTSick"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bed.name) + " to " + c.roomTap);
    startMission(40);
    forceNeed(c.bed, c.need);
    EntityRef p = lyingOn(c.bed, 1);
    ASSERT_TRUE(runUntil([&] { return bool(shownNeed(c.bed)); }, 1.5));
    select(p);
    ASSERT_EQ(controller().patientClicked, p);
    std::string target = c.roomTap;
    if (target.rfind("tag:", 0) == 0) {
      session().tapTag(target.substr(4));
      session().frame();
    } else {
      tap(target);
    }
    EXPECT_FALSE(controller().patientClicked);
    EXPECT_TRUE(bedFree(c.bed)) << "the room frees the bed as it takes the patient";
    EXPECT_TRUE(session().entity(c.bed.name)->collider->enabled);
    EXPECT_TRUE(runUntil([&] { return p->tag == c.roomTag; }, 3)) << "the room walks it in";
  }
}

// --- Treatment by the nurse and the way out ------------------------------------------

TEST_F(Beds, TheNurseTreatsWithTheFirstMatchingItemAndThePatientWalksOut) {
  Session& s = startMission(12);
  forceNeed(kBed1, "stethoscope");
  collect({"stethoscope", "thermometer", "stethoscope"});
  EntityRef p = lyingOn(kBed1, 1);
  ASSERT_TRUE(runUntil([&] { return bool(shownNeed(kBed1)); }, 1.5));
  Move& m = record(p);
  EXPECT_TRUE(m.TreatmentOnBed);
  EXPECT_FALSE(m.TreatmentonChair);
  EXPECT_EQ(m.moveState, 3);
  EXPECT_TRUE(s.entity("bed1")->collider->enabled) << "so that a tap on the bed can send the nurse";
  EXPECT_FALSE(p->collider->enabled);

  tap("bed1");  // sends the nurse from the cupboard
  ASSERT_TRUE(runUntil([] { return nurse::_IsonTreatment; }, 6)) << "she arrives and treats";
  EntityRef n = s.entity("nurse");
  EXPECT_TRUE(nurse::_IsonBed1());
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "stethoscope"})) << "only the first stethoscope is used";
  EXPECT_TRUE(n->animator->enabled);
  EXPECT_EQ(n->animator->controller(), "treatment_0");
  EXPECT_FALSE(shownNeed(kBed1));
  EXPECT_EQ(p->childCount(), 1) << "the icon is gone";
  EXPECT_EQ(m.moveState, 10);
  EXPECT_FALSE(m.TreatmentOnBed);
  EXPECT_EQ(p->tag, "freeBed1");
  EXPECT_FALSE(bedFree(kBed1));

  s.runSeconds(1.95);
  EXPECT_FALSE(bedFree(kBed1));
  s.runSeconds(0.1);
  EXPECT_TRUE(bedFree(kBed1)) << "free two seconds after the treatment began";
  EXPECT_FALSE(nurse::_IsonTreatment);
  EXPECT_EQ(n->animator->controller(), "idle pose_0");
  EXPECT_TRUE(p->animator->enabled);
  EXPECT_EQ(p->animator->controller(), "animations/front_" + std::to_string(idOf(p)));

  // 1.0 + 1.3 + 1.5 + 0.8 s to the counter, where it shows its back for 2 s.
  s.runSeconds(4.6 - 0.1);
  EXPECT_TRUE(p->animator->enabled);
  EXPECT_EQ(p->sprite->sortingOrder, 6);
  s.runSeconds(0.15);
  EXPECT_EQ(p->position(), counter());
  EXPECT_FALSE(p->animator->enabled);
  EXPECT_EQ(p->sprite->sprite, "single/backsp_" + std::to_string(idOf(p)));
  int score = GamePlay::sickScore;
  s.runSeconds(1.8);
  EXPECT_EQ(m.moveState, 10);
  s.runSeconds(0.15);
  EXPECT_EQ(m.moveState, 5);
  EXPECT_GT(GamePlay::sickScore, score) << "handed to the exit, which scores";
}

TEST_F(Beds, WithoutTheItemTheNurseFreezesAndTheNeedStays) {
  Session& s = startMission(13);
  forceNeed(kBed2, "BP");
  collect({"thermometer"});
  EntityRef p = lyingOn(kBed2, 2);
  ASSERT_TRUE(runUntil([&] { return bool(shownNeed(kBed2)); }, 1.5));
  tap("bed2");
  ASSERT_TRUE(runUntil([] { return nurse::_IsonBed2(); }, 6));
  s.frame();
  EXPECT_FALSE(s.entity("nurse")->animator->enabled);
  EXPECT_FALSE(nurse::_IsonTreatment);
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer"}));
  s.runSeconds(5);
  EXPECT_TRUE(shownNeed(kBed2));
  EXPECT_EQ(record(p).moveState, 3);
  EXPECT_TRUE(record(p).TreatmentOnBed2);
  EXPECT_FALSE(bedFree(kBed2));
}

// The next patient of a bed can be treated while the one before, tagged "freeBed1" too,
// is still on its way out: each must keep its own state and finish its own walk. The
// nurse stays at bed 1 after the first treatment; the second patient is treated either
// as she arrives the moment its icon shows (the closest the two walks can come), or by
// the bed's own check three seconds after the icon.
TEST_F(Beds, TwoPatientsTreatedOnOneBedEachWalkTheirOwnWayOut) {
  for (bool arrivesAtIcon : {true, false}) {
    SCOPED_TRACE(arrivesAtIcon ? "the nurse arrives as the icon shows" : "the nurse already stands there");
    Session& s = startMission(12);
    forceNeed(kBed1, "thermometer");
    collect({"thermometer", "thermometer"});
    EntityRef first = lyingOn(kBed1, 1);
    // The second waits on chair 2 before the first is treated, so that it can take the
    // bed the moment it is free.
    EntityRef second = referredFromChair(2);
    ASSERT_TRUE(shownNeed(kBed1));
    tap("bed1");
    ASSERT_TRUE(runUntil([] { return nurse::_IsonTreatment; }, 6));
    ASSERT_TRUE(runUntil([&] { return bedFree(kBed1); }, 3));
    select(second);
    tap("bed1");
    ASSERT_EQ(bedPatient(kBed1), second);
    ASSERT_TRUE(runUntil([&] { return bool(shownNeed(kBed1)); }, 6));

    if (arrivesAtIcon) {
      s.script<bed>("bed1").CheckTreatmentPointForBed();  // what her arrival step calls
    } else {
      s.runSeconds(2.95);
      EXPECT_EQ(record(second).moveState, 3);
      s.runSeconds(0.1);
    }
    ASSERT_EQ(record(second).moveState, 10);
    EXPECT_TRUE(carried().empty());
    ASSERT_TRUE(first) << "the first patient is still on its way";
    ASSERT_EQ(first->tag, "freeBed1");
    ASSERT_EQ(second->tag, "freeBed1");
    EXPECT_EQ(record(first).moveState, arrivesAtIcon ? 10 : 5);

    // 2 s of treatment, 4.6 s of walking, 2 s at the counter.
    s.runSeconds(8.5);
    EXPECT_FALSE(first) << "the first has left";
    EXPECT_EQ(record(second).moveState, 10);
    EXPECT_EQ(second->position(), counter()) << "the second walked its own way to the counter";
    s.runSeconds(0.2);
    EXPECT_EQ(record(second).moveState, 5);
  }
}

}  // namespace
