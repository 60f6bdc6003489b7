// A label's font and size in the current language: Hindi's own font at 40 (100 on the
// mission map), kept at that size after leaving Hindi until the scene loads again; and the
// panel's OK caption, localised and in its font when the menu starts.
#include "language_fixture.h"
#include "menu/FontChangeScript.h"
#include "menu/test.h"

namespace {

class LabelFonts : public LanguageTest {};

TEST_F(LabelFonts, HindiHasItsOwnFontAndSizeWhichStayAfterLeavingItUntilTheSceneLoadsAgain) {
  struct Case {
    const char* scene;
    const char* label;
    const char* dataDir;
    int hindiSize;
  } cases[] = {
      {"menu", "exit2", HOSPITAL_DATA_DIR, 40},
      {"missionScene 1", "caption", kLanguageFixtures, 100},
      {"elsewhere", "caption", kLanguageFixtures, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    open(c.scene, "", c.dataDir);
    prefs().setInt("deflang", 1);
    prefs().setString("Language", "en");
    run().frame();
    engine::TextLabel& label = *at(c.label)->label;
    const FontChangeScript& fonts = run().script<FontChangeScript>(c.label);
    const int authored = label.fontSize;
    ASSERT_NE(authored, c.hindiSize) << "the case would show nothing";
    EXPECT_EQ(label.font, fonts.otherFont);

    prefs().setString("Language", "hi");
    run().frame();
    EXPECT_EQ(label.font, fonts.hindiFont);
    EXPECT_EQ(label.fontSize, c.hindiSize);

    prefs().setString("Language", "de");
    run().frame();
    EXPECT_EQ(label.font, fonts.otherFont);
    EXPECT_EQ(label.fontSize, c.hindiSize) << "leaving Hindi keeps its size";

    run().engine().loadScene(c.scene);
    run().frame();
    EXPECT_EQ(at(c.label)->label->fontSize, authored) << "a fresh load has the authored size";
  }
}

TEST_F(LabelFonts, ThePanelsOkCaptionIsLocalisedInItsFontWhenTheMenuStarts) {
  for (const char* code : {"en", "hi", "th"}) {
    SCOPED_TRACE(code);
    openMenuIn(code);
    const test& caption = run().script<test>("close");
    EXPECT_EQ(at("close")->label->text, shipped(code, "ok"));
    EXPECT_EQ(at("close")->label->font, std::string(code) == "hi" ? caption.hindiFont : caption.otherFont);
  }
}

}  // namespace
