#include "screens/ResultHeading.h"

#include "mission/mission_state.h"
#include "mission/text_fill.h"

using namespace engine;

void ResultHeading::start() { heading->text = fillIn(localisation().text(key), "{number}", std::to_string(missionState().number)); }
