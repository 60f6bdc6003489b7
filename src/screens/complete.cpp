#include "screens/complete.h"

#include "menu/text_keys.h"
#include "mission/GamePlay.h"
#include "mission/mission_best.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"
#include "screens/panel_moves.h"
#include "screens/pause.h"

using namespace engine;

namespace {
const char* const kStarOff = "ui/star_off";
const char* const kStarOn = "ui/star_on";
}  // namespace

void complete::declare(ScriptDecl<complete>& d) {
  d.field("currentScene", &complete::currentScene)
      .field("mynew", &complete::mynew)
      .field("star1", &complete::star1)
      .field("star2", &complete::star2)
      .field("star3", &complete::star3)
      .field("newBest", &complete::newBest)
      .step("replay", &complete::replay)
      .step("next", &complete::next)
      .step("Home", &complete::Home);
}

void complete::start() {
  for (EntityRef s : {star1, star2, star3}) s->sprite->sprite = kStarOff;
  bestBefore_ = missionBest(missionState().number).score;
  newBest->text = localisation().text(std::string(kKeyNewBest));
  newBest->enabled = false;
  logDebug("success panel ready");
  currentScene = game().activeSceneName();
}

void complete::update() {
  starShow();
  if (!newBest->enabled && GamePlay::instance().starvalue > 0 && GamePlay::sickScore > bestBefore_) newBest->enabled = true;
}

void complete::starShow() {
  // Polled: a further copy starts every frame; copies only switch stars on, so the stars
  // look as one copy started at the win makes them look.
  switch (GamePlay::instance().starvalue) {
    case 1: startSequence(mystar1()); break;
    case 2: startSequence(mystar2()); break;
    case 3: startSequence(mystar3()); break;
    default: break;
  }
}

Task complete::mystar1() {
  co_await wait(1);
  logDebug("one star");
  switchOn(star1);
}

Task complete::mystar2() {
  co_await wait(1);
  switchOn(star1);
  co_await wait(1.1);
  switchOn(star2);
}

// The waits add up: the stars light 1, 2.1 and 3.3 seconds after the sequence starts.
Task complete::mystar3() {
  co_await wait(1);
  switchOn(star1);
  co_await wait(1.1);
  switchOn(star2);
  co_await wait(1.2);
  switchOn(star3);
}

void complete::switchOn(EntityRef star) {
  // The sprite name doubles as the lit flag, so it must be set in the same call that plays the
  // sound.
  if (star->sprite->sprite == kStarOn) return;
  star->scaleTween->enabled = true;
  star->sprite->sprite = kStarOn;
  if (star->audio) star->audio->play();
}

void complete::replay() {
  logDebug("replay");
  flow::reloadMission(currentScene);
  flow::askForInterstitial();
}

void complete::next() {
  logDebug("next: the mission map");
  loadScene("missionScene 1");
  pause::_pause = false;
  flow::askForInterstitial();
}

void complete::Home() {
  logDebug("home: the menu");
  loadScene("menu");
  pause::_pause = false;
  flow::askForInterstitial();
}
