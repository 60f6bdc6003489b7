#pragma once
// The piece of equipment a mission introduces pulses in the cupboard from the start of that
// mission (both bandages in mission 35), so the player notices the new tool.
#include "platform/platform.h"

class zoomingComponenet : public engine::ScriptOf<zoomingComponenet> {
 public:
  static constexpr const char* kTypeName = "zoomingComponenet";
  static void declare(engine::ScriptDecl<zoomingComponenet>& d);

  engine::EntityRef thermameter, stethoscope, bp, injection, medicine, bandage1, bandage2;

  void start() override;
};
