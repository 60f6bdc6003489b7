#include "menu/SoundController.h"

#include "menu/music_setting.h"
#include "platform/core/script_fields.h"

using namespace engine;

void SoundController::declare(ScriptDecl<SoundController>& d) {
  d.field("audioSource", &SoundController::audioSource).field("soundon", &SoundController::soundon).field("soundoff", &SoundController::soundoff);
}

void SoundController::start() {
  audioSource = audioOf(self());
  logDebug("sound: stored music setting " + std::to_string(prefs().getInt("music")));
  auto off = storedMusicOff();
  if (!off) return;
  soundon->setActive(!*off);
  soundoff->setActive(*off);
  audioSource->mute = *off;
}
