// The nurse's record and the player's orders on the real hospital scene: where she starts,
// collecting equipment at the cupboard, the full inventory, dropping from a slot, the taps she
// ignores while walking or treating, and which route a tap on a station sends her along.
//
// Patients waiting at a station are brought there the way the player would; the stations'
// need lists are set to the one need a test wants, so that no seed decides what it sees.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "mission/GamePlay.h"
#include "mission/Move.h"
#include "nurse/eventaryshow.h"
#include "nurse/nurse.h"
#include "screens/pause.h"
#include "stations/DaigonistChair.h"
#include "stations/DaigonistChair2.h"
#include "stations/bed.h"
#include "stations/bed2.h"
#include "support/game_test.h"

namespace {

using engine::EntityRef;
using engine::Vec3;

// The values are the position codes that OnCompleteMovement takes, and placeFlags() lists its
// flags in the same order, so a Place also indexes that array: expected[Bed2] sets element 3,
// which stands for nurse::_IsonBed2. Renumbering one means reordering placeFlags() and both name
// tables.
enum Place { Chair1 = 0, Cupboard = 1, Bed1 = 2, Bed2 = 3, Chair2 = 4 };
const char* placeName(int p) {
  static const char* names[] = {"chair 1", "cupboard", "bed 1", "bed 2", "chair 2"};
  return names[p];
}
// What the player taps to send her to each place.
const char* stationEntity(int p) {
  static const char* names[] = {"DaigonistChair", "", "bed1", "bed2", "DaigonistChair2"};
  return names[p];
}

class RecordingAudio : public engine::AudioSink {
 public:
  std::vector<std::string> effects;
  void playEffect(const std::string& clip, float) override { effects.push_back(clip); }
  void playMusic(const std::string&, float, bool) override {}
  void stopMusic() override {}
  void setMusicMuted(bool) override {}
};

class NurseOrders : public GameTest {
 protected:
  nurse& her() { return session().script<nurse>("nurse"); }
  EntityRef herEntity() { return session().entity("nurse"); }
  std::vector<std::string> carried() {
    std::vector<std::string> out;
    for (EntityRef e : her().Eventrylist) out.push_back(e->name);
    return out;
  }
  std::vector<std::string> slotSprites() {
    std::vector<std::string> out;
    for (const char* slot : {"eventary1", "eventary2", "eventary3"}) out.push_back(session().entity(slot)->sprite->sprite);
    return out;
  }
  std::array<bool, 5> placeFlags() {
    return {nurse::_IsonChair1(), nurse::_IsonEventry(), nurse::_IsonBed1(), nurse::_IsonBed2(), nurse::_IsonChair2()};
  }
  Vec3 spot(int p) {
    auto& sc = session().engine().scene();
    switch (p) {
      case Chair1:
        return sc.path("D1-1")->front();
      case Cupboard:
        return sc.path("D1-3")->back();
      case Chair2:
        return sc.path("CH1-3")->back();
      case Bed1:
        return sc.path("D1-bed1back")->back();
      default:
        return sc.path("bed1-bed2")->back();
    }
  }
  void standAt(int p) {
    herEntity()->setPosition(spot(p));
    her().OnCompleteMovement(p);
    her().StopRepeatMovement = true;
  }
  // Carrying exactly these, shown in the slots.
  void carry(const std::vector<EntityRef>& items) {
    her().Eventrylist = items;
    her().RefreshSprite();
  }

