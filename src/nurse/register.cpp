#include "nurse/register.h"

#include "platform/platform.h"

void registerNurseScripts() {}
