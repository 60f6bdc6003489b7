#include "app/script_types.h"

#include "mission/ClockWarning.h"
#include "mission/GamePlay.h"
#include "mission/GoalBanner.h"
#include "mission/Move.h"
#include "mission/BusyCue.h"
#include "mission/RefusalCue.h"
#include "mission/mission_state.h"
#include "mission/ScorePopup.h"
#include "mission/SelectionRing.h"
#include "mission/NeedHint.h"
#include "stations/TapHint.h"
#include "mission/Waitchair.h"
#include "mission/patients.h"
#include "ads/register.h"
#include "effects/register.h"
#include "menu/register.h"
#include "nurse/register.h"
#include "platform/platform.h"
#include "screens/register.h"
#include "stations/register.h"
#include "tutorials/register.h"

void registerGameScripts() {
  static bool done = false;
  if (done) return;
  done = true;
  auto& r = engine::ScriptRegistry::instance();
  r.addSceneStatics(startMissionPlay);
  r.add<GamePlay>();
  r.add<ClockWarning>();
  r.add<Move>();
  r.add<patients>();
  r.add<Waitchair>();
  r.add<SelectionRing>();
  r.add<TapHint>();
  r.add<NeedHint>();
  r.add<BusyCue>();
  r.add<RefusalCue>();
  r.add<ScorePopup>();
  r.add<GoalBanner>();
  registerNurseScripts();
  registerChairsScripts();
  registerBedsScripts();
  registerRoomsScripts();
  registerFlowScripts();
  registerMapScripts();
  registerMenuScripts();
  registerAdScripts();
  registerTutorialScripts();
  registerEffectScripts();
}
