#include "stations/register.h"

#include "platform/platform.h"

void registerChairsScripts() {}
