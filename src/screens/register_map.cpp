#include "platform/platform.h"
#include "screens/missionpage.h"
#include "screens/register.h"

void registerMapScripts() { engine::ScriptRegistry::instance().addStatics(&missionpage::resetStatics); }