  // A patient seated on chair `place` whose thermometer need waits for the nurse.
  EntityRef waitingAtChair(int place) {
    auto& c1 = session().script<DaigonistChair>("DaigonistChair");
    auto& c2 = session().script<DaigonistChair2>("DaigonistChair2");
    if (place == Chair1) c1.diseaseOnDaigonistChair = {c1.thermometer};
    if (place == Chair2) c2.diseaseOnDaigonistChair2 = {c2.thermometer};
    EntityRef p = waitingPatient();
    select(p);
    tap(stationEntity(place));
    // The member pointer picks which flag of Move to watch, so that one wait serves both chairs.
    // The flag alone does not end the wait: the patient must also have two children by then.
    bool Move::*flag = place == Chair1 ? &Move::TreatmentonChair : &Move::TreatmentonChair2;
    // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot compile in a
    // function that returns the patient; on a timeout the test carries on with a patient that is
    // not ready.
    EXPECT_TRUE(runUntil([&] { return record(p).*flag && p->childCount() == 2; }, 8)) << "seated with its need";
    return p;
  }
  // A patient lying on bed `place`, sent there from chair 1, whose thermometer need waits for her.
  EntityRef waitingOnBed(int place) {
    auto& c1 = session().script<DaigonistChair>("DaigonistChair");
    // The way to a bed leads through chair 1: with bed as its only need the chair leaves the
    // patient at moveState 3, ready to be sent on. The bed's own list is set before the patient
    // gets there.
    c1.diseaseOnDaigonistChair = {c1.bed};
    if (place == Bed1) session().script<bed>("bed1").BedDiseaseList = {session().script<bed>("bed1").thermometer};
    if (place == Bed2) session().script<bed2>("bed2").BedDiseaseList2 = {session().script<bed2>("bed2").thermometer};
    EntityRef p = waitingPatient();
    select(p);
    tap("DaigonistChair");
    EXPECT_TRUE(runUntil([&] { return record(p).moveState == 3; }, 8));
    // The chair cleared the selection when it took the patient, so the patient has to be selected
    // again before a bed can take it.
    select(p);
    tap(stationEntity(place));
    bool Move::*flag = place == Bed1 ? &Move::TreatmentOnBed : &Move::TreatmentOnBed2;
    EXPECT_TRUE(runUntil([&] { return record(p).*flag; }, 8)) << "lying with its need";
    return p;
  }
  EntityRef waitingAt(int place) { return place == Chair1 || place == Chair2 ? waitingAtChair(place) : waitingOnBed(place); }

  enum State { Walking, Treating, Paused };
  // Mission 3 with chair 2's patient waiting for her; she stood at chair 1 with a stethoscope
  // and a BP machine, and now walks off for a thermometer, treats, or the play pauses.
  void startIn(State state) {
    startMission(3);
    waitingAtChair(Chair2);
    standAt(Chair1);
    carry({her().stetho, her().bpMachine});
    if (state == Walking) tap("thermometer");
    if (state == Treating) nurse::_IsonTreatment = true;  // as a station sets it
    if (state == Paused) pause::_pause = true;
  }
};

TEST_F(NurseOrders, EveryMissionStartsWithHerAtChairOneCarryingNothing) {
  Session& s = startMission(3);
  EXPECT_EQ(placeFlags(), (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_EQ(herEntity()->position(), spot(Chair1));
  EXPECT_TRUE(her().Eventrylist.empty());
  EXPECT_EQ(slotSprites(), (std::vector<std::string>{"", "", ""}));
  EXPECT_TRUE(her().StopRepeatMovement);
  EXPECT_EQ(herEntity()->animator->controller(), "idle pose_0");

  // Whatever the last mission left, the next one starts afresh, all but the tutorial's signal.
  nurse::place() = nurse::Place::Bed2;
  nurse::_IsonTreatment = true;
  nurse::handControl = true;
  engine::loadScene("03");
  s.frame();
  EXPECT_EQ(placeFlags(), (std::array<bool, 5>{true, false, false, false, false}));
  EXPECT_FALSE(nurse::_IsonTreatment);
  EXPECT_TRUE(nurse::handControl);
  EXPECT_TRUE(her().Eventrylist.empty());
}

TEST_F(NurseOrders, AToolTappedAwayFromTheCupboardIsCollectedOnArrivalAndTheNextToolWaits) {
  startMission(3);
  tap("thermometer");
  EXPECT_TRUE(nurse::handControl);
  EXPECT_FALSE(her().StopRepeatMovement) << "walking to the cupboard";
  EXPECT_TRUE(carried().empty());
  session().runSeconds(0.5);
  tap("stethoscope");
  EXPECT_EQ(her().myTreatmentObjects, her().thermo) << "a tool tapped on the way is not queued";

  ASSERT_TRUE(runUntil([&] { return nurse::_IsonEventry(); }, 2));
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer"}));
  EXPECT_EQ(slotSprites(), (std::vector<std::string>{"equipment/thermometer", "", ""}));
  // At the cupboard a tool goes straight into the next slot.
  tap("BP");
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "BP"}));
  EXPECT_EQ(slotSprites(), (std::vector<std::string>{"equipment/thermometer", "equipment/BP", ""}));
  EXPECT_TRUE(her().StopRepeatMovement);
  tap("thermometer");
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "BP", "thermometer"})) << "the same kind twice";
}

