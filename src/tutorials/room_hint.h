#pragma once
// What the three room hints share: a hand and an alert box with two fixed lines, shown when
// the component's show flag is raised and hidden when its hide flag is; each flag is a
// one-shot request, cleared in the frame it is handled.
#include <string>

#include "platform/platform.h"
#include "platform/core/script_fields.h"

struct RoomHintText {
  engine::Vec3 alertAt;  // local to the alert box's parent
  const char* line1;
  const char* line2;
};

template <class Hint>
void declareRoomHint(engine::ScriptDecl<Hint>& d) {
  d.field("hand", &Hint::hand).field("alertBox", &Hint::alertBox).field("lebel1", &Hint::lebel1).field("lebel2", &Hint::lebel2);
}

// One frame of a hint: show first, then hide, so raising both ends hidden.
template <class Hint>
void runRoomHint(Hint& h, bool& show, bool& hide, const RoomHintText& text) {
  if (show) {
    h.hand->setActive(true);
    h.alertBox->setActive(true);
    h.alertBox->localPosition = text.alertAt;
    h.lebel1->text = text.line1;
    h.lebel2->text = text.line2;
    show = false;
  }
  if (hide) {
    h.hand->setActive(false);
    h.alertBox->setActive(false);
    hide = false;
  }
}
