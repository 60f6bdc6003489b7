#include "nurse/eventaryshow.h"

#include "platform/core/script_fields.h"

using namespace engine;

void eventaryshow::declare(ScriptDecl<eventaryshow>& d) {
  d.field("ImageEventrylist", &eventaryshow::ImageEventrylist)
      .field("event1", &eventaryshow::event1)
      .field("event2", &eventaryshow::event2)
      .field("event3", &eventaryshow::event3);
}

void eventaryshow::start() {
  ImageEventrylist.push_back(event1);
  ImageEventrylist.push_back(event2);
  ImageEventrylist.push_back(event3);
}
