#include "mission/GamePlay.h"

#include <algorithm>

#include "mission/Move.h"
#include "mission/Waitchair.h"
#include "mission/clock_text.h"
#include "mission/mission_best.h"
#include "mission/mission_table.h"
#include "mission/patients.h"
#include "mission/mission_state.h"
#include "platform/core/script_fields.h"

using namespace engine;

void GamePlay::declare(ScriptDecl<GamePlay>& d) {
  d.field("patientInstatiate", &GamePlay::patientInstatiate)
      .field("GenerateTime", &GamePlay::GenerateTime)
      .field("timecal", &GamePlay::timecal)
      .field("RestTime", &GamePlay::RestTime)
      .field("maxTime", &GamePlay::maxTime)
      .field("targetScore", &GamePlay::targetScore)
      .field("Patientsno", &GamePlay::Patientsno)
      .field("patients", &GamePlay::patients)
      .field("patientClicked", &GamePlay::patientClicked)
      .field("levelTime", &GamePlay::levelTime)
      .field("timeshow", &GamePlay::timeshow)
      .field("totalpatients", &GamePlay::totalpatients)
      .field("currentvalue", &GamePlay::currentvalue)
      .field("target", &GamePlay::target)
      .field("complete", &GamePlay::complete)
      .field("fail", &GamePlay::fail)
      .field("black", &GamePlay::black)
      .field("myindexValue", &GamePlay::myindexValue)
      .field("starvalue", &GamePlay::starvalue)
      .field("countForpatients", &GamePlay::countForpatients)
      .field("max", &GamePlay::max)
      .field("ControlCheck", &GamePlay::ControlCheck)
      .field("test", &GamePlay::test)
      .field("newtest", &GamePlay::newtest)
      .step("pauseStop", &GamePlay::pauseStop)
      .step("targetShow", &GamePlay::targetShow)
      .step("StarSave", &GamePlay::StarSave)
      .step("LevelConditionCheck", &GamePlay::LevelConditionCheck);
}

GamePlay& GamePlay::instance() {
  GamePlay* g = find("Main Camera")->script<GamePlay>();
  if (!g) throwNoneHandle("GamePlay on \"Main Camera\"");
  return *g;
}

void GamePlay::awake() {
  // A mission scene's clock is its mission's level time (the star rule measures from it),
  // whatever mission number the run was given.
  if (const MissionRow* row = missionRow(missionOfScene(game().activeSceneName()))) levelTime = row->levelTime;
}

// Returns the first lack it meets, not a full list. It covers what start and spawnOnto later use
// unchecked, so a new find in start belongs here too.
std::string GamePlay::missingPart() {
  if (!self().camera) return "a camera on '" + entity()->name + "'";
  if (patientInstatiate.empty()) return "patient templates (patientInstatiate is empty)";
  for (const EntityRef& t : patientInstatiate)
    if (!t || !t->script<::patients>() || !t->script<Move>() || !t->sprite || !t->animator)
      return "a patient template with the patients and Move scripts, a sprite and an animator";
  if (EntityRef b = find("black"); !b || !b->sprite) return "a sprite named 'black'";
  for (const char* name : {"completebox", "failbox"})
    if (!find(name)) return std::string("an entity named '") + name + "'";
  for (const char* name : {"targetScore", "currentScore", "no", "timevalue"})
    if (EntityRef e = find(name); !e || !e->label) return std::string("a label named '") + name + "'";
  return "";
}

void GamePlay::start() {
  // A damaged scene leaves the mission still, with one line saying why, not a crash later on.
  if (std::string missing = missingPart(); !missing.empty()) {
    logInfo("GamePlay: the mission does not start: the scene lacks " + missing);
    enabled = false;
    return;
  }
  black = spriteOf(*find("black"));
  complete = find("completebox");
  fail = find("failbox");
  target = labelOf(*find("targetScore"));
  currentvalue = labelOf(*find("currentScore"));
  totalpatients = labelOf(*find("no"));
  self().camera->orthographicSize = 7.5f;
  GenerateTime = 2;
  countForpatients = 0;
  startSequence(PatientsGenerate());
  ControlCheck = false;
  if (missionState().number != 1) black->enabled = false;
  timecal = 0;
  RestTime = 0;
  maxTime = levelTime;
  timeshow = labelOf(*find("timevalue"));
  myindexValue = randomRange(0, static_cast<int>(patientInstatiate.size()));
  targetShow();
  max = Patientsno;
}

