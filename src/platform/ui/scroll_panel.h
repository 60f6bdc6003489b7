#pragma once
// A scrolling clip panel: its children (the content) slide sideways under a window that
// stays put on screen, follow a finger or the mouse, and come to rest on a page.
//
// The window sits at `center + clipOffset` in the panel's own units. Scrolling by d moves
// the panel's local x by -d and its clip offset by +d, so the window keeps its place while
// the content moves; a script may set both itself (an initial page) in the same way.
#include <vector>

#include "platform/backend/render_list.h"
#include "platform/core/math.h"

namespace engine {

class Entity;
class Scene;

struct ScrollPanel {
  // Authored.
  Vec2 size{1280, 720};  // the window, in the panel's own units
  Vec2 center;           // the window's centre before the offset
  Vec2 clipOffset;
  float pageWidth = 1280;  // page k rests at local x = -k * pageWidth: place the panel by its parent
  int pages = 1;

  // Run state.
  bool held = false;      // a finger has it
  bool settling = false;  // gliding to `restX` after a release
  float grabX = 0;        // local x when it was grabbed
  float unitsPerPixel = 1;  // local units per virtual pixel of pointer travel
  float velocity = 0;       // local units a second
  float restX = 0;
  struct Sample {
    double time;
    float x;
  };
  std::vector<Sample> trail;  // the last moves while held, for the speed at release
};

// The panel's window in UI units.
ClipRect windowOf(const Entity& panel);
// The window of the nearest panel above `e` (not `e` itself): where `e` may be seen and hit.
ClipRect clipOf(const Entity& e);
bool inside(const ClipRect& r, Vec2 ui);

// Scrolls the content to local x (the window stays put).
void scrollTo(Entity& panel, float x);
// A finger takes the panel (stopping any glide), pulls it `pixels` (virtual pixels along
// x since it was taken), lets go.
void grab(Entity& panel);
void pull(Entity& panel, float pixels, double now);
void letGo(Entity& panel, double now);
// Glides released panels toward their page; run once a frame.
void advanceScrollPanels(Scene& scene, float dt);

}  // namespace engine
