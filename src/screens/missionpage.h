#pragma once
// The mission map: six pages of ten mission buttons under this component's entity, each
// button's first child its lock. It opens the unlocked missions, shows each open one's best
// stars and the stars won of all there are, and starts the one pressed; a locked one shakes
// and gives the soft refusal sound.
#include <cstdint>
#include <string>

#include "mission/mission_state.h"
#include "platform/platform.h"
#include "screens/refusal_shake.h"

class missionpage : public engine::ScriptOf<missionpage> {
 public:
  static constexpr const char* kTypeName = "missionpage";
  static void declare(engine::ScriptDecl<missionpage>& d);

  engine::Ref<engine::TextLabel> level;
  engine::Localisation* langManager = nullptr;
  engine::Ref<engine::TextLabel> starsWon;  // on the title plate: "won/all there are"
  engine::EntityRef starRow;                // template: three stars, hung under an open button
  std::string starOn, starOff;              // the row's sprites for a star won and one not
  engine::Ref<engine::AudioSource> refusal;

  // The current mission number, kept with the mission's state so that the floors below read it.
  static inline int32_t& missionno = missionState().number;

  // "Unlockvalue" as the map reads it: a value that a hand-edited file spoiled (below 0, or
  // meaning no whole number) counts as never set, so the map repairs it instead of locking all.
  static int unlockValue();

  void awake() override;
  void start() override;
  void update() override { shake_.update(engine::game().time()); }
  void UnlockMission();
  // The sixty button operations `mission1` ... `mission60`.
  template <int N>
  void mission() {
    startMission(N);
  }

 private:
  void startMission(int n);
  void showStars();
  engine::EntityRef buttonOf(int mission);
  RefusalShake shake_;
};
