#include "menu/musicManager.h"

#include "menu/music_setting.h"
#include "platform/core/script_fields.h"

using namespace engine;

void musicManager::start() {
  audioSource = audioOf(self());
  if (mySoundInstance) {
    destroy(entity());
    return;
  }
  self().keepAcrossLoads = true;
  mySoundInstance = self().scriptRef<musicManager>();
  // Before the tune first plays, so that a run that starts silent plays no moment of it.
  followSetting();
}

void musicManager::update() { followSetting(); }

void musicManager::followSetting() {
  if (auto off = storedMusicOff()) audioSource->mute = *off;
}

void musicManager::declare(engine::ScriptDecl<musicManager>& d) { d.field("audioSource", &musicManager::audioSource); }
