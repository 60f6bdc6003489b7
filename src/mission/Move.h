#pragma once
// The patient agent and the shared record of a patient's visit: where it is (moveState),
// where it came from (route flags), what it waits for (treatment flags), its patience.
#include <string_view>
#include <vector>

#include "platform/platform.h"

class Move : public engine::ScriptOf<Move> {
 public:
  static constexpr const char* kTypeName = "Move";
  static void declare(engine::ScriptDecl<Move>& d);

  engine::Vec3 endPosition;
  bool StopTarget = false;
  bool Stopexit = false;
  bool StopClick = false;
  int moveState = 0;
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
