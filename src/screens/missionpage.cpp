#include "screens/missionpage.h"

#include <cstdio>
#include <string>
#include <utility>

#include "mission/GamePlay.h"
#include "mission/mission_best.h"
#include "mission/mission_table.h"
#include "platform/core/script_fields.h"
#include "screens/pause.h"

using namespace engine;

namespace {

constexpr int kPages = 6, kButtonsPerPage = 10;

// Registers one step per index, shifted by one: index 0 becomes "mission1" and index 59
// "mission60".
template <size_t... I>
void declareMissionSteps(ScriptDecl<missionpage>& d, std::index_sequence<I...>) {
  (d.step(("mission" + std::to_string(I + 1)).c_str(), &missionpage::mission<static_cast<int>(I) + 1>), ...);
}

}  // namespace

void missionpage::declare(ScriptDecl<missionpage>& d) {
  d.field("level", &missionpage::level)
      .field("starsWon", &missionpage::starsWon)
      .field("starRow", &missionpage::starRow)
      .field("starOn", &missionpage::starOn)
      .field("starOff", &missionpage::starOff)
      .field("refusal", &missionpage::refusal)
      .step("UnlockMission", &missionpage::UnlockMission);
  declareMissionSteps(d, std::make_index_sequence<kPages * kButtonsPerPage>{});
}

int missionpage::unlockValue() {
  // A value that means no whole number reads as the fallback 0; one beyond 32 bits opens all.
  int v = prefs().getClampedInt("Unlockvalue", 0);
  return v < 0 ? 0 : v;
}

void missionpage::awake() {
  langManager = &localisation();
  langManager->setCurrentLanguage(prefs().getString("Language"));
  level->text = langManager->text("Level's");
  if (unlockValue() == 0) prefs().raiseInt("Unlockvalue", 1);
}

void missionpage::start() {
  GamePlay::chairlist.clear();
  pause::_pause = false;
  UnlockMission();
  showStars();
}

void missionpage::UnlockMission() {
  const int unlocked = unlockValue();
  for (int g = 0; g < kPages; ++g)
    for (int b = 0; b < kButtonsPerPage; ++b)
      if (kButtonsPerPage * g + b < unlocked) {
        EntityRef lock = buttonOf(kButtonsPerPage * g + b + 1)->child(0);
        lock->sprite->enabled = false;
        lock->collider->enabled = false;
      }
}

EntityRef missionpage::buttonOf(int mission) {
  return self().child((mission - 1) / kButtonsPerPage)->child((mission - 1) % kButtonsPerPage);
}

void missionpage::showStars() {
  const int open = unlockValue();
  int won = 0;
  for (int n = 1; n <= kMissionCount; ++n) {
    const int stars = missionBest(n).stars;
    won += stars;
    if (n > open) continue;
    EntityRef row = instantiate(starRow, {});
    row->setParent(buttonOf(n), starRow->localPosition);
    for (int i = 0; i < row->childCount(); ++i) row->child(i)->sprite->sprite = i < stars ? starOn : starOff;
  }
  starsWon->text = std::to_string(won) + "/" + std::to_string(kMostStars * kMissionCount);
}

void missionpage::startMission(int n) {
  if (n > unlockValue()) {
    // The lock takes the tap: the button says no, and nothing loads.
    shake_.start(buttonOf(n), game().time());
    refusal->play();
    return;
  }
  missionno = n;
  char scene[8];
  std::snprintf(scene, sizeof scene, "%02d", n);
  loadScene(scene);
}
