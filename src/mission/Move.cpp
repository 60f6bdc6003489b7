#include "mission/Move.h"

#include "mission/GamePlay.h"
#include "mission/ScorePopup.h"
#include "mission/looks.h"
#include "mission/patience_colour.h"
#include "mission/patients.h"
#include "mission/walk_chain.h"
#include "platform/core/animation.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

void Move::declare(ScriptDecl<Move>& d) {
  d.field("endPosition", &Move::endPosition)
      .field("StopTarget", &Move::StopTarget)
      .field("Stopexit", &Move::Stopexit)
      .field("StopClick", &Move::StopClick)
      .field("moveState", &Move::moveState)
      .field("anim", &Move::anim)
      .field("sickForBed", &Move::sickForBed)
      .field("sickForBedfromChair2", &Move::sickForBedfromChair2)
      .field("sickForRoomfromBed1", &Move::sickForRoomfromBed1)
      .field("sickForRoomfromBed2", &Move::sickForRoomfromBed2)
      .field("TreatmentonChair", &Move::TreatmentonChair)
      .field("TreatmentonChair2", &Move::TreatmentonChair2)
      .field("TreatmentOnBed", &Move::TreatmentOnBed)
      .field("TreatmentOnBed1", &Move::TreatmentOnBed1)
      .field("TreatmentOnBed2", &Move::TreatmentOnBed2)
      .field("OT_chair1", &Move::OT_chair1)
      .field("OT_chair2", &Move::OT_chair2)
      .field("OT_lab", &Move::OT_lab)
      .field("chair2_drRoom", &Move::chair2_drRoom)
      .field("chair1_drRoom", &Move::chair1_drRoom)
      .field("Lab_chair1", &Move::Lab_chair1)
      .field("Lab_chair2", &Move::Lab_chair2)
      .field("Room_lab", &Move::Room_lab)
      .field("Room_OT", &Move::Room_OT)
      .field("sptRndr", &Move::sptRndr)
      .field("frontbarColored", &Move::frontbarColored)
      .field("backbarBlue", &Move::backbarBlue)
      .field("bar1", &Move::bar1)
      .field("bar2", &Move::bar2)
      .field("movelist", &Move::movelist)
      .field("myscaling", &Move::myscaling)
      .field("drainedFrames", &Move::drainedFrames);
}

void Move::start() {
  anim = animatorOf(self());
  sptRndr = spriteOf(self());
  // Room for any frame, so that the walks' frames are copied in place.
  sptRndr->sprite.reserve(animationLibrary().longestFrame());
  // The bars stay hidden during the walk; arriveAtSeat shows them.
  if (bar1) bar1->setActive(false);
  if (bar2) bar2->setActive(false);
  sideSet_ = looks::numbered(chain::kSide, self().script<patients>()->id);
}

void Move::update() {
  if (missionState().paused) {
    pauseTweens(entity());
    anim->speed = 0;
    return;
  }
  if (StopClick && moveState <= MoveState::Waiting) {
    drainedFrames = std::min(drainedFrames + 1, kFullPatienceFrames);
    myscaling = static_cast<float>(kFullPatienceFrames - drainedFrames) / kFullPatienceFrames;
    bar2->localScale.x = myscaling;
    if (EntityRef fill = bar2->child(0); fill && fill->sprite) fill->sprite->color = patienceColour(myscaling);
    if (myscaling <= 0) {
      bar2->setActive(false);
      myscaling = 0;
    }
  }
  resumeTweens(entity());
  anim->speed = 1.3f;
  if (!StopClick) {
    self().setPosition(moveTowards(self().position(), endPosition, kSeatStep));
    anim->setController(sideSet_);
    if (!(self().position() == endPosition))
      anim->enabled = true;
    else
      arriveAtSeat();
  }
  if (bar1 && moveState > MoveState::Waiting) {
    bar1->setActive(false);
    bar2->setActive(false);
  }
  if (moveState == MoveState::Leaving && !Stopexit) exitOnce();
}

void Move::arriveAtSeat() {
  sptRndr->sortingOrder = 2;
  self().tag = "sick";
  Vec3 p = self().position();
  self().setPosition({p.x, p.y, 10});
  bar1->setActive(true);
  bar2->setActive(true);
  anim->enabled = false;
  self().script<patients>()->SeatSpriteControl();
  moveState = MoveState::Waiting;
  StopClick = true;
}

void Move::exitOnce() {
  // Set first because moveState stays 5 until the entity is gone; without it every frame would
  // score again.
  Stopexit = true;
  animatorOf(*find("pharmacyBoy"))->setTrigger("pharmacy");
  // In whole numbers from the frames left: 1180 of 2000 scores 59, where the float
  // 0.59f times 100 would truncate to 58.
  const int points = (kFullPatienceFrames - drainedFrames) * 100 / kFullPatienceFrames;
  GamePlay::sickScore += points;
  Vec3 at = self().position();
  // Beside the pharmacy sign, which stands right over the counter.
  ScorePopup::show({at.x + 2.6f, at.y + 2.4f, -1}, points);
  MoveArgs out;
  out.path = "Exitsideout";
  out.time = 1.5f;
  out.easetype = kEaseLinear;
  moveAlongPath(entity(), out);
  // Lowered now and not when the entity goes, so the controller's end test can fire while the last
  // patient is still walking out, with its points already counted.
  GamePlay::instance().Patientsno -= 1;
  // The 2 s delay outlasts the 1.5 s walk along the exit path.
  destroy(entity(), 2);
}
