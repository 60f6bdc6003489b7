#include "screens/fail.h"

#include "mission/GamePlay.h"
#include "platform/core/script_fields.h"
#include "screens/panel_moves.h"
#include "screens/pause.h"

using namespace engine;

void fail::declare(ScriptDecl<fail>& d) {
  d.field("currentScene", &fail::currentScene)
      .step("retry", &fail::retry)
      .step("levelpage", &fail::levelpage)
      .step("WatchVedio", &fail::WatchVedio)
      .step("GotoHome", &fail::GotoHome);
}

void fail::retry() {
  ++FailCount;
  flow::reloadMission(currentScene);
  if (FailCount % 2 == 0) logDebug("retry, failure " + std::to_string(FailCount));
  flow::askForInterstitial();
}

void fail::levelpage() {
  ++FailCount;
  loadScene("missionScene 1");
  pause::_pause = false;
  if (FailCount % 2 == 0) {
    logDebug("to the map after a failure");
    logDebug("failures: " + std::to_string(FailCount));
  }
}

void fail::WatchVedio() {
  logDebug("watch video: the mission again");
  flow::reloadMission(currentScene);
  logDebug(std::string("extra time flag: ") + (GamePlay::forIncTime ? "true" : "false"));
}

void fail::GotoHome() {
  // The flag and the chair list stay: the map resets both before any mission starts.
  loadScene("menu");
  flow::askForInterstitial();
}
