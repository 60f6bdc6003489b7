#pragma once
// A waiting chair: free until the spawner assigns it a patient, free again when a
// diagnostic chair takes that patient.
#include "platform/platform.h"
#include "platform/core/script_fields.h"

class Waitchair : public engine::ScriptOf<Waitchair> {
 public:
  static constexpr const char* kTypeName = "Waitchair";
  static void declare(engine::ScriptDecl<Waitchair>& d) { d.field("_waitchairFree", &Waitchair::_waitchairFree); }

  bool _waitchairFree = false;

  void start() override;
};
