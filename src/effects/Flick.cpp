#include "effects/Flick.h"

#include "platform/core/script_fields.h"

#include <cmath>
#include <numbers>

using namespace engine;

void Flick::declare(ScriptDecl<Flick>& d) {
  d.field("colorChannel", &Flick::colorChannel)
      .field("waveFunction", &Flick::waveFunction)
      .field("offset", &Flick::offset)
      .field("amplitude", &Flick::amplitude)
      .field("phase", &Flick::phase)
      .field("frequency", &Flick::frequency)
      .field("affectsIntensity", &Flick::affectsIntensity)
      .field("originalColor", &Flick::originalColor)
      .field("originalIntensity", &Flick::originalIntensity);
}

void Flick::start() {
  originalColor = self().light->color;
  originalIntensity = self().light->intensity;
}

float Flick::evalWave() const {
  // Stays 1 for an unknown wave function, which leaves the constant amplitude + offset.
  float base = 1;
  if (waveFunction >= sinus && waveFunction <= noise) {
    double x = (game().time() + phase) * frequency;
    // Keeps only the position within the cycle, from 0 up to 1: time 3, phase 0 and frequency 0.5
    // give 1.5, so x is 0.5, where the triangle peaks at 1.
    x -= std::floor(x);
    switch (waveFunction) {
      case sinus: base = static_cast<float>(std::sin(2 * std::numbers::pi * x)); break;
      case triangle: base = static_cast<float>(x < 0.5 ? 4 * x - 1 : 3 - 4 * x); break;
      case square: base = x < 0.5 ? 1.0f : -1.0f; break;
      case sawtooth: base = static_cast<float>(x); break;
      case inverted_saw: base = static_cast<float>(1 - x); break;
      case noise:
        // Between the rare draws base stays 1, so the lamp holds steady.
        if (randomRange(0, 1000) >= 951) base = 1 - 2 * randomValue();
        break;
    }
  }
  return base * amplitude + offset;
}

void Flick::update() {
  Light& l = *self().light;
  if (affectsIntensity) l.intensity = originalIntensity * evalWave();
  // A second call, so with noise the colour may flicker apart from the intensity.
  const float w = evalWave();
  switch (colorChannel) {
    case all: l.color = {originalColor.r * w, originalColor.g * w, originalColor.b * w, originalColor.a * w}; break;
    case red: l.color.r = originalColor.r * w; break;
    case green: l.color.g = originalColor.g * w; break;
    default: l.color.b = originalColor.b * w; break;  // blue, and any other value
  }
}
