// The two diagnostic chairs on the real hospital scene: seating a selected waiting patient,
// the walk in and the need icon, referrals, refusals, the treatment check with the nurse,
// the second need, and a leaving patient that still carries the chair's tag while the next
// one waits for the nurse.
//
// The chairs draw their needs at random. Where a test needs a given need it sets the chair's
// list to that one template (the second-need odds are the one place where the draw itself is
// under test, over many seeds).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "mission/Waitchair.h"
#include "mission/patients.h"
#include "nurse/nurse.h"
#include "screens/missionpage.h"
#include "screens/pause.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "support/furniture.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;
using engine::Vec3;

// How the twins differ, as the tests see them.
struct ChairInfo {
  // Only picks the branch in the helpers below, because the two chair scripts are separate classes
  // with differently named members.
  int number;
  // Names the scene entity that tests tap and look up.
  const char* name;
  const char* patientTag;
  // The first leg of the walk in from a waiting seat; `back` is the second leg, and its last point
  // is where the patient sits.
  const char* side;
  const char* back;
  // A pointer to member, so one test body can read either chair's flag on a patient's own Move
  // record.
  bool Move::*treatmentFlag;
  // Seconds from the need icon showing to the chair's check for the nurse; 0 means the check runs
  // in the same frame.
  double checkDelay;
};
const ChairInfo kChair1{1, "DaigonistChair", "chairsick", "side1", "backveiw1", &Move::TreatmentonChair, 0};
const ChairInfo kChair2{2, "DaigonistChair2", "chairsick2", "side2", "backveiw2", &Move::TreatmentonChair2, 3};

// Gives every test the two chairs behind one set of calls, chosen by ChairInfo. The helpers look
// scripts up again on each call, so they follow the current session when a test starts several
// missions in a loop.
class Chairs : public GameTest {
 protected:
  GamePlay& controller() { return session().script<GamePlay>("Main Camera"); }
  int idOf(EntityRef p) { return p->script<patients>()->id; }
  nurse& her() { return session().script<nurse>("nurse"); }
  EntityRef herEntity() { return session().entity("nurse"); }
  DaigonistChair& chair1() { return session().script<DaigonistChair>("DaigonistChair"); }
  DaigonistChair2& chair2() { return session().script<DaigonistChair2>("DaigonistChair2"); }

  bool chairFree(const ChairInfo& c) { return c.number == 1 ? chair1()._chairFree1 : chair2()._chairFree2; }
  bool chairLocked(const ChairInfo& c) { return c.number == 1 ? chair1().stopDoubleClick : chair2().stopDoubleClick2; }
  EntityRef shownNeed(const ChairInfo& c) { return c.number == 1 ? chair1().CurrentDisease : chair2().CurrentDisease; }
  // Returned by reference so that a test can replace the chair's list before the draw reads it.
  std::vector<EntityRef>& firstList(const ChairInfo& c) {
    return c.number == 1 ? chair1().diseaseOnDaigonistChair : chair2().diseaseOnDaigonistChair2;
  }
  std::vector<EntityRef>& secondList(const ChairInfo& c) {
    return c.number == 1 ? chair1().nextdiseaseOnDaigonistChair1 : chair2().nextdiseaseOnDaigonistChair2;
  }
  // The need template with this tag (both chairs share the templates).
  EntityRef need(const std::string& tag) {
    // Read from chair 1 even when the need is meant for chair 2, so both lists hold the same
    // template entities and can be compared by reference.
    auto& c = chair1();
    for (EntityRef t :
         {c.thermometer, c.stethascope, c.bpmachine, c.bed, c.bandage, c.blood, c.x_ray, c.injection, c.medicine, c.drRoom, c.ot})
      if (t->tag == tag) return t;
    // ADD_FAILURE records the failure but does not leave the function, so an empty reference still
    // has to be returned.
    ADD_FAILURE() << "no need template tagged " << tag;
    return {};
  }

