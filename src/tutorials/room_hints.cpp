#include "tutorials/room_hints.h"

#include "platform/core/script_fields.h"

namespace {

// The three hints read the same four fields from their scenes.
template <class Hint>
void declareRoomHint(engine::ScriptDecl<Hint>& d) {
  d.field("hand", &Hint::hand).field("alertBox", &Hint::alertBox).field("lebel1", &Hint::lebel1).field("lebel2", &Hint::lebel2);
}

}  // namespace

void ExaminationRoomtutorials::declare(engine::ScriptDecl<ExaminationRoomtutorials>& d) { declareRoomHint(d); }
void LabTurorials::declare(engine::ScriptDecl<LabTurorials>& d) { declareRoomHint(d); }
void OTtutorials::declare(engine::ScriptDecl<OTtutorials>& d) { declareRoomHint(d); }