TEST_F(NurseOrders, AFullInventoryRingsAndShakesTheSlotsAndAddsNothing) {
  struct Case {
    const char* what;
    int standing;
  } cases[] = {{"a fourth tool tapped at the cupboard", Cupboard}, {"arriving at the cupboard with three", Chair1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecordingAudio audio;
    SessionOptions o;
    o.scene = "03";
    o.mission = 3;
    o.audio = &audio;
    Session s(o);
    ASSERT_TRUE(s.ok()) << s.error();
    auto& n = s.script<nurse>("nurse");
    EntityRef e = s.entity("nurse");
    e->setPosition(c.standing == Cupboard ? s.engine().scene().path("D1-3")->back() : s.engine().scene().path("D1-1")->front());
    n.OnCompleteMovement(c.standing);
    n.Eventrylist = {n.thermo, n.stetho, n.bpMachine};
    n.RefreshSprite();

    s.tap("injection");
    s.frame();
    for (int i = 0; i < 120 && !nurse::_IsonEventry(); ++i) s.frame();
    ASSERT_TRUE(nurse::_IsonEventry());
    ASSERT_EQ(audio.effects, (std::vector<std::string>{"audio/inventory_full"}));
    EXPECT_TRUE(s.entity("refusal cross")->sprite->enabled) << "the cross pops over the refused tool";

    float widest = 0;
    for (int i = 0; i < 54; ++i) {  // most of the second the shake lasts
      for (const char* slot : {"eventary1", "eventary2", "eventary3"}) {
        Vec3 off = s.entity(slot)->shakeOffset;
        widest = std::max(widest, std::abs(off.x));
        EXPECT_LE(std::abs(off.x), 0.05f);
        EXPECT_EQ(off.y, 0);
      }
      s.frame();
    }
    EXPECT_GT(widest, 0.01f) << "the slots shake sideways";
    s.runSeconds(0.2);
    for (const char* slot : {"eventary1", "eventary2", "eventary3"}) EXPECT_EQ(s.entity(slot)->shakeOffset, Vec3{}) << slot;
    ASSERT_EQ(n.Eventrylist.size(), 3u);
    EXPECT_EQ(n.Eventrylist[2], n.bpMachine);
    EXPECT_TRUE(n.StopRepeatMovement) << "she still takes orders";
  }
}

TEST_F(NurseOrders, DroppingTheMiddleItemMovesTheLastOneUp) {
  startMission(3);
  standAt(Cupboard);
  // carry() comes after standAt(), whose arrival may collect a tool. Slot n shows item n - 1, so
  // the tap on eventary2 removes index 1 and BP moves from index 2 to 1, which leaves the third
  // slot bare.
  carry({her().thermo, her().stetho, her().bpMachine});
  tap("eventary2");
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "BP"}));
  EXPECT_EQ(slotSprites(), (std::vector<std::string>{"equipment/thermometer", "equipment/BP", ""}));
  tap("eventary3");
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "BP"})) << "an empty slot";
  her().RemoveFromInventory(2);
  her().RemoveFromInventory(-1);
  EXPECT_EQ(carried(), (std::vector<std::string>{"thermometer", "BP"})) << "no item there";
}

