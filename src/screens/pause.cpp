#include "screens/pause.h"

#include "platform/core/script_fields.h"
#include "screens/missionpage.h"
#include "screens/panel_moves.h"

using namespace engine;

void pause::declare(ScriptDecl<pause>& d) {
  d.field("PauseBox", &pause::PauseBox)
      .field("black", &pause::black)
      .field("myscene", &pause::myscene)
      .step("pauseButton", &pause::pauseButton)
      .step("play", &pause::play)
      .step("home", &pause::home)
      .step("Restart", &pause::Restart);
}

void pause::start() { myscene = game().activeSceneName(); }

void pause::onAppPause(bool paused) {
  if (paused) pauseButton();
}

void pause::pauseButton() {
  // Mission 1 (the tutorial) cannot be paused, nor can a mission that has ended.
  if (_pause || missionpage::missionno == 1) return;
  _pause = true;
  black->enabled = true;
  flow::movePanel(PauseBox, flow::kPanelShown, 0.6f, kEaseOutBack);
  logDebug("paused: the pause panel comes in");
}

void pause::play() {
  _pause = false;
  black->enabled = false;
  flow::movePanel(PauseBox, flow::kPanelParked, 0.6f, kEaseOutBack);
}

void pause::home() {
  _pause = false;
  black->enabled = false;
  loadScene("menu");
  flow::movePanel(PauseBox, flow::kPanelParked, 0.6f, kEaseDefault);
  flow::askForInterstitial();
}

void pause::Restart() {
  _pause = false;
  black->enabled = false;
  flow::reloadMission(myscene);
  flow::movePanel(PauseBox, flow::kPanelParked, 0.6f, kEaseDefault);
  flow::askForInterstitial();
}
