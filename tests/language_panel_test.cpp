// The menu's language panel: each button switches and stores its language, closes the
// panel and makes its own button the one that pulses; the title picture and the dialog's
// labels follow; the back key leaves the exit dialog shut while the panel is open; a stored
// code that is none of the fifteen changes nothing.
#include "language_fixture.h"
#include "menu/GameName.h"
#include "menu/LanguageController.h"
#include "menu/MenuScript.h"

namespace {

// Plays the menu scene by pressing entities by name and letting time run, and compares what
// results with a table of fifteen languages. The usual path is to open the menu with a stored
// code, open the panel, press a button, then read the preference, the localisation service and the
// entities. Flags, texts and pictures are read straight after a press, while positions wait a few
// tenths of a second because the panel travels between two places. The flag in LanguageController
// is static, so it belongs to no single scene and is checked on opening as well as on closing.
const engine::Vec3 kShown{0, 0, 0}, kHidden{0, 2, 0};

struct Row {
  const char* button;  // entity, named after its operation
  const char* code;
  const char* title;   // the title picture in that language
};

// The button names must match the scene's entities letter for letter, odd spellings included,
// since at and press look them up by these strings. The order here is also the order in which
// pulsing reports names.
const Row kRows[] = {
    {"english", "en", "menu/titles/en"},           {"chainasimplified", "zh-CHS", "menu/titles/zh-CHS"},
    {"chainaTraditional", "zh-CHT", "menu/titles/zh-CHT"}, {"france", "fr", "menu/titles/fr"},
    {"Germany", "de", "menu/titles/de"},           {"Hindi", "hi", "menu/titles/hi"},
    {"Itly", "it", "menu/titles/it"},              {"Japan", "ja", "menu/titles/ja"},
    {"Korian", "ko", "menu/titles/ko"},            {"poland", "pl", "menu/titles/pl"},
    {"purtagal", "pt", "menu/titles/pt"},          {"Russian", "ru", "menu/titles/ru"},
    {"Spain", "es", "menu/titles/es"},             {"thai", "th", "menu/titles/th"},
    {"viyatnam", "vi", "menu/titles/vi"},
};

class LanguagePanel : public LanguageTest {
 protected:
  bool overlayOn() { return at("Black")->sprite->enabled; }
  // Compares x and y within 3e-4, which forgives the last rounding of a movement, and leaves z
  // out.
  void expectAt(const std::string& name, engine::Vec3 want, const char* what) {
    engine::Vec3 got = at(name)->position();
    EXPECT_NEAR(got.x, want.x, 3e-4) << what;
    EXPECT_NEAR(got.y, want.y, 3e-4) << what;
  }
  // Leaves the panel open and at rest, ready for a press on a language. ASSERT needs a function
  // returning void, and a failure ends this helper but not the test that called it.
  void openPanel() {
    press("langChange");
    run().runSeconds(0.3);
    ASSERT_TRUE(LanguageController::_exitControl);
    ASSERT_TRUE(overlayOn());
    expectAt("LanguagePanel", kShown, "the panel after opening");
  }
  // The buttons whose pulse is on.
  std::vector<std::string> pulsing() {
    // Collecting names instead of counting lets one comparison with a single-name list prove both
    // that the chosen button pulses and that the other fourteen do not.
    std::vector<std::string> on;
    for (const Row& r : kRows)
      if (at(r.button)->scaleTween->enabled) on.push_back(r.button);
    return on;
  }
  std::string title() { return at("title")->sprite->sprite; }
};

TEST_F(LanguagePanel, EachButtonSwitchesStoresAndClosesAndThenPulsesWithTheTitleAndTextsInItsLanguage) {
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.button);
    // From a language that is none of the row's, so that every change shows.
    openMenuIn(std::string(r.code) == "ko" ? "vi" : "ko");
    openPanel();
    press(r.button);
    // The test runs no time between the press and the checks down to the dialog's labels, so
    // storing, switching, closing and relabelling must all be done when press returns.
    EXPECT_EQ(prefs().getString("Language"), r.code);
    EXPECT_EQ(run().engine().localisation().currentLanguage(), r.code);
    EXPECT_FALSE(LanguageController::_exitControl);
    EXPECT_FALSE(overlayOn());
    EXPECT_EQ(pulsing(), std::vector<std::string>{r.button}) << "exactly the chosen language pulses";
    EXPECT_EQ(title(), r.title);
    EXPECT_EQ(at("exitb")->label->text, shipped(r.code, "exit"));
    EXPECT_EQ(at("exit2")->label->text, shipped(r.code, "do you want to exit"));
    EXPECT_EQ(at("app")->label->text, shipped(r.code, "more app"));
    run().runSeconds(0.3);
    expectAt("LanguagePanel", kHidden, "the panel after a choice");
    // The enabled flag says that the tween is on; a scale above 1 says that it really moves the
    // button. The margin of 0.001 keeps rounding from passing for a pulse.
    EXPECT_GT(at(r.button)->localScale.x, 1.001f) << "its pulse plays";
  }
}

TEST_F(LanguagePanel, TheRussianTitleIsTheOneItsFieldNames) {
  openMenuIn("en");
  openPanel();
  press("Russian");
  // The expected picture comes from the script's own field here, not from kRows, so the field and
  // the picture shown cannot part ways unnoticed.
  EXPECT_EQ(title(), run().script<GameName>("title").rusn);
  EXPECT_EQ(pulsing(), std::vector<std::string>{"Russian"});
}

