#pragma once
// The piece of equipment a mission introduces pulses in the cupboard from the start of that
// mission (both bandages in mission 35), so the player notices the new tool.
#include "platform/platform.h"
#include "platform/core/script_fields.h"

class zoomingComponenet : public engine::ScriptOf<zoomingComponenet> {
 public:
  static constexpr const char* kTypeName = "zoomingComponenet";
  static void declare(engine::ScriptDecl<zoomingComponenet>& d) {
    d.field("thermameter", &zoomingComponenet::thermameter)
        .field("stethoscope", &zoomingComponenet::stethoscope)
        .field("bp", &zoomingComponenet::bp)
        .field("injection", &zoomingComponenet::injection)
        .field("medicine", &zoomingComponenet::medicine)
        .field("bandage1", &zoomingComponenet::bandage1)
        .field("bandage2", &zoomingComponenet::bandage2);
  }

  engine::EntityRef thermameter, stethoscope, bp, injection, medicine, bandage1, bandage2;

  void start() override;
};
