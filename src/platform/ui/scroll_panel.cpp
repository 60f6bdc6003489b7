#include "platform/ui/scroll_panel.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"

namespace engine {
namespace {

// How long before the release the finger's speed is measured; a finger that rested
// longer than this before lifting throws nothing.
constexpr double kSpeedWindow = 0.1;
// Faster than this (virtual pixels a second) a release throws the content on to the next
// page in that direction; slower, it rests on the nearest page.
constexpr float kFlickSpeed = 300;
// The glide to the page: a critically damped spring, so it starts at the finger's speed
// and arrives without bouncing (stiffness in radians a second).
constexpr float kSpring = 12;

float lowestX(const ScrollPanel& p) { return -static_cast<float>(std::max(0, p.pages - 1)) * p.pageWidth; }

}  // namespace

ClipRect windowOf(const Entity& panel) {
  const ScrollPanel& p = *panel.scrollPanel;
  Vec3 at = panel.position();
  Vec3 s = panel.worldScale();
  float cx = at.x + s.x * (p.center.x + p.clipOffset.x), cy = at.y + s.y * (p.center.y + p.clipOffset.y);
  float hw = std::abs(s.x * p.size.x) / 2, hh = std::abs(s.y * p.size.y) / 2;
  return {true, cx - hw, cy - hh, cx + hw, cy + hh};
}

ClipRect clipOf(const Entity& e) {
  for (Entity* a = e.parent().get(); a; a = a->parent().get())
    if (a->scrollPanel) return windowOf(*a);
  return {};
}

bool inside(const ClipRect& r, Vec2 ui) { return !r.on || (ui.x >= r.x0 && ui.x <= r.x1 && ui.y >= r.y0 && ui.y <= r.y1); }

void scrollTo(Entity& panel, float x) {
  panel.scrollPanel->clipOffset.x += panel.localPosition.x - x;
  panel.localPosition.x = x;
}

void grab(Entity& panel) {
  ScrollPanel& p = *panel.scrollPanel;
  p.held = true;
  p.settling = false;
  p.velocity = 0;
  p.grabX = panel.localPosition.x;
  p.trail.clear();
  Entity* parent = panel.parent().get();
  float uiPerLocal = parent ? parent->worldScale().x : 1;
  p.unitsPerPixel = uiPerLocal != 0 ? 1 / (360 * uiPerLocal) : 1;
}

void pull(Entity& panel, float pixels, double now) {
  ScrollPanel& p = *panel.scrollPanel;
  float x = p.grabX + pixels * p.unitsPerPixel;
  // Past either end the content follows at half the finger's travel, then springs back.
  float lo = lowestX(p);
  if (x > 0) x /= 2;
  if (x < lo) x = lo + (x - lo) / 2;
  scrollTo(panel, x);
  p.trail.push_back({now, x});
  std::erase_if(p.trail, [&](const ScrollPanel::Sample& s) { return s.time < now - 2 * kSpeedWindow; });
}

void letGo(Entity& panel, double now) {
  ScrollPanel& p = *panel.scrollPanel;
  p.held = false;
  p.velocity = 0;
  if (!p.trail.empty() && now - p.trail.back().time <= kSpeedWindow) {
    auto first = std::find_if(p.trail.begin(), p.trail.end(), [&](const ScrollPanel::Sample& s) { return s.time >= now - kSpeedWindow; });
    if (first != p.trail.end() && p.trail.back().time > first->time)
      p.velocity = static_cast<float>((p.trail.back().x - first->x) / (p.trail.back().time - first->time));
  }
  p.trail.clear();
  float x = panel.localPosition.x;
  float at = p.pageWidth > 0 ? -x / p.pageWidth : 0;  // pages from the first, fractional
  float page = std::round(at);
  if (p.velocity < -kFlickSpeed * p.unitsPerPixel) page = std::floor(at) + 1;  // thrown left: the next page
  if (p.velocity > kFlickSpeed * p.unitsPerPixel) page = std::ceil(at) - 1;    // thrown right: the one before
  page = std::clamp(page, 0.0f, static_cast<float>(std::max(0, p.pages - 1)));
  p.restX = -page * p.pageWidth;
  p.settling = true;
}

void advanceScrollPanels(Scene& scene, float dt) {
  const float decay = std::exp(-kSpring * dt);
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->scrollPanel || !e->scrollPanel->settling || !e->activeInHierarchy()) continue;
    ScrollPanel& p = *e->scrollPanel;
    // The spring's exact step, so the glide is the same at any frame count.
    float off = e->localPosition.x - p.restX, v = p.velocity;
    float k = v + kSpring * off;
    float nextOff = (off + k * dt) * decay;
    p.velocity = (v - kSpring * k * dt) * decay;
    if (std::abs(nextOff) < 0.5f * p.unitsPerPixel && std::abs(p.velocity) < 5 * p.unitsPerPixel) {
      nextOff = 0;
      p.velocity = 0;
      p.settling = false;
    }
    scrollTo(*e, p.restX + nextOff);
  }
}

}  // namespace engine