TEST_F(LanguagePanel, PickingHindiGivesTheDialogLabelsTheHindiFontInTheSameFrame) {
  openMenuIn("en");
  const MenuScript& menu = run().script<MenuScript>("menu");
  for (const char* label : {"exitb", "exit2", "app"}) EXPECT_EQ(at(label)->label->font, menu.otherFont) << label;
  openPanel();
  press("Hindi");
  const std::pair<const char*, const char*> labels[] = {{"exitb", "exit"}, {"exit2", "do you want to exit"}, {"app", "more app"}};
  for (const auto& [label, key] : labels) {
    // Font and text are checked with no frame run after the press, so they have to change
    // together.
    EXPECT_EQ(at(label)->label->font, menu.hindiFont) << label;
    EXPECT_EQ(at(label)->label->text, shipped("hi", key)) << label;
  }
  // Choosing closed the panel, so it has to be opened again. The way back matters too: leaving
  // Hindi must restore the other font.
  openPanel();
  press("english");
  for (const char* label : {"exitb", "exit2", "app"}) EXPECT_EQ(at(label)->label->font, menu.otherFont) << label;
}

TEST_F(LanguagePanel, TheBackKeyDoesNothingWhileThePanelIsOpenAndOpensTheExitDialogAfterClose) {
  openMenuIn("en");
  openPanel();
  run().back();
  run().frame();
  // The same 0.4 seconds are enough for the dialog to arrive later in this test, so finding it
  // hidden here means that it was not merely slow.
  run().runSeconds(0.4);
  expectAt("exitbox", kHidden, "the exit dialog with the panel open");
  expectAt("LanguagePanel", kShown, "the panel stays");
  EXPECT_FALSE(run().script<MenuScript>("menu")._exit);
  EXPECT_FALSE(run().engine().quitRequested());

  press("close");
  EXPECT_FALSE(LanguageController::_exitControl);
  EXPECT_FALSE(overlayOn());
  EXPECT_EQ(prefs().getString("Language"), "en") << "closing chooses nothing";
  run().runSeconds(0.3);
  expectAt("LanguagePanel", kHidden, "the panel after close");

  run().back();
  run().frame();
  run().runSeconds(0.4);
  expectAt("exitbox", kShown, "the exit dialog after close");
  // The exit dialog uses the same dark overlay as the panel, so it is on again after the close
  // turned it off.
  EXPECT_TRUE(overlayOn());
}

TEST_F(LanguagePanel, ATapOnThePanelBetweenItsButtonsReachesNothingBehindIt) {
  openMenuIn("en");
  openPanel();
  // The play button lies under the panel, between its rows of buttons.
  engine::EntityRef play = at("play");
  auto where = run().engine().tapPointOf(*play);
  ASSERT_TRUE(where);
  // Guards the test's own setup: if the point hit a language button, staying in the menu would say
  // nothing about the panel stopping taps.
  ASSERT_FALSE(run().engine().pickUiAt(engine::Engine::virtualToUi(*where)).entity->button) << "the tap point falls on a language button";
  run().tapVirtual(where->x, where->y);
  run().frame();
  run().frame();
  EXPECT_EQ(run().engine().activeSceneName(), "menu");
}

TEST_F(LanguagePanel, AStoredCodeOutsideTheFifteenChangesNeitherHighlightNorTitle) {
  // Read from the scene once, before the loop, so that the test needs no copy of the picture's
  // name.
  const std::string authoredTitle = [&] {
    open("menu");
    return at("title")->sprite->sprite;
  }();
  // The last code differs from a known one in case alone, so codes have to match exactly.
  for (const char* stored : {"", "xx", "EN"}) {
    SCOPED_TRACE(std::string("stored '") + stored + "'");
    openMenuIn(stored);
    run().runSeconds(0.2);
    EXPECT_TRUE(pulsing().empty());
    EXPECT_EQ(title(), authoredTitle);
  }
  // Switching to such a code later leaves what the last known one set.
  openMenuIn("ru");
  // The preference changes while the menu is open and without a button, so the panel's own
  // handling of a choice plays no part here.
  prefs().setString("Language", "xx");
  run().runSeconds(0.2);
  EXPECT_EQ(pulsing(), std::vector<std::string>{"Russian"});
  EXPECT_EQ(title(), "menu/titles/ru");
}

TEST_F(LanguagePanel, EachLanguageNameDrawsInItsOwnLanguageWhateverTheCurrentOne) {
  openMenuIn("en");
  openPanel();
  engine::RenderList list;
  run().engine().buildRenderList(list);
  // Finds a drawn text by its wording and gives the language it is drawn in. The first match
  // counts, so the names looked up must differ from each other.
  auto languageOf = [&](const std::string& text) {
    for (const auto& t : list.uiTexts)
      if (t.text == text) return t.language;
    // FAIL would not compile here, as it returns void from a lambda that gives a string.
    ADD_FAILURE() << "no text \"" << text << "\" drawn";
    return std::string();
  };
  for (const Row& r : kRows) EXPECT_EQ(languageOf(at(r.button)->label->text), r.code) << r.button;
  EXPECT_EQ(languageOf(at("close")->label->text), "en") << "a label that names no language draws in the current one";
}

}  // namespace
