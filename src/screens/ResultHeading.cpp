#include "screens/ResultHeading.h"

#include "mission/mission_state.h"
#include "mission/text_fill.h"
#include "platform/core/script_fields.h"

using namespace engine;

void ResultHeading::start() { heading->text = fillIn(localisation().text(key), "{number}", std::to_string(missionState().number)); }

void ResultHeading::declare(engine::ScriptDecl<ResultHeading>& d) { d.field("heading", &ResultHeading::heading).field("key", &ResultHeading::key); }