  // A waiting patient sent to chair `c`, which will give it `tag`; returns once the need is drawn
  // (its icon may be gone at once, if the nurse stands there with the item).
  EntityRef seatedWithNeed(const ChairInfo& c, const std::string& tag) {
    // With a single entry the random draw has one outcome. It must be set before the tap, since
    // the need is drawn after the walk in.
    firstList(c) = {need(tag)};
    EntityRef p = waitingPatient();
    select(p);
    tap(c.name);
    EXPECT_EQ(record(p).moveState, 1);
    // Waits for the record of the need instead of the icon. Walk and delay take about 4.5 s, so 6
    // s leaves a margin.
    EXPECT_TRUE(runUntil([&] { return !record(p).movelist.empty(); }, 6)) << "the need is drawn";
    return p;
  }
  // Moves the nurse to the end of path CH1-3 and calls her arrival handler directly, so that no
  // walk has to be played. Call it before a patient is seated, so she is already there when the
  // chair checks.
  void standAtChair2() {
    herEntity()->setPosition(session().engine().scene().path("CH1-3")->back());
    her().OnCompleteMovement(4);
  }
};

// Tests the paths themselves against the furniture without playing any frames; `walk` gives an
// empty text when the legs are clear, otherwise the text shows in the failure.
TEST_F(Chairs, WalksInFromEveryWaitingChairAndOutToTheCounterKeepClearOfTheFurniture) {
  Session& s = startMission(3);
  Furniture furniture(s.engine().scene());
  // Without a seat the loop below would check nothing and the test would still pass.
  ASSERT_FALSE(GamePlay::chairlist.empty());
  auto walk = [&](Vec3 from, std::vector<std::string> legs) { EXPECT_EQ(furniture.walk(from, legs), ""); };
  for (const ChairInfo* c : {&kChair1, &kChair2}) {
    SCOPED_TRACE(c->name);
    for (EntityRef seat : GamePlay::chairlist) walk(seat->position(), {c->side, c->back});
    // The way out starts at the last point of the back path, which is where a seated patient is.
    walk(s.engine().scene().path(c->back)->back(), {"Pharmacyfront", "Pharmacyside2"});
  }
}

// Follows one patient by the clock for each chair: walking at 1.55 s after the tap, seated without
// a need at 3.55 s, need shown at 4.55 s.
TEST_F(Chairs, SeatsASelectedWaitingPatientAndShowsItsNeedASecondLater) {
  for (const ChairInfo* c : {&kChair1, &kChair2}) {
    SCOPED_TRACE(c->name);
    startMission(3);
    firstList(*c) = {need("stethoscope")};
    EntityRef p = waitingPatient();
    // Read before the tap, while the patient still holds its waiting chair; the index is needed
    // afterwards to see that this chair was released.
    int waitChair = p->script<patients>()->Chairno;
    select(p);
    tap(c->name);

    EXPECT_EQ(record(p).moveState, 1);
    EXPECT_FALSE(controller().patientClicked);
    // The chair counts as taken from the tap on, not from the arrival, so no second patient can be
    // sent while the first is still walking.
    EXPECT_FALSE(chairFree(*c));
    EXPECT_TRUE(chairLocked(*c));
    // The waiting chair is given up at the same moment, so a newcomer can use it during the walk.
    EXPECT_TRUE(GamePlay::chairlist[static_cast<size_t>(waitChair)]->script<Waitchair>()->_waitchairFree);
    EXPECT_TRUE(p->animator->enabled);
    EXPECT_EQ(p->animator->controller(), "animations/side_" + std::to_string(idOf(p))) << "keeps its walk's side set";
    EXPECT_EQ(p->sprite->sortingOrder, 2);

    // By now the patient is on the second leg: its back animation set is in use and its sorting
    // order has dropped from 2 to 1.
    session().runSeconds(1.55);
    EXPECT_EQ(p->animator->controller(), "animations/back_" + std::to_string(idOf(p)));
    EXPECT_EQ(p->sprite->sortingOrder, 1);
    EXPECT_FALSE(p->collider->enabled);
    // The chair's tag comes only with the arrival, so a lookup by tag does not find a patient who
    // is still on the way.
    EXPECT_NE(p->tag, c->patientTag);
    session().runSeconds(2);
    EXPECT_EQ(p->tag, c->patientTag);
    EXPECT_EQ(p->position(), session().engine().scene().path(c->back)->back());
    EXPECT_FALSE(p->animator->enabled);
    EXPECT_EQ(p->sprite->sprite, "single/seat_" + std::to_string(idOf(p)));
    // Seated, but the need is drawn a second later; the next wait covers that gap.
    EXPECT_FALSE(shownNeed(*c));

    session().runSeconds(1);
    EntityRef icon = shownNeed(*c);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->tag, "stethoscope");
    // As a child of the patient with a local offset, the icon moves along with it.
    EXPECT_EQ(icon->parent(), p);
    EXPECT_EQ(icon->localPosition, (Vec3{0, 4, 0}));
    EXPECT_FALSE(icon->collider) << "a tap on an icon is no tap on a station";
    EXPECT_EQ(record(p).movelist, (std::vector<EntityRef>{need("stethoscope")})) << "the template, not the icon";
    EXPECT_TRUE(record(p).*(c->treatmentFlag));
    // The chair must stay tappable here because the nurse is sent to it by a tap, unlike after a
    // referral.
    EXPECT_TRUE(session().entity(c->name)->collider->enabled);
  }
}

