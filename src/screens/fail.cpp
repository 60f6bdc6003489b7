#include "screens/fail.h"

#include "ads/rewarded_advert.h"
#include "menu/text_keys.h"
#include "mission/GamePlay.h"
#include "mission/mission_state.h"
#include "mission/mission_table.h"
#include "platform/core/script_fields.h"
#include "screens/panel_moves.h"
#include "screens/pause.h"

using namespace engine;

void fail::declare(ScriptDecl<fail>& d) {
  d.field("currentScene", &fail::currentScene)
      .field("noteSeconds", &fail::noteSeconds)
      .step("retry", &fail::retry)
      .step("levelpage", &fail::levelpage)
      .step("WatchVedio", &fail::WatchVedio)
      .step("GotoHome", &fail::GotoHome);
}

void fail::start() {
  currentScene = game().activeSceneName();
  const MissionRow* row = missionRow(missionState().number);
  EntityRef button = self().findChild("WatchVedio"), label = self().findChild("extra time"), note = self().findChild("video note");
  // The label is only hidden, not switched off, so that it still writes its "+N" at start.
  if (button) button->setActive(false);
  if (label && label->label) label->label->enabled = false;
  if (note && note->label) note->label->enabled = false;
  if (!row || row->offeredSeconds <= 0) return;
  if (!button || !label || !label->label || !note || !note->label) {
    logInfo("fail: no extra-time offer: the failure panel lacks 'WatchVedio' or the labels 'extra time' and 'video note'");
    return;
  }
  watchButton_ = button;
  extraTime_ = label;
  note_ = note;
  loadRewardedAdvert();
}

void fail::update() {
  if (!watchButton_) return;
  const bool offered = rewardedAdvertReady();
  if (watchButton_->activeSelf() != offered) {
    watchButton_->setActive(offered);
    extraTime_->label->enabled = offered;
  }
  if (note_->label->enabled && game().time() >= noteUntil_) note_->label->enabled = false;
}

void fail::retry() {
  ++FailCount;
  flow::reloadMission(currentScene);
  // Only the log line depends on the even count; the reload and the advert request happen on every
  // retry.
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
  if (!watchButton_) return;
  const bool shown = showRewardedAdvert([me = self().scriptRef<fail>()](bool watched) {
    fail* f = me.get();
    if (!f) return;  // the panel's scene went while the advert showed
    if (watched)
      f->restartWithExtraTime();
    else
      f->sayClosedEarly();
  });
  if (shown) logDebug("watch video: the rewarded advert shows");
}

void fail::restartWithExtraTime() {
  logDebug("watch video: watched to the end, the mission again with its extra time");
  GamePlay::forIncTime = true;
  flow::reloadMission(currentScene);
}

void fail::sayClosedEarly() {
  logDebug("watch video: closed early, no extra time");
  note_->label->text = localisation().text(std::string(kKeyVideoClosedEarly));
  note_->label->enabled = true;
  noteUntil_ = game().time() + noteSeconds;
  loadRewardedAdvert();  // the offer comes back if another advert can keep it
}

void fail::GotoHome() {
  // The flag and the chair list stay: the map resets both before any mission starts.
  loadScene("menu");
  flow::askForInterstitial();
}
