#include "menu/FontChangeScript.h"

#include "platform/core/script_fields.h"

using namespace engine;

namespace {

constexpr int kHindiSize = 40;
constexpr int kHindiSizeOnMap = 100;

}  // namespace

void FontChangeScript::declare(ScriptDecl<FontChangeScript>& d) {
  d.field("hindiFont", &FontChangeScript::hindiFont).field("otherFont", &FontChangeScript::otherFont);
}

void FontChangeScript::update() {
  lm = &localisation();
  Ref<TextLabel> label = labelOf(self());
  if (prefs().getString("Language") != "hi") {
    label->font = otherFont;
    return;
  }
  label->font = hindiFont;
  label->fontSize = game().activeSceneName() == "missionScene 1" ? kHindiSizeOnMap : kHindiSize;
}