void GamePlay::update() {
  // The score label is rewritten only when it changes: same text, no work.
  std::string score = std::to_string(sickScore);
  if (currentvalue->text != score) currentvalue->text = score;
  if (game().backDown()) loadScene("missionScene 1");
  if (missionState().paused) return;
  if (levelTime >= 0) {
    timecal += deltaTime();
    levelTime -= deltaTime();
    std::string clock = clockText(levelTime);
    if (timeshow->text != clock) timeshow->text = clock;
  }
  if ((levelTime <= 0 || Patientsno == 0) && !ControlCheck) {
    ControlCheck = true;
    logDebug("mission end test fired");
    LevelConditionCheck();
  }
}

Task GamePlay::PatientsGenerate() {
  for (;;) {
    co_await wait(GenerateTime);
    if (countForpatients >= max || missionState().paused) continue;
    for (size_t i = 0; i < chairlist.size(); ++i) {
      Waitchair* chair = chairlist[i]->script<Waitchair>();
      if (chair && chair->_waitchairFree) {
        spawnOnto(i);
        break;
      }
    }
  }
}

void GamePlay::spawnOnto(size_t i) {
  // The modulo makes the running index cycle through the templates: with 3 of them and a start at
  // 2, the picks are 2, 0, 1, 2.
  EntityRef tmpl = patientInstatiate[static_cast<size_t>(myindexValue) % patientInstatiate.size()];
  EntityRef copy = instantiate(tmpl, {-10, -4, 0});
  copy->tag = "sick";
  ++myindexValue;
  ++countForpatients;
  copy->script<::patients>()->Chairno = static_cast<int>(i);
  patientlist.push_back(copy);
  copy->script<Move>()->endPosition = chairlist[i]->position();
  // Marked as taken at once, not on arrival: the walk lasts many frames, and a later round could
  // otherwise send a second patient to the same chair.
  chairlist[i]->script<Waitchair>()->_waitchairFree = false;
}

void GamePlay::LevelConditionCheck() {
  if (missionState().paused) return;
  if (missionState().number == 1 || !missionRow(missionState().number)) return;
  if (sickScore < targetScore) {
    startSequence(levelfail());
    return;
  }
  Prefs::Batch oneWrite(prefs());  // the unlock and the best result are saved together
  startSequence(levelComplete());
  StarSave();
  saveMissionBest(missionState().number, starvalue, sickScore);
}

void GamePlay::targetShow() {
  const MissionRow* row = missionRow(missionState().number);
  if (!row) return;
  targetScore = row->targetScore;
  target->text = std::to_string(targetScore);
  Patientsno = row->patients;
  totalpatients->text = std::to_string(Patientsno);
  // The guided first day neither takes nor spends the extra time.
  if (forIncTime && missionState().number != 1) {
    // The extra-time offer promises the level time and its "+N"; the table's extra-time value
    // is used only where it gives at least that.
    levelTime = std::max(row->levelTimeWithExtra, row->levelTime + static_cast<float>(row->offeredSeconds));
    forIncTime = false;
  } else {
    levelTime = row->levelTime;
  }
}

// With a target of 300, a score of 400 earns three stars and 350 two. A RestTime above 10 lifts a
// smaller margin to two, never to three.
void GamePlay::StarSave() {
  RestTime = maxTime - timecal;
  int margin = sickScore - targetScore;
  if (margin >= 100)
    starvalue = 3;
  else if (margin >= 50 || RestTime > 10)
    starvalue = 2;
  else
    starvalue = 1;
}

Task GamePlay::levelComplete() {
  missionState().paused = true;
  black->enabled = true;
  int unlocked = prefs().getClampedInt("Unlockvalue");
  if (missionState().number >= unlocked) {
    prefs().raiseInt("Unlockvalue", unlocked + 1);
    logInfo("mission " + std::to_string(missionState().number) + " won: missions up to " + std::to_string(unlocked + 1) + " unlocked");
  }
  co_await wait(1);
  MoveArgs m;
  m.position = {0, -0.1f, 0};
  m.time = 0.4f;
  m.easetype = kEaseOutBack;
  moveToPosition(complete, m);
}

Task GamePlay::levelfail() {
  missionState().paused = true;
  black->enabled = true;
  co_await wait(1);
  MoveArgs m;
  m.position = {0, -0.1f, 0};
  m.time = 0.4f;
  m.easetype = kEaseOutBack;
  m.onComplete = "pauseStop";
  m.oncompleteTarget = entity();
  moveToPosition(fail, m);
}

void GamePlay::pauseStop() { missionState().paused = true; }
