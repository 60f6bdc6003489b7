#include "menu/test.h"

#include "platform/core/script_fields.h"

using namespace engine;

void test::declare(ScriptDecl<test>& d) {
  d.field("nm", &test::nm).field("hindiFont", &test::hindiFont).field("otherFont", &test::otherFont);
}

void test::start() {
  nm = labelOf(self());
  langManager = &localisation();
  nm->font = prefs().getString("Language") == "hi" ? hindiFont : otherFont;
  nm->text = langManager->text("ok");
}
