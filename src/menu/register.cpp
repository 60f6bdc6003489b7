#include "menu/register.h"

#include "screens/SplashScreen.h"

void registerMenuScripts() { engine::ScriptRegistry::instance().add<SplashScreen>(); }