TEST_F(Chairs, FirstListsNeverSendToTheExaminationRoomOrTheTheatreAndSecondListsStartInMissionThree) {
  // Includes both sides of the limits: 0 and 61 lie outside the played missions, and 2 and 3 lie
  // around the start of second lists.
  for (int mission : {0, 1, 2, 3, 4, 10, 11, 19, 27, 35, 36, 37, 60, 61}) {
    SCOPED_TRACE("mission " + std::to_string(mission));
    // The mission is started with a number inside 1 to 60, then the raw number is set for the list
    // builders alone. For 61, mission 60 is started, missionno becomes 61 and both lists must come
    // out empty.
    startMission(std::clamp(mission, 1, 60));
    missionpage::missionno = mission;
    for (const ChairInfo* c : {&kChair1, &kChair2}) {
      // Emptied first, so that what is checked comes from the calls below and not from the
      // mission's start.
      firstList(*c).clear();
      secondList(*c).clear();
      if (c->number == 1) {
        chair1().myFirstlist();
        chair1().mySecondlist();
      } else {
        chair2().myFirstlist();
        chair2().mySecondlist();
      }
      bool played = mission >= 1 && mission <= 60;
      EXPECT_EQ(firstList(*c).empty(), !played) << c->name;
      EXPECT_EQ(secondList(*c).empty(), mission < 3 || mission > 60) << c->name;
      for (EntityRef t : firstList(*c))
        EXPECT_TRUE(t->tag != "E.Room" && t->tag != "operationTheater") << c->name << " " << t->tag;
    }
  }
}

// The second chair is closed by its disabled collider, so a tap there reaches no script and
// changes neither the patient nor the selection.
TEST_F(Chairs, InMissionOneOnlyChairOneTakesPatientsAndItsOnlyNeedIsTheThermometer) {
  Session& s = startMission(1);
  tap("ok");  // past the first day's welcome, which holds the play
  EXPECT_FALSE(s.entity("DaigonistChair2")->collider->enabled);
  EXPECT_EQ(chair1().diseaseOnDaigonistChair, (std::vector<EntityRef>{need("thermometer")}));
  EXPECT_TRUE(chair1().nextdiseaseOnDaigonistChair1.empty());
  EntityRef p = waitingPatient();
  select(p);
  tap("DaigonistChair2");
  EXPECT_EQ(record(p).moveState, 0);
  // This tells an unreached chair from a refusing one: a free chair that refuses a patient clears
  // the selection.
  EXPECT_EQ(controller().patientClicked, p) << "the tap reached no chair";
  EXPECT_TRUE(chair2()._chairFree2);

  tap("DaigonistChair");
  EXPECT_EQ(record(p).moveState, 1);
  ASSERT_TRUE(runUntil([&] { return bool(chair1().CurrentDisease); }, 6));
  EXPECT_EQ(chair1().CurrentDisease->tag, "thermometer");
}

