#pragma once
// The patient agent and the shared record of a patient's visit: where it is (moveState),
// where it came from (route flags), what it waits for (treatment flags), its patience.
#include <string_view>
#include <vector>

#include "platform/platform.h"

// The values of `Move::moveState`: where the patient is in its visit.
struct MoveState {
  static constexpr int Waiting = 0;     // walking to, or seated on, a waiting chair
  static constexpr int AtChair = 1;     // sent to a diagnostic chair, with its first need
  static constexpr int SecondNeed = 2;  // its second need at the diagnostic chair
  static constexpr int ForBed = 3;      // needs a bed, and lies on it for an equipment need
  static constexpr int ForExamRoom = 4;
  static constexpr int Leaving = 5;  // the exit walk starts
  static constexpr int ForLab = 6;
  static constexpr int ForTheatre = 7;
  static constexpr int Treated = 10;  // on the way out past the pharmacy
  static constexpr int ExamRoomToLab = 61;
  static constexpr int TheatreToLab = 62;
  static constexpr int ExamRoomToTheatre = 71;
};

class Move : public engine::ScriptOf<Move> {
 public:
  static constexpr const char* kTypeName = "Move";
  static void declare(engine::ScriptDecl<Move>& d);

  engine::Vec3 endPosition;
  bool StopTarget = false;
  bool Stopexit = false;
  bool StopClick = false;
  int moveState = MoveState::Waiting;
  engine::Ref<engine::Animator> anim;
  bool sickForBed = false, sickForBedfromChair2 = false, sickForRoomfromBed1 = false, sickForRoomfromBed2 = false;
  bool TreatmentonChair = false, TreatmentonChair2 = false, TreatmentOnBed = false, TreatmentOnBed1 = false, TreatmentOnBed2 = false;
  bool OT_chair1 = false, OT_chair2 = false, OT_lab = false, chair2_drRoom = false, chair1_drRoom = false;
  bool Lab_chair1 = false, Lab_chair2 = false, Room_lab = false, Room_OT = false;
  engine::Ref<engine::SpriteRenderer> sptRndr, frontbarColored, backbarBlue;
  engine::EntityRef bar1, bar2;
  std::vector<engine::EntityRef> movelist;
  float myscaling = 1;
  // Patience is counted in whole drained frames; myscaling is derived from it, so that
  // 1000 frames leave exactly one half.
  int drainedFrames = 0;

  static constexpr int kFullPatienceFrames = 2000;
  static constexpr float kSeatStep = 0.05f;  // world units per frame on the walk to the seat

  void start() override;
  void update() override;

 private:
  void arriveAtSeat();
  void exitOnce();
  std::string_view sideSet_;  // looked up once: the walk applies it every frame
};
