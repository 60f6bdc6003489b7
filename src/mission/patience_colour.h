#pragma once
// The patience bar's colour: green while there is plenty, amber at half, red near the end,
// blended between so the bar warns before it is empty.
#include <algorithm>

#include "platform/backend/render_list.h"

inline engine::Rgba patienceColour(float patience) {
  const engine::Rgba green{0.20f, 0.76f, 0.40f, 1}, amber{1.0f, 0.68f, 0.12f, 1}, red{0.90f, 0.26f, 0.25f, 1};
  auto mix = [](engine::Rgba a, engine::Rgba b, float t) {
    return engine::Rgba{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1};
  };
  patience = std::clamp(patience, 0.0f, 1.0f);
  if (patience >= 0.7f) return green;
  if (patience >= 0.4f) return mix(amber, green, (patience - 0.4f) / 0.3f);
  if (patience >= 0.15f) return mix(red, amber, (patience - 0.15f) / 0.25f);
  return red;
}
