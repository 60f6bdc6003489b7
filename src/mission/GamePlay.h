#pragma once
// The running mission: clock, score, spawning of patients onto free waiting chairs, the
// selected patient, the end test, the stars and the two end sequences.
#include <vector>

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

  // Class-wide: they live for the whole run, across scene loads.
  static inline int sickScore = 0;
  static inline std::vector<engine::EntityRef> chairlist, Bedlist, DaigoneChairlist, patientlist;
  static inline bool forIncTime = false;
  static void resetStatics();
  // The four lists hold the entities of one scene: they go with it.
  static void endOfScene();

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
