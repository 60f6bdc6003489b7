#pragma once
// A piece of equipment in the cupboard breathes while a patient's bubble asks for it, so the
// player sees what to fetch. Looks only.
#include "mission/breathing.h"
#include "platform/platform.h"

class NeedHint : public engine::ScriptOf<NeedHint> {
 public:
  static constexpr const char* kTypeName = "NeedHint";
  static void declare(engine::ScriptDecl<NeedHint>& d);

  float amount = 0.12f;  // the scale's swing

  void start() override { breathing_.rest = self().localScale; }
  void update() override;
  // Whether a shown need icon of some patient carries this item's tag.
  bool asked() const;

 private:
  Breathing breathing_;
};
