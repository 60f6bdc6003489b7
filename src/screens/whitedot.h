#pragma once
// The page dot under the mission map: it opens the map on the page of the furthest
// unlocked mission and then follows the panel, wherever the player drags it.
#include "platform/platform.h"

class whitedot : public engine::ScriptOf<whitedot> {
 public:
  static constexpr const char* kTypeName = "whitedot";
  static void declare(engine::ScriptDecl<whitedot>& d);

  engine::EntityRef myobject;  // the scrolling panel that holds the pages
  float scrollPosX = 0;

  void start() override;
  void update() override;
};
