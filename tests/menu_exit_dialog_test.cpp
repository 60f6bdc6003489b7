// The menu's exit dialog: opened by its button or the back key (not while the language
// panel is open), and what each of its three buttons does.
#include "menu/LanguageController.h"
#include "menu/MenuScript.h"
#include "menu_fixture.h"

namespace {

// The tests drive the dialog by taps or the back key, let 0.4 s pass for its slide, and compare
// its position with these two places. The overlay is checked separately, since it goes in the
// frame of the press while the dialog is still moving. Static state such as
// LanguageController::_exitControl decides whether the back key has any effect.
const engine::Vec3 kShown{0, 0, 0}, kHidden{0, 2, 0};

class ExitDialog : public MenuTest {
 protected:
  void openDialog() {
    press("Exit");
    run().runSeconds(0.4);
    ASSERT_TRUE(overlayOn());
    expectAt(positionOf("exitbox"), kShown, "the dialog after opening");
  }
};

TEST_F(ExitDialog, EachButtonClosesTheDialogAndDoesItsOwnThing) {
  struct Case {
    const char* button;
    // Yes asks the engine to quit, no loads the menu scene again, and like only closes the dialog.
    bool quits, reloads;
  } cases[] = {{"yes", true, false}, {"no", false, true}, {"like", false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open("menu");
    openDialog();
    // A mark that only this load of the menu carries.
    at("title")->tag = "before";
    press(c.button);
    // Checked before the slide has run, so the overlay must go with the press itself.
    EXPECT_FALSE(overlayOn()) << "the overlay stays on";
    EXPECT_EQ(eng().quitRequested(), c.quits);
    run().runSeconds(0.4);
    EXPECT_EQ(eng().activeSceneName(), "menu");
    // A reload builds the title anew from the scene data and loses the mark. The scene name cannot
    // show this, as it is menu either way.
    EXPECT_EQ(at("title")->tag != "before", c.reloads) << "reloaded or not";
    expectAt(positionOf("exitbox"), kHidden, "the dialog afterwards");
    EXPECT_FALSE(overlayOn());
    EXPECT_FALSE(run().script<MenuScript>("menu")._exit);
  }
}

TEST_F(ExitDialog, TheMenuButtonsUnderItsOverlayTakeNoTaps) {
  open("menu");
  openDialog();
  // All three presses meet the same open dialog, so one that got through would also upset the
  // checks of the presses after it.
  for (const char* button : {"play", "rateittttttttt", "langChange"}) {
    SCOPED_TRACE(button);
    press(button);
    run().runSeconds(0.4);
    EXPECT_EQ(eng().activeSceneName(), "menu");
    EXPECT_TRUE(overlayOn());
    expectAt(positionOf("exitbox"), kShown, "the dialog");
  }
  expectAt(positionOf("LanguagePanel"), kHidden, "the language panel");
}

TEST_F(ExitDialog, TheBackKeyOpensItUnlessTheLanguagePanelIsOpen) {
  for (bool panelOpen : {false, true}) {
    SCOPED_TRACE(panelOpen ? "language panel open" : "language panel closed");
    open("menu");
    // Sets the flag directly instead of opening the panel, which tests the back key's condition by
    // itself.
    LanguageController::_exitControl = panelOpen;
    run().back();
    run().frame();
    run().runSeconds(0.4);
    EXPECT_EQ(overlayOn(), !panelOpen);
    expectAt(positionOf("exitbox"), panelOpen ? kHidden : kShown, "the dialog");
    EXPECT_FALSE(eng().quitRequested()) << "the back key alone never ends the program";
  }
}

TEST_F(ExitDialog, ItsTextsAreInTheStoredLanguage) {
  open("menu");
  run().frame();
  EXPECT_EQ(at("exitb")->label->text, "Exit");
  EXPECT_EQ(at("exit2")->label->text, "Do you want to leave the game?");
  EXPECT_EQ(at("app")->label->text, "More games");
  for (const char* label : {"exitb", "exit2", "app"}) EXPECT_EQ(at(label)->label->font, "default") << label;
}

}  // namespace
