#include "platform/platform.h"
#include "screens/pause.h"
#include "screens/register.h"

void registerFlowScripts() { engine::ScriptRegistry::instance().addStatics(&pause::resetStatics); }