// The ignored tap must also keep the selection, because the second tap seats the same patient
// without selecting it again.
TEST_F(Chairs, WhileThePlayIsPausedATapOnAChairSeatsNobody) {
  Session& s = startMission(3);
  EntityRef p = waitingPatient();
  select(p);
  pause::_pause = true;
  tap("DaigonistChair");
  EXPECT_EQ(record(p).moveState, 0);
  EXPECT_EQ(controller().patientClicked, p);
  pause::_pause = false;
  s.frame();
  tap("DaigonistChair");
  EXPECT_EQ(record(p).moveState, 1);
}

// Each need that is met elsewhere moves the patient to that station's state as soon as it is
// drawn, while the chair stays occupied and cannot be tapped.
TEST_F(Chairs, AReferralMarksThePatientForItsStationAndLocksTheChair) {
  struct Case {
    // A reference is enough, since the two chair constants live as long as the test program.
    const ChairInfo& chair;
    const char* tag;
    // Blood test and x-ray share state 6 and one flag per chair, as both belong to the laboratory.
    int state;
    // The same referral sets a different flag for each chair, so the record also tells which chair
    // the patient came from.
    bool Move::*flag;
    bool flipped;
    bool widened;  // the laboratory's patients get a larger tap target
  } cases[] = {
      {kChair1, "bed", 3, &Move::sickForBed, true, false},
      {kChair1, "E.Room", 4, &Move::chair1_drRoom, true, false},
      {kChair1, "bloodtest", 6, &Move::Lab_chair1, false, true},
      {kChair1, "xray", 6, &Move::Lab_chair1, false, true},
      {kChair1, "operationTheater", 7, &Move::OT_chair1, false, false},
      {kChair2, "bed", 3, &Move::sickForBedfromChair2, true, false},
      {kChair2, "E.Room", 4, &Move::chair2_drRoom, true, false},
      {kChair2, "bloodtest", 6, &Move::Lab_chair2, false, true},
      {kChair2, "xray", 6, &Move::Lab_chair2, false, true},
      {kChair2, "operationTheater", 7, &Move::OT_chair2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chair.name) + " " + c.tag);
    startMission(40);
    // The list is set directly, which lets the examination room and the theatre be drawn as a
    // first need although the chairs' own first lists never hold them.
    EntityRef p = seatedWithNeed(c.chair, c.tag);
    Move& m = record(p);
    EXPECT_EQ(m.moveState, c.state);
    EXPECT_TRUE(m.*c.flag);
    EXPECT_EQ(p->sprite->flipX, c.flipped);
    // The comparison runs both ways: laboratory patients must have exactly 3 by 4, and the others
    // must not.
    EXPECT_EQ(p->collider->size.x == 3 && p->collider->size.y == 4, c.widened);
    EXPECT_TRUE(p->collider->enabled) << "tapped next to be sent on";
    EXPECT_FALSE(session().entity(c.chair.name)->collider->enabled);
    // The patient still sits there, so the chair is not given free by the referral itself.
    EXPECT_FALSE(chairFree(c.chair));
  }
}

// Two different refusals: a free chair rejects a patient in the wrong state and drops the
// selection, while an occupied chair does nothing and keeps it.
TEST_F(Chairs, APatientThatIsNotWaitingIsRefusedAndTheSelectionIsUsedUp) {
  for (const ChairInfo* c : {&kChair1, &kChair2}) {
    SCOPED_TRACE(c->name);
    startMission(12);
    // Sent on to a bed by chair 1: neither chair seats it again.
    EntityRef sent = seatedWithNeed(kChair1, "bed");
    // A referred patient has its collider on, so it can be selected like a waiting one; only its
    // state of 3 tells the chair to refuse it.
    select(sent);
    ASSERT_EQ(controller().patientClicked, sent);
    if (c->number == 1) {
      // Free chair 1 as a bed would when it takes the patient.
      chair1()._chairFree1 = true;
      chair1().stopDoubleClick = false;
      session().entity("DaigonistChair")->collider->enabled = true;
    }
    tap(c->name);
    EXPECT_FALSE(controller().patientClicked);
    EXPECT_EQ(record(sent).moveState, 3);
    // A refusal must leave the chair open for the next patient, neither taken nor locked.
    EXPECT_TRUE(chairFree(*c));
    EXPECT_FALSE(chairLocked(*c));
  }
  // An occupied chair leaves the selection alone.
  startMission(3);
  seatedWithNeed(kChair1, "thermometer");
  EntityRef next = waitingPatient();
  select(next);
  // With the lock off, the occupied flag is the only thing left to stop the tap.
  chair1().stopDoubleClick = false;  // as after a first treatment
  tap("DaigonistChair");
  EXPECT_EQ(controller().patientClicked, next);
  EXPECT_EQ(record(next).moveState, 0);
}

