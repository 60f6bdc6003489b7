/*
 * Shows or hides a hand and a two-line alert box on request, once for each of three rooms. Each
 * update passes its class's two static flags by reference to runRoomHint, which clears the one it
 * handled. As the flags are static, a request belongs to the class and stays raised until an
 * update or resetStatics clears it.
 */
#pragma once
// The hints for the examination room, the laboratory and the theatre: tap a patient, then
// the room. No rule of the game raises their flags, so in play they stay hidden.
#include "platform/platform.h"
#include "screens/pause.h"
#include "tutorials/room_hint.h"

// Declares the members that declareRoomHint and runRoomHint reach by name, so it must expand in a
// public section. start hides the hand alone and leaves the alert box as it was.
#define ROOM_HINT_FIELDS                         \
  engine::EntityRef hand, alertBox;              \
  engine::Ref<engine::TextLabel> lebel1, lebel2; \
  void start() override { hand->setActive(false); }

class ExaminationRoomtutorials : public engine::ScriptOf<ExaminationRoomtutorials> {
 public:
  static constexpr const char* kTypeName = "ExaminationRoomtutorials";
  static void declare(engine::ScriptDecl<ExaminationRoomtutorials>& d) { declareRoomHint(d); }
  ROOM_HINT_FIELDS
  static inline bool ExControl1 = false, ExControl2 = false;
  static void resetStatics() { ExControl1 = ExControl2 = false; }
  void update() override { runRoomHint(*this, ExControl1, ExControl2, {{-444, 286, 0}, "Click on Patient ", "then On Dr. Room"}); }
};

class LabTurorials : public engine::ScriptOf<LabTurorials> {
 public:
  static constexpr const char* kTypeName = "LabTurorials";
  static void declare(engine::ScriptDecl<LabTurorials>& d) { declareRoomHint(d); }
  ROOM_HINT_FIELDS
  static inline bool LabControl1 = false, LabControl2 = false;
  static void resetStatics() { LabControl1 = LabControl2 = false; }
  void update() override {
    // Hiding here leaves both flags alone, and a handled show flag is already cleared, so the hint
    // does not return when the pause ends.
    if (pause::_pause) {
      hand->setActive(false);
      alertBox->setActive(false);
    }
    runRoomHint(*this, LabControl1, LabControl2, {{320, 269, 0}, "Click on Patient then ", "Lab for Tests"});
  }
};

class OTtutorials : public engine::ScriptOf<OTtutorials> {
 public:
  static constexpr const char* kTypeName = "OTtutorials";
  static void declare(engine::ScriptDecl<OTtutorials>& d) { declareRoomHint(d); }
  ROOM_HINT_FIELDS
  static inline bool OTControl1 = false, OTControl2 = false;
  static void resetStatics() { OTControl1 = OTControl2 = false; }
  void update() override { runRoomHint(*this, OTControl1, OTControl2, {{-450, 288, 0}, "Click on Patient then", "Operation Theatre"}); }
};

#undef ROOM_HINT_FIELDS
