#pragma once
// Drives a light's colour and intensity with a wave of the game time, for lamps that
// flicker now and then.
#include "platform/platform.h"

class Flick : public engine::ScriptOf<Flick> {
 public:
  static constexpr const char* kTypeName = "Flick";
  static void declare(engine::ScriptDecl<Flick>& d);

  // Which colour channels the wave drives (enColorchannels).
  enum enColorchannels { all = 0, red = 1, blue = 2, green = 3 };
  // The wave's shape (enWaveFunctions).
  enum enWaveFunctions { sinus = 0, triangle = 1, square = 2, sawtooth = 3, inverted_saw = 4, noise = 5 };

  int colorChannel = all;
  int waveFunction = sinus;
  float offset = 0;
  float amplitude = 1;
  float phase = 0;
  float frequency = 0.5f;
  bool affectsIntensity = true;
  engine::Rgba originalColor;  // the light's colour when the component starts
  float originalIntensity = 0;

  void start() override;
  void update() override;
  // The wave's value now; `noise` draws fresh numbers at every call.
  float evalWave() const;
};
