#pragma once
// What the three room hints share: a hand and an alert box with two lines, shown when the
// component's show flag is raised and hidden when its hide flag is; each flag is a one-shot
// request, cleared in the frame it is handled. The show flag goes up the first time in the
// player's campaign that a patient asks for the hint's room, once per player (a preference
// remembers it); the hide flag when the player sends a patient there.
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct RoomHintText {
  engine::Vec3 alertAt;  // local to the alert box's parent
  std::string_view line1, line2;  // localisation keys
};

struct RoomHintRule {
  const char* shownKey;                      // the preference that remembers it was shown
  std::vector<std::string_view> needTags;    // the need icons that ask for the room
  const char* roomName;                      // the room's entity, by name ...
  const char* roomTag;                       // ... or by tag
  bool (*roomFree)(engine::Entity& room);    // whether it is free to take a patient
};

extern const RoomHintRule kExaminationRoomHintRule, kLaboratoryHintRule, kTheatreHintRule;

// Raises a hint's flags by its rule, one frame at a time.
class RoomHintWatch {
 public:
  // `hintUp`: the hint shows now; only then does a patient sent to the room hide it.
  void update(const RoomHintRule& rule, bool hintUp, bool& show, bool& hide);

 private:
  bool shown_ = false;  // by this player, in some mission: it never shows again
  bool readShown_ = false;
  bool roomWasFree_ = true;
  engine::EntityRef room_;
};

// One frame of a hint: show first, then hide, so raising both ends hidden.
template <class Hint>
void runRoomHint(Hint& h, bool& show, bool& hide, const RoomHintText& text) {
  if (show) {
    h.hand->setActive(true);
    h.alertBox->setActive(true);
    h.alertBox->localPosition = text.alertAt;
    h.lebel1->text = engine::localisation().text(std::string(text.line1));
    h.lebel2->text = engine::localisation().text(std::string(text.line2));
    show = false;
  }
  if (hide) {
    h.hand->setActive(false);
    h.alertBox->setActive(false);
    hide = false;
  }
}
