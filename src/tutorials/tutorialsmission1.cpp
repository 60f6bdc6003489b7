#include "tutorials/tutorialsmission1.h"

#include "platform/core/script_fields.h"

void tutorialsmission1::declare(engine::ScriptDecl<tutorialsmission1>& d) {
  d.field("myhand", &tutorialsmission1::myhand)
      .field("alertBox", &tutorialsmission1::alertBox)
      .field("daigonechair", &tutorialsmission1::daigonechair)
      .field("thermameter", &tutorialsmission1::thermameter)
      .field("lebel1", &tutorialsmission1::lebel1)
      .field("lebel2", &tutorialsmission1::lebel2)
      .field("stop", &tutorialsmission1::stop)
      .field("stop2", &tutorialsmission1::stop2);
}
