#include "menu/musicManager.h"

#include "menu/music_setting.h"

using namespace engine;

void musicManager::start() {
  audioSource = audioOf(self());
  if (mySoundInstance) {
    destroy(entity());
    return;
  }
  self().keepAcrossLoads = true;
  mySoundInstance = self().scriptRef<musicManager>();
}

void musicManager::update() {
  if (auto off = storedMusicOff()) audioSource->mute = *off;
}
