#include "platform/ui/pointer_gestures.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/ui/scroll_panel.h"

namespace engine {

EntityRef PointerGestures::panelAt(Scene& scene, Vec2 ui) const {
  EntityRef hit = pickUi_(ui), found;
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->scrollPanel || !e->activeInHierarchy() || !inside(windowOf(*e), ui)) continue;
    if (!hit) found = e->ref();  // the last in scene order is drawn on top
    for (Entity* a = hit.get(); a; a = a->parent().get())
      if (a == e) return e->ref();
  }
  // A collider that is no panel's content (a button over the panel) takes the press itself.
  return hit ? EntityRef{} : found;
}

void PointerGestures::feed(const PointerEvent& ev, Scene& scene, double now, long long frame, std::vector<PointerTap>& taps) {
  const Vec2 at{ev.vx, ev.vy};
  auto it = std::find_if(live_.begin(), live_.end(), [&](const Gesture& g) { return g.id == ev.id; });
  if (ev.phase == PointerEvent::Phase::Press) {
    if (it != live_.end()) {  // its release never came: let go of what it held
      if (Entity* held = it->panel.get(); held && (it->dragging || it->stopper)) letGo(*held, now);
      live_.erase(it);
    }
    EntityRef panel = panelAt(scene, Engine::virtualToUi(at));
    if (!panel) {
      taps.push_back({ev.vx, ev.vy});
      return;
    }
    ScrollPanel& p = *panel->scrollPanel;
    if (p.held) return;  // another finger has it
    Gesture g{ev.id, at, frame, panel};
    if (p.settling) {
      grab(*panel);
      g.stopper = true;
    }
    live_.push_back(g);
    return;
  }
  if (it == live_.end()) return;
  Gesture& g = *it;
  Entity* panel = g.panel.get();
  if (!panel) {  // its scene is gone
    live_.erase(it);
    return;
  }
  const float dx = at.x - g.start.x, dy = at.y - g.start.y;
  if (!g.dragging && dx * dx + dy * dy > kSlop * kSlop) {
    if (panel->scrollPanel->held && !g.stopper) {  // another finger took it meanwhile
      live_.erase(it);
      return;
    }
    if (!g.stopper) grab(*panel);
    g.dragging = true;
  }
  if (g.dragging) pull(*panel, dx, now);
  if (ev.phase != PointerEvent::Phase::Release) return;
  if (g.dragging || g.stopper) {
    letGo(*panel, now);
    if (g.dragging) ended_ = Stroke{g.start, at, g.pressFrame};
  } else {
    taps.push_back({g.start.x, g.start.y});
  }
  live_.erase(it);
}

}  // namespace engine
