#pragma once
// A label's font in the current language: Hindi has a font of its own, drawn larger (40,
// or 100 on the mission map); every other language has the other font. Leaving Hindi keeps
// the Hindi size until the scene loads again.
#include <string>

#include "platform/platform.h"

class FontChangeScript : public engine::ScriptOf<FontChangeScript> {
 public:
  static constexpr const char* kTypeName = "FontChangeScript";
  static void declare(engine::ScriptDecl<FontChangeScript>& d);

  std::string hindiFont, otherFont;
  // The engine's one localisation manager; it outlives every scene.
  engine::Localisation* lm = nullptr;

  void update() override;
};
