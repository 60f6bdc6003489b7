// The room hints in play: each shows the first time in the player's campaign that a patient
// asks for its room, hides when the player sends a patient there, and never shows again for
// that player, in a later mission or a later run.
#include <gtest/gtest.h>

#include <filesystem>

#include "stations/DrRoom.h"
#include "support/game_test.h"
#include "support/shipped_text.h"

namespace {

using engine::EntityRef;

class RoomHints : public GameTest {
 protected:
  // Whether a patient's shown need icon asks for the examination room.
  bool aPatientNeedsTheRoom() {
    for (EntityRef p : GamePlay::patientlist)
      if (p && p->childCount() >= 2 && p->child(1)->activeInHierarchy() && p->child(1)->tag == "E.Room") return true;
    return false;
  }
  EntityRef alert() { return session().entity("E.Room alert"); }
  bool roomFree() { return session().script<DrRoom>("E.Room").RoomFree; }

  // What one autoplayed mission showed, frame by frame.
  struct Seen {
    long long firstNeed = -1, shown = -1, sent = -1, hidden = -1;
    int needs = 0;   // frames in which a patient asked for the room
    int shows = 0;   // times the alert came up
  };
  Seen play(int mission, double seconds) {
    startMission(mission);
    session().autoplay();
    Seen s;
    bool wasUp = false, wasFree = true;
    for (long long f = 0; f < static_cast<long long>(seconds * 60); ++f) {
      session().frame();
      const bool need = aPatientNeedsTheRoom(), up = alert()->activeSelf(), free = roomFree();
      if (need && s.firstNeed < 0) s.firstNeed = f;
      s.needs += need;
      if (up && !wasUp && ++s.shows == 1) s.shown = f;
      if (!free && wasFree && s.shown >= 0 && s.sent < 0) s.sent = f;
      if (!up && wasUp && s.hidden < 0) s.hidden = f;
      wasUp = up;
      wasFree = free;
    }
    return s;
  }
};

TEST_F(RoomHints, TheExaminationRoomsShowsAtTheFirstNeedHidesOnSendingAndOncePerPlayer) {
  Seen first = play(4, 90);
  ASSERT_GE(first.firstNeed, 0) << "mission 4 gives a chair patient the examination room";
  EXPECT_EQ(first.shows, 1);
  EXPECT_LE(first.shown - first.firstNeed, 1) << "at the first need, within a frame";
  EXPECT_EQ(session().entity("E.Room alert")->child(0)->label->text, shippedText("en", "examination room hint 1"));
  ASSERT_GE(first.sent, 0) << "the autoplayer sends the patient in";
  EXPECT_LE(first.hidden - first.sent, 1) << "hidden as the patient is sent";
  EXPECT_TRUE(engine::prefs().has("HintShownExaminationRoom"));

  // A later mission of the same player: the room is needed again, the hint stays away.
  Seen later = play(5, 90);
  ASSERT_GE(later.firstNeed, 0);
  EXPECT_EQ(later.shows, 0);

  // A new player, with a fresh preference folder, is shown it again.
  std::filesystem::remove_all(prefsDir());
  Seen fresh = play(5, 90);
  EXPECT_EQ(fresh.shows, 1);
}

}  // namespace
