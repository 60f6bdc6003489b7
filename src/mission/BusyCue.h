#pragma once
// The answer to a tap the nurse cannot take now because she is walking or treating: what
// was tapped dims for a moment and a small busy mark pops over her head. The tap is still not
// queued. Looks only: it moves no collider and nothing a rule reads. One mark per scene
// ("busy mark"), which follows her while it shows.
#include "platform/platform.h"

class BusyCue : public engine::ScriptOf<BusyCue> {
 public:
  static constexpr const char* kTypeName = "BusyCue";
  static void declare(engine::ScriptDecl<BusyCue>& d);

  float seconds = 0.6f;  // how long the mark stands and the tapped thing stays dim
  float lift = 1.9f;     // how far above the nurse's centre
  float dim = 0.55f;     // the tapped thing's brightness meanwhile

  void start() override;
  void update() override;

  // Dims `tapped` and shows the mark over the nurse; nothing in a scene without the mark.
  static void at(engine::EntityRef tapped);

 private:
  void show(engine::EntityRef tapped);
  void undim();
  // Over her head once everything of the frame has moved, her walk too.
  engine::Task keepOverHer();
  void follow();
  engine::EntityRef nurse_, dimmed_;
  engine::Rgba dimmedColour_;  // its own colour, given back when the moment is over
  double hideAt_ = -1;
};
