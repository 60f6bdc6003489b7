#pragma once
// The clock's last ten seconds: its digits turn red and swell once a second, so the end
// of a mission never comes as a surprise. Looks only: it reads the controller's clock.
#include "platform/platform.h"

class ClockWarning : public engine::ScriptOf<ClockWarning> {
 public:
  static constexpr const char* kTypeName = "ClockWarning";
  static void declare(engine::ScriptDecl<ClockWarning>& d);

  engine::EntityRef clock;    // the clock label's entity
  float seconds = 10;         // the warning starts with this much time left
  engine::Vec3 warning{0.85f, 0.13f, 0.13f};  // the digits' colour meanwhile

  void start() override;
  void update() override;

 private:
  engine::Rgba authored_;
  engine::Vec3 rest_{1, 1, 1};
};