// One need is served with one item: the first match is removed, later duplicates stay and the
// order of the rest is kept.
TEST_F(Chairs, TheNurseAtTheChairTreatsWithTheFirstMatchingItem) {
  struct Case {
    const char* what;
    const ChairInfo& chair;
    // Scene names in the order the nurse picked the items up; the order decides which of two equal
    // items goes.
    std::vector<const char*> carried;
    bool treats;
    std::vector<std::string> left;
  } cases[] = {
      {"chair 1, two thermometers", kChair1, {"thermometer", "stethoscope", "thermometer"}, true, {"stethoscope", "thermometer"}},
      {"chair 2, two thermometers", kChair2, {"thermometer", "BP", "thermometer"}, true, {"BP", "thermometer"}},
      {"chair 1, no match", kChair1, {"stethoscope", "BP"}, false, {"stethoscope", "BP"}},
      {"chair 2, nothing carried", kChair2, {}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(3);
    // At the start of a mission she stands at chair 1, so only the chair 2 cases have to move her.
    if (c.chair.number == 2) standAtChair2();
    std::vector<EntityRef> items;
    // Naming the thermometer twice pushes two references to the same entity. Removing by entity
    // would take both; expected is thermometer, stethoscope, thermometer turning into stethoscope,
    // thermometer.
    for (const char* name : c.carried) items.push_back(session().entity(name));
    her().Eventrylist = items;
    EntityRef p = seatedWithNeed(c.chair, "thermometer");

    // Chair 1 checks in the frame the icon shows; chair 2 three seconds later.
    if (c.chair.checkDelay > 0) {
      // Looks at 2.95 s and again at 3.05 s, to place chair 2's check at three seconds.
      session().runSeconds(c.chair.checkDelay - 0.05);
      EXPECT_TRUE(shownNeed(c.chair)) << "not yet";
      EXPECT_FALSE(nurse::_IsonTreatment);
      session().runSeconds(0.1);
    }
    // Treatment starts if and only if an item matched; the icon and her animator are checked
    // against the same condition.
    EXPECT_EQ(nurse::_IsonTreatment, c.treats);
    EXPECT_EQ(bool(shownNeed(c.chair)), !c.treats) << "the icon goes with the treatment";
    EXPECT_EQ(herEntity()->animator->enabled, c.treats) << "frozen when she has nothing for it";
    std::vector<std::string> left;
    for (EntityRef e : her().Eventrylist) left.push_back(e->name);
    EXPECT_EQ(left, c.left);
    if (!c.treats) continue;
    EXPECT_EQ(herEntity()->animator->controller(), "treatment_0");
    // The lock taken when the patient was sent in is released as the treatment starts, not when it
    // ends.
    EXPECT_FALSE(chairLocked(c.chair));
    // Only a treatment at chair 1 sets this flag.
    EXPECT_EQ(chair1().tutorialflow, c.chair.number == 1);
    EXPECT_EQ(session().entity("eventary3")->sprite->sprite, "") << "the slots show what is left";

    // Two seconds later the treatment ends; up to mission 3 the patient always leaves.
    session().runSeconds(1.9);
    EXPECT_TRUE(nurse::_IsonTreatment);
    session().runSeconds(0.15);
    EXPECT_FALSE(nurse::_IsonTreatment);
    EXPECT_EQ(herEntity()->animator->controller(), "idle pose_0");
    // State 10 is the way out, to the pharmacy.
    EXPECT_EQ(record(p).moveState, 10);
    EXPECT_FALSE(record(p).*(c.chair.treatmentFlag));
  }
}

// The cupboard item grows while a shown need asks for it and must return to scale 1 when the icon
// is destroyed by the treatment.
TEST_F(Chairs, TheCupboardMarksWhatAShownNeedAsksForUntilTheTreatmentTakesTheIcon) {
  startMission(3);
  seatedWithNeed(kChair1, "stethoscope");
  ASSERT_TRUE(shownNeed(kChair1));
  // Some frames are needed for the scale to rise above its rest value before it is compared.
  session().runFrames(20);
  EXPECT_GT(session().entity("stethoscope")->localScale.x, 1.0f) << "asked for";
  EXPECT_EQ(session().entity("thermometer")->localScale.x, 1.0f) << "asked for by nobody";

  // She fetches it: from the cupboard back to the chair, where the treatment takes the icon.
  her().Eventrylist = {session().entity("stethoscope")};
  herEntity()->setPosition(session().engine().scene().path("D1-3")->back());
  her().OnCompleteMovement(1);
  her().StopRepeatMovement = true;
  tap("DaigonistChair");
  ASSERT_TRUE(runUntil([&] { return nurse::_IsonTreatment; }, 3)) << "the nurse treats";
  // One more frame lets the cupboard notice that the icon is gone.
  session().frame();
  EXPECT_FALSE(shownNeed(kChair1));
  EXPECT_EQ(session().entity("stethoscope")->localScale.x, 1.0f) << "back at rest with the icon gone";
}

// Repeats a whole treatment over fixed seeds and counts the outcomes, so the result is the same on
// every run although the odds are random.
TEST_F(Chairs, FromMissionFourAboutHalfTheTreatedPatientsGetASecondNeedNeverTheFirstAgain) {
  struct Tally {
    int patients = 0, second = 0, stethoscope = 0, examination = 0;
  };
  // A failed ASSERT leaves only this lambda, so the loops go on; comparing the patient count
  // afterwards shows whether a trial broke off before the treatment ended.
  auto trial = [&](int mission, uint32_t seed, Tally& t) {
    startMission(mission, seed);
    her().Eventrylist = {her().thermo};  // she stands at chair 1 with what the need asks for
    EntityRef p = seatedWithNeed(kChair1, "thermometer");
    ASSERT_TRUE(nurse::_IsonTreatment);
    ASSERT_TRUE(runUntil([&] { return !nurse::_IsonTreatment; }, 2.1));
    ++t.patients;
    if (record(p).moveState == 10) return;
    // State 2 means that the patient stays seated for a second need, which is drawn up to about a
    // second later.
    ASSERT_EQ(record(p).moveState, 2);
    ++t.second;
    ASSERT_TRUE(runUntil([&] { return bool(chair1().CurrentDisease); }, 1.1));
    const std::string& tag = chair1().CurrentDisease->tag;
    EXPECT_NE(tag, "thermometer");
    t.stethoscope += tag == "stethoscope";
    t.examination += tag == "E.Room";
  };
  Tally early;
  for (uint32_t seed = 1; seed <= 20; ++seed) trial(3, seed, early);
  // Confirms that all twenty trials ran; otherwise zero second needs could mean that nothing was
  // tested.
  EXPECT_EQ(early.patients, 20);
  EXPECT_EQ(early.second, 0) << "missions 1 to 3 give one need";

  // Mission 4, chair 1, first need the thermometer: the second list is thermometer,
  // stethoscope and the examination room twice.
  Tally t;
  for (uint32_t seed = 1; seed <= 240; ++seed) trial(4, seed, t);
  ASSERT_EQ(t.patients, 240);
  // With 240 trials the standard deviation of the share is about 0.032, so 0.09 allows nearly
  // three of them.
  EXPECT_NEAR(t.second / 240.0, 0.5, 0.09);
  EXPECT_EQ(t.stethoscope + t.examination, t.second);
  // With the thermometer left out, one stethoscope and two examination rooms remain, which gives
  // one in three. About 120 second needs give a deviation near 0.043, hence the wider tolerance.
  EXPECT_NEAR(t.stethoscope / double(t.second), 1.0 / 3, 0.12);
}

// The second draw leaves out every entry equal to the first need. From thermometer, stethoscope,
// thermometer only the stethoscope remains; from two thermometers nothing does, and the patient
// goes.
TEST_F(Chairs, ASecondNeedIsDrawnAmongTheOtherEntriesAndWithNoneLeftThePatientLeaves) {
  struct Case {
    const char* what;
    std::vector<const char*> secondList;
    const char* expected;  // the second need, or none: off to the pharmacy
  } cases[] = {
      {"only one other entry", {"thermometer", "stethoscope", "thermometer"}, "stethoscope"},
      {"nothing but the first need", {"thermometer", "thermometer"}, nullptr},
      {"an empty list", {}, nullptr},
  };
  for (const ChairInfo* chair : {&kChair1, &kChair2})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(chair->name) + ", " + c.what);
      startMission(5);
      EntityRef p = seatedWithNeed(*chair, "thermometer");
      std::vector<EntityRef> second;
      for (const char* tag : c.secondList) second.push_back(need(tag));
      // Set after seating is fine, because the second list is read only when a second need is
      // drawn.
      secondList(*chair) = second;
      // As if treated and the one-in-two draw asked for more.
      engine::destroy(shownNeed(*chair));
      // Called directly to skip the one-in-two draw, so that every run reaches the second need.
      if (chair->number == 1)
        chair1().AgainBimari();
      else
        chair2().AgainBimari();
      // The state is 2 even when nothing can be drawn; that is found out a second later, when it
      // turns to 10.
      EXPECT_EQ(record(p).moveState, 2);
      session().runSeconds(1.05);
      if (c.expected) {
        ASSERT_TRUE(shownNeed(*chair));
        EXPECT_EQ(shownNeed(*chair)->tag, c.expected);
        EXPECT_EQ(record(p).movelist.size(), 1u) << "only the first need is remembered";
      } else {
        EXPECT_FALSE(shownNeed(*chair));
        EXPECT_EQ(record(p).moveState, 10);
        // The chair is not free at the moment the state turns to 10, but up to about a second
        // after, once the patient sets off.
        EXPECT_TRUE(runUntil([&] { return chairFree(*chair); }, 1.1)) << "its way out begins";
      }
    }
}

