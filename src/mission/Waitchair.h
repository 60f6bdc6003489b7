#pragma once
// A waiting chair: free until the spawner assigns it a patient, free again when a
// diagnostic chair takes that patient.
#include "platform/platform.h"

class Waitchair : public engine::ScriptOf<Waitchair> {
 public:
  static constexpr const char* kTypeName = "Waitchair";
  static void declare(engine::ScriptDecl<Waitchair>& d);

  bool _waitchairFree = false;

  void start() override;
};
