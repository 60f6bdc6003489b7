#include "menu/register.h"

#include "menu/FontChangeScript.h"
#include "menu/GameName.h"
#include "menu/LanguageController.h"
#include "menu/MenuScript.h"
#include "menu/ShareToast.h"
#include "menu/SoundButton.h"
#include "menu/SoundController.h"
#include "menu/musicManager.h"
#include "menu/setting.h"
#include "menu/soundmanager.h"
#include "menu/test.h"
#include "menu/usedText.h"

void registerMenuScripts() {
  auto& r = engine::ScriptRegistry::instance();
  r.add<MenuScript>();
  r.add<setting>();
  r.add<soundmanager>();
  r.add<SoundButton>();
  r.add<musicManager>();
  r.add<SoundController>();
  r.add<ShareToast>();
  r.add<LanguageController>();
  r.add<GameName>();
  r.add<FontChangeScript>();
  r.add<test>();
  r.add<usedText>();
}
