#pragma once
// "+N" rising from a patient who leaves and scores, so the player sees what earned the
// points. Copied from the template "#score popup"; it rises, fades and removes itself.
#include "platform/platform.h"

class ScorePopup : public engine::ScriptOf<ScorePopup> {
 public:
  static constexpr const char* kTypeName = "ScorePopup";
  static void declare(engine::ScriptDecl<ScorePopup>& d);

  float seconds = 1.2f;  // from appearing to gone
  float rise = 1.2f;     // world units it climbs meanwhile

  void start() override;
  void update() override;

  // Shows "+points" over `where`; nothing in a scene without the template.
  static void show(engine::Vec3 where, int points);

 private:
  engine::Vec3 from_;
  float age_ = 0;
};
