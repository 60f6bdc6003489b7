#include "menu/LanguageController.h"

#include "platform/core/script_fields.h"

#include <string>

using namespace engine;

namespace {

constexpr Vec3 kPanelShown{0, 0, 0};
constexpr Vec3 kPanelHidden{0, 2, 0};
constexpr float kPanelSeconds = 0.2f;

// Ties a stored code to the member that refers to its button, so one loop can serve every
// language.
struct LanguageButton {
  const char* code;
  EntityRef LanguageController::*button;
};

// A language missing here could still be chosen, but update() would return early and the previous
// button would go on pulsing.
constexpr LanguageButton kButtons[] = {
    {"en", &LanguageController::eng},       {"zh-CHS", &LanguageController::chinas}, {"zh-CHT", &LanguageController::chinat},
    {"fr", &LanguageController::fran},      {"de", &LanguageController::german},     {"hi", &LanguageController::hindi},
    {"it", &LanguageController::itly},      {"ja", &LanguageController::japan},      {"ko", &LanguageController::koria},
    {"pl", &LanguageController::polandL},   {"pt", &LanguageController::prtgl},      {"ru", &LanguageController::russia},
    {"es", &LanguageController::spainO},    {"th", &LanguageController::thaiO},      {"vi", &LanguageController::viyat},
};

}  // namespace

// Steps are run by these names, so a string must keep its spelling even if the method behind it is
// renamed.
void LanguageController::declare(ScriptDecl<LanguageController>& d) {
  d.field("black", &LanguageController::black)
      .field("chinat", &LanguageController::chinat)
      .field("chinas", &LanguageController::chinas)
      .field("eng", &LanguageController::eng)
      .field("fran", &LanguageController::fran)
      .field("german", &LanguageController::german)
      .field("hindi", &LanguageController::hindi)
      .field("itly", &LanguageController::itly)
      .field("japan", &LanguageController::japan)
      .field("koria", &LanguageController::koria)
      .field("polandL", &LanguageController::polandL)
      .field("prtgl", &LanguageController::prtgl)
      .field("spainO", &LanguageController::spainO)
      .field("thaiO", &LanguageController::thaiO)
      .field("viyat", &LanguageController::viyat)
      .field("russia", &LanguageController::russia)
      .step("langChange", &LanguageController::langChange)
      .step("close", &LanguageController::close)
      .step("english", &LanguageController::english)
      .step("chainasimplified", &LanguageController::chainasimplified)
      .step("chainaTraditional", &LanguageController::chainaTraditional)
      .step("france", &LanguageController::france)
      .step("Germany", &LanguageController::Germany)
      .step("Hindi", &LanguageController::Hindi)
      .step("Itly", &LanguageController::Itly)
      .step("Japan", &LanguageController::Japan)
      .step("Korian", &LanguageController::Korian)
      .step("poland", &LanguageController::poland)
      .step("purtagal", &LanguageController::purtagal)
      .step("Russian", &LanguageController::Russian)
      .step("Spain", &LanguageController::Spain)
      .step("thai", &LanguageController::thai)
      .step("viyatnam", &LanguageController::viyatnam);
}

// The flag is static and outlives the component. Without this reset, leaving the scene with the
// panel open would keep the back key blocked on the next visit. choose() relies on langManager, so
// it must not run before this.
void LanguageController::start() {
  langManager = &localisation();
  _exitControl = false;
}

// Exactly the current language's button pulses; a stored code that is none of these
// leaves the buttons as they are.
void LanguageController::update() {
  const std::string current = prefs().getString("Language");
  const LanguageButton* chosen = nullptr;
  for (const LanguageButton& b : kButtons)
    if (current == b.code) chosen = &b;
  if (!chosen) return;
  // Writes every button's tween, on for the chosen one and off for the others, so all fifteen
  // references must be filled in the scene. The address comparison works because chosen points
  // into this same table.
  for (const LanguageButton& b : kButtons) (this->*b.button)->scaleTween->enabled = &b == chosen;
}

// Slides the panel between its two places, 2 units apart in y; the ease runs slightly past the
// target before settling.
void LanguageController::movePanel(Vec3 to) {
  MoveArgs m;
  m.position = to;
  m.time = kPanelSeconds;
  m.easetype = kEaseOutBack;
  moveToPosition(entity(), m);
}

void LanguageController::langChange() {
  _exitControl = true;
  black->enabled = true;
  movePanel(kPanelShown);
}

void LanguageController::close() {
  _exitControl = false;
  black->enabled = false;
  movePanel(kPanelHidden);
}

// Choosing a language also closes the panel.
void LanguageController::choose(const char* code) {
  // Both writes are needed: the manager serves the texts, while the fonts, the title picture and
  // the pulsing button read the preference, and MenuScript's start() restores the language from
  // it.
  langManager->setCurrentLanguage(code);
  prefs().setString("Language", code);
  black->enabled = false;
  _exitControl = false;
  movePanel(kPanelHidden);
}

// The codes passed from here on must match those in kButtons and in GameName's table exactly,
// including case.
void LanguageController::english() { choose("en"); }
void LanguageController::chainasimplified() { choose("zh-CHS"); }
void LanguageController::chainaTraditional() { choose("zh-CHT"); }
void LanguageController::france() { choose("fr"); }
void LanguageController::Germany() { choose("de"); }
void LanguageController::Hindi() { choose("hi"); }
void LanguageController::Itly() { choose("it"); }
void LanguageController::Japan() {
  logDebug("language: Japanese chosen");
  choose("ja");
}
void LanguageController::Korian() {
  logDebug("language: Korean chosen");
  choose("ko");
}
void LanguageController::poland() { choose("pl"); }
void LanguageController::purtagal() {
  logDebug("language: Portuguese chosen");
  choose("pt");
}
void LanguageController::Russian() { choose("ru"); }
void LanguageController::Spain() { choose("es"); }
void LanguageController::thai() { choose("th"); }
void LanguageController::viyatnam() {
  logDebug("language: Vietnamese chosen");
  choose("vi");
}
