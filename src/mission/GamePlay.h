#pragma once
// The running mission: clock, score, spawning of patients onto free waiting chairs, the
// selected patient, the end test, the stars and the two end sequences.
#include <vector>

#include "mission/mission_state.h"
#include "platform/platform.h"

class GamePlay : public engine::ScriptOf<GamePlay> {
 public:
  static constexpr const char* kTypeName = "GamePlay";
  static void declare(engine::ScriptDecl<GamePlay>& d);

  std::vector<engine::EntityRef> patientInstatiate;
  float GenerateTime = 0;
  float timecal = 0;
  float RestTime = 0;
  float maxTime = 0;
  int targetScore = 0;
  int Patientsno = 0;
  engine::EntityRef patients;
  engine::EntityRef patientClicked;
  float levelTime = 0;
  engine::Ref<engine::TextLabel> timeshow, totalpatients, currentvalue, target;
  engine::EntityRef complete, fail;
  engine::Ref<engine::SpriteRenderer> black;
  int myindexValue = 0;
  int starvalue = 0;
  int countForpatients = 0;
  int max = 0;
  bool ControlCheck = false;
  engine::Ref<engine::TextLabel> test, newtest;

  // The mission's score and the scene's stations and patients, kept with its state.
  static inline int& sickScore = missionState().play.score;
  static inline std::vector<engine::EntityRef>& chairlist = missionState().play.waitingChairs;
  static inline std::vector<engine::EntityRef>& Bedlist = missionState().play.beds;
  static inline std::vector<engine::EntityRef>& DaigoneChairlist = missionState().play.diagnosticChairs;
  static inline std::vector<engine::EntityRef>& patientlist = missionState().play.patients;
  // Set before a reload that grants the extra time; the next mission's start spends it.
  static inline bool& forIncTime = missionState().extraTime;

  void awake() override;
  void start() override;
  void update() override;

  engine::Task PatientsGenerate();
  void LevelConditionCheck();
  void targetShow();
  void StarSave();
  engine::Task levelComplete();
  engine::Task levelfail();
  void pauseStop();

  // The controller on "Main Camera".
  static GamePlay& instance();

 private:
  void spawnOnto(size_t chairIndex);
  // What the mission needs from its scene and lacks (empty: nothing), for a damaged scene.
  std::string missingPart();
};
