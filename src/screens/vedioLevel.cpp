#include "screens/vedioLevel.h"

#include <string>

#include "mission/mission_table.h"
#include "platform/core/script_fields.h"
#include "screens/missionpage.h"

using namespace engine;

void vedioLevel::start() {
  myValue = labelOf(self());
  incValue();
}

void vedioLevel::incValue() {
  const MissionRow* row = missionRow(missionpage::missionno);
  if (row && row->offeredSeconds > 0) myValue->text = "+" + std::to_string(row->offeredSeconds);
}

void vedioLevel::declare(engine::ScriptDecl<vedioLevel>& d) {
  d.field("myValue", &vedioLevel::myValue).step("incValue", &vedioLevel::incValue);
}