TEST_F(Chairs, ALeavingPatientKeepsTheTagButTheNurseServesTheNewOneAndEachKeepsItsState) {
  startMission(2);
  chair1().diseaseOnDaigonistChair = {need("thermometer")};
  her().Eventrylist = {her().thermo};
  EntityRef first = seatedWithNeed(kChair1, "thermometer");
  ASSERT_TRUE(runUntil([&] { return record(first).moveState == 10; }, 2.1)) << "treated at once, then off";

  // The chair frees itself a second into the way out; the next patient is seated at once.
  EntityRef second = waitingPatient();
  ASSERT_TRUE(runUntil([&] { return chair1()._chairFree1; }, 1.1));
  select(second);
  tap("DaigonistChair");
  ASSERT_EQ(record(second).moveState, 1);
  tap("thermometer");  // the nurse fetches the next thermometer meanwhile
  ASSERT_TRUE(runUntil([&] { return bool(chair1().CurrentDisease); }, 5));

  // Both carry the chair's tag now, and a plain lookup finds the leaving one.
  ASSERT_EQ(first->tag, "chairsick");
  ASSERT_EQ(second->tag, "chairsick");
  ASSERT_EQ(engine::findWithTag("chairsick"), first);
  ASSERT_TRUE(nurse::_IsonEventry());
  tap("DaigonistChair");
  EXPECT_FALSE(her().StopRepeatMovement) << "the order goes to the seated patient";

  ASSERT_TRUE(runUntil([&] { return record(first).moveState == 5; }, 1));
  EXPECT_LT((first->position() - counter()).length(), 1e-3f) << "its way out acted on it";
  EXPECT_EQ(record(second).moveState, 1) << "the new patient keeps its own state";
  EXPECT_TRUE(record(second).TreatmentonChair);

  ASSERT_TRUE(runUntil([&] { return nurse::_IsonChair1() && nurse::_IsonTreatment; }, 1.5)) << "and she treats it";
  EXPECT_FALSE(chair1().CurrentDisease);
  ASSERT_TRUE(runUntil([&] { return record(second).moveState == 10; }, 2.1));
  EXPECT_FALSE(first) << "the first one is gone by now";
}

}  // namespace