TEST_F(NurseOrders, WhileSheWalksOnlySlotTapsCountAndWhileSheTreatsOrThePlayPausesNothingDoes) {
  struct Case {
    const char* what;
    State state;
    const char* tapped;
    std::vector<std::string> carriedAfter;
  } cases[] = {
      {"walking: a slot drops its item at once", Walking, "eventary1", {"BP"}},
      {"walking: another tool", Walking, "cotton", {"stethoscope", "BP"}},
      {"walking: a station with a patient waiting", Walking, "DaigonistChair2", {"stethoscope", "BP"}},
      {"treating: a slot", Treating, "eventary1", {"stethoscope", "BP"}},
      {"treating: a tool", Treating, "cotton", {"stethoscope", "BP"}},
      {"treating: a station with a patient waiting", Treating, "DaigonistChair2", {"stethoscope", "BP"}},
      {"paused: a slot", Paused, "eventary1", {"stethoscope", "BP"}},
      {"paused: a tool", Paused, "cotton", {"stethoscope", "BP"}},
      {"paused: a station with a patient waiting", Paused, "DaigonistChair2", {"stethoscope", "BP"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startIn(c.state);
    tap(c.tapped);
    EXPECT_EQ(carried(), c.carriedAfter);
    if (c.state == Walking) {
      EXPECT_EQ(her().myTreatmentObjects, her().thermo);
      EXPECT_FALSE(her().StopRepeatMovement);
    } else {
      EXPECT_TRUE(nurse::_IsonChair1()) << "she did not leave";
      EXPECT_TRUE(her().StopRepeatMovement);
    }
    pause::_pause = false;
    session().runSeconds(1.5);
    EXPECT_FALSE(nurse::_IsonChair2());
    EXPECT_EQ(nurse::_IsonEventry(), c.state == Walking);
  }
}

// Four targets from five places make 20 pairs: 16 walks and 4 where she already stands at the
// station. Each pair starts a new mission, so that the patient and the flags of the one before do
// not affect it.
TEST_F(NurseOrders, ATapOnAStationWhosePatientWaitsSendsHerThereFromWhereverSheStands) {
  const int targets[] = {Chair1, Chair2, Bed1, Bed2};
  const int froms[] = {Chair1, Cupboard, Bed1, Bed2, Chair2};
  for (int target : targets)
    for (int from : froms) {
      SCOPED_TRACE(std::string("to ") + placeName(target) + " from " + placeName(from));
      startMission(12);
      waitingAt(target);
      standAt(from);
      tap(stationEntity(target));
      if (from == target) {
        EXPECT_TRUE(her().StopRepeatMovement) << "she is there already";
        EXPECT_EQ(herEntity()->position(), spot(target));
        continue;
      }
      EXPECT_FALSE(her().StopRepeatMovement);
      // The longest route takes 3 seconds, so 3.2 leaves room for the frames between legs.
      ASSERT_TRUE(runUntil([&] { return her().StopRepeatMovement; }, 3.2));
      std::array<bool, 5> expected{};
      expected[target] = true;
      EXPECT_EQ(placeFlags(), expected);
      EXPECT_LT((herEntity()->position() - spot(target)).length(), 1e-3f);
    }
}

TEST_F(NurseOrders, ATapOnAStationWhosePatientDoesNotWaitForHerIsIgnored) {
  struct Case {
    const char* what;
    int station;
    void (*spoil)(Move&);
  } cases[] = {
      {"chair 1, no patient", Chair1, nullptr},
      {"chair 1, need not waiting for her", Chair1, [](Move& m) { m.TreatmentonChair = false; }},
      {"chair 1, patient sent on to a bed", Chair1, [](Move& m) { m.moveState = 3; }},
      {"chair 2, treated and leaving", Chair2, [](Move& m) { m.moveState = 10; }},
      {"bed 1, patient sent on to a room", Bed1, [](Move& m) { m.moveState = 4; }},
      {"bed 2, need not waiting for her", Bed2, [](Move& m) { m.TreatmentOnBed2 = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startMission(12);
    if (c.spoil) c.spoil(record(waitingAt(c.station)));
    standAt(Cupboard);
    tap(stationEntity(c.station));
    EXPECT_TRUE(her().StopRepeatMovement);
    EXPECT_TRUE(nurse::_IsonEventry());
  }
}

TEST_F(NurseOrders, ATapSheCannotTakeNowDimsWhatWasTappedAndPopsTheBusyMarkOverHer) {
  struct Case {
    const char* what;
    State state;
    const char* tapped;
    bool busyCue;
  } cases[] = {
      {"walking: a tool", Walking, "cotton", true},
      {"walking: a station with a patient waiting", Walking, "DaigonistChair2", true},
      {"treating: a tool", Treating, "cotton", true},
      {"treating: a slot holding an item", Treating, "eventary1", true},
      {"treating: a station with a patient waiting", Treating, "DaigonistChair2", true},
      {"walking: a slot, which she takes", Walking, "eventary1", false},
      {"treating: an empty slot, nothing to take", Treating, "eventary3", false},
      {"walking: a chair with no patient, nothing to send her to", Walking, "DaigonistChair", false},
      {"paused: a tool", Paused, "cotton", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startIn(c.state);
    EntityRef tapped = session().entity(c.tapped), mark = session().entity("busy mark");
    const engine::Rgba own = tapped->sprite->color;
    tap(c.tapped);
    session().frame();
    EXPECT_EQ(mark->sprite->enabled, c.busyCue);
    EXPECT_EQ(tapped->sprite->color.r < own.r, c.busyCue) << "dimmed";
    EXPECT_EQ(tapped->sprite->color.a, own.a) << "dimmed, not faded";
    if (c.busyCue) {
      // Over her head, and with her while she walks on.
      session().runSeconds(0.3);
      EXPECT_NEAR(mark->position().x, herEntity()->position().x, 1e-4f);
      EXPECT_GT(mark->position().y, herEntity()->position().y + 1.5f);
    }
    session().runSeconds(0.5);
    EXPECT_FALSE(mark->sprite->enabled) << "a moment only";
    EXPECT_EQ(tapped->sprite->color.r, own.r) << "its own colour back";
    pause::_pause = false;
    nurse::_IsonTreatment = false;
  }
}

TEST_F(NurseOrders, ArrivingWithoutWhatTheNeedAsksForOrTappedWhereSheStandsPopsTheCrossWithItsThud) {
  for (int place : {Chair1, Chair2, Bed1, Bed2}) {
    SCOPED_TRACE(placeName(place));
    RecordingAudio audio;
    hearWith(&audio);
    startMission(12);
    waitingAt(place);  // the need asks for the thermometer
    standAt(Cupboard);
    carry({her().stetho});
    session().runSeconds(3.5);  // past the chair's and the beds' own check
    EntityRef cross = session().entity("refusal cross");
    ASSERT_FALSE(cross->sprite->enabled);
    audio.effects.clear();

    tap(stationEntity(place));
    ASSERT_TRUE(runUntil([&] { return her().StopRepeatMovement; }, 3.5)) << "she walked there";
    EXPECT_TRUE(cross->sprite->enabled) << "on arrival";
    EXPECT_EQ(audio.effects, (std::vector<std::string>{"audio/refuse"}));
    session().runSeconds(1);
    ASSERT_FALSE(cross->sprite->enabled);
    EXPECT_EQ(her().Eventrylist.size(), 1u) << "nothing used";

    // Standing there, a tap on the station asks again; the answer is the same.
    tap(stationEntity(place));
    EXPECT_TRUE(cross->sprite->enabled) << "tapped where she stands";
    EXPECT_EQ(audio.effects.size(), 2u);
    EXPECT_TRUE(her().StopRepeatMovement);
    EXPECT_EQ(her().Eventrylist.size(), 1u);
    hearWith(nullptr);
  }
}

}  // namespace
