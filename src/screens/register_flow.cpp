#include "platform/platform.h"
#include "screens/ArrivalSound.h"
#include "screens/LevelLoad.h"
#include "screens/ResultHeading.h"
#include "screens/ResultScore.h"
#include "screens/SplashScreen.h"
#include "screens/backButton.h"
#include "screens/complete.h"
#include "screens/fail.h"
#include "screens/pause.h"
#include "screens/register.h"
#include "screens/vedioLevel.h"

void registerFlowScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<SplashScreen>();
  r.add<class pause>();
  r.add<complete>();
  r.add<fail>();
  r.add<vedioLevel>();
  r.add<backButton>();
  r.add<LevelLoad>();
  r.add<ArrivalSound>();
  r.add<ResultScore>();
  r.add<ResultHeading>();
}
