/*
 * Keeps the button picture and the stored value in step: a press with 0 stored shows "music off"
 * and writes 1, which musicManager picks up in its next update.
 */
#include "menu/soundmanager.h"

#include "menu/music_setting.h"

using namespace engine;

void soundmanager::start() {
  if (auto off = storedMusicOff()) show(*off);
}

void soundmanager::music() {
  auto off = storedMusicOff();
  if (!off) return;
  if (!*off) logDebug("music: off");
  show(!*off);
  prefs().setInt("music", *off ? 0 : 1);
}

void soundmanager::show(bool off) {
  if (!self().button) {
    fault("the music button '" + self().name + "' has no button");
    return;
  }
  self().button->normalSprite = off ? "music off" : "music on";
}
