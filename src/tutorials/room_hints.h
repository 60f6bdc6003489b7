#pragma once
// The hints for the examination room, the laboratory and the theatre: tap a patient, then
// the room. Each shows once per player, when a patient first asks for its room.
#include "menu/text_keys.h"
#include "mission/mission_state.h"
#include "platform/platform.h"
#include "screens/pause.h"
#include "tutorials/room_hint.h"

#define ROOM_HINT_FIELDS                         \
  engine::EntityRef hand, alertBox;              \
  engine::Ref<engine::TextLabel> lebel1, lebel2; \
  RoomHintWatch watch;                           \
  void start() override { hand->setActive(false); }

class ExaminationRoomtutorials : public engine::ScriptOf<ExaminationRoomtutorials> {
 public:
  static constexpr const char* kTypeName = "ExaminationRoomtutorials";
  static void declare(engine::ScriptDecl<ExaminationRoomtutorials>& d);
  ROOM_HINT_FIELDS
  static inline bool& ExControl1 = missionState().play.examHintShow;
  static inline bool& ExControl2 = missionState().play.examHintHide;
  void update() override {
    watch.update(kExaminationRoomHintRule, hand->activeSelf(), ExControl1, ExControl2);
    runRoomHint(*this, ExControl1, ExControl2, {{-444, 286, 0}, kKeyExaminationHint1, kKeyExaminationHint2});
  }
};

class LabTurorials : public engine::ScriptOf<LabTurorials> {
 public:
  static constexpr const char* kTypeName = "LabTurorials";
  static void declare(engine::ScriptDecl<LabTurorials>& d);
  ROOM_HINT_FIELDS
  static inline bool& LabControl1 = missionState().play.labHintShow;
  static inline bool& LabControl2 = missionState().play.labHintHide;
  void update() override {
    watch.update(kLaboratoryHintRule, hand->activeSelf(), LabControl1, LabControl2);
    if (pause::_pause) {
      hand->setActive(false);
      alertBox->setActive(false);
    }
    runRoomHint(*this, LabControl1, LabControl2, {{320, 269, 0}, kKeyLaboratoryHint1, kKeyLaboratoryHint2});
  }
};

class OTtutorials : public engine::ScriptOf<OTtutorials> {
 public:
  static constexpr const char* kTypeName = "OTtutorials";
  static void declare(engine::ScriptDecl<OTtutorials>& d);
  ROOM_HINT_FIELDS
  static inline bool& OTControl1 = missionState().play.theatreHintShow;
  static inline bool& OTControl2 = missionState().play.theatreHintHide;
  void update() override {
    watch.update(kTheatreHintRule, hand->activeSelf(), OTControl1, OTControl2);
    runRoomHint(*this, OTControl1, OTControl2, {{-450, 288, 0}, kKeyTheatreHint1, kKeyTheatreHint2});
  }
};

#undef ROOM_HINT_FIELDS
