// Every label of every screen, in each of the fifteen languages, laid out with the real fonts:
// none is wider than the button, pill, card or panel it is drawn on, and every character has a
// glyph in the font its script uses (no empty boxes).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "app/session.h"
#include "menu/text_keys.h"
#include "screens/offscreen_backend.h"
#include "tutorials/room_hints.h"

namespace {

struct Screen {
  const char* what;
  const char* scene;
  int mission;
  double seconds;
  const char* inputFile = "";  // under tests/data/input
  bool advertCard = false;     // the desktop advert card opened over it at the end
  bool rewardedCard = false;   // ... as a rewarded advert's
  void (*show)(Session&) = nullptr;  // brings up what the screen is about, a frame before the end
  bool adverts = false;              // the desktop stand-in fills requests
  bool autoplay = false;             // the built-in player plays the mission meanwhile
};

// The labels that only some moment of play brings up.
void showExaminationRoomHint(Session&) { ExaminationRoomtutorials::ExControl1 = true; }
void showLaboratoryHint(Session&) { LabTurorials::LabControl1 = true; }
void showTheatreHint(Session&) { OTtutorials::OTControl1 = true; }
// The video offer taken, and its card tapped away at once.
void showVideoNote(Session& s) {
  s.tap("WatchVedio");
  s.frame();
  s.engine().advertCard().close();
  s.frame();
  EXPECT_TRUE(s.entity("video note")->label->enabled) << "the note shows";
}

// A device whose shares all go to the clipboard, as the desktop's do: the menu then shows
// its toast.
class ClipboardDevice : public engine::Device {
 public:
  void openLink(const std::string&) override {}
  void share(const engine::ShareRequest&, engine::ShareDone done) override { done({"Copied", "Clipboard", true}); }
};

class LabelFit : public OffscreenBackend {
 protected:
  // The sprite the text is drawn on: the top-most one under it whose rectangle holds its anchor.
  const engine::DrawSprite* carrier(const std::vector<engine::DrawSprite>& sprites, const engine::DrawText& t, float& halfWidth) {
    const engine::DrawSprite* best = nullptr;
    for (const auto& s : sprites) {
      if (s.layer > t.layer || s.sprite == "ui/black") continue;
      float w = 0, h = 0;
      if (!backend_->spriteSize(s.sprite, w, h)) continue;
      const float hw = w * 48 * std::abs(s.scaleX) / 360 / 2, hh = h * 48 * std::abs(s.scaleY) / 360 / 2;
      if (std::abs(t.x - s.x) > hw || std::abs(t.y - s.y) > hh || (best && s.layer < best->layer)) continue;
      best = &s;
      halfWidth = hw;
    }
    return best;
  }
  void checkScreen(const Screen& c, const std::string& language) {
    sdltest::TempDir prefs;
    std::ofstream(prefs.file("prefs.json")) << "{\"Language\": \"" << language << "\", \"deflang\": 1, \"Unlockvalue\": 61}";
    SessionOptions o;
    o.scene = c.scene;
    o.mission = c.mission;
    o.prefsDir = prefs.path();
    o.advertsFill = c.adverts;
    ClipboardDevice device;
    o.device = &device;
    Session s(o);
    ASSERT_TRUE(s.ok()) << s.error();
    if (*c.inputFile) {
      std::string error;
      auto input = readInputScript(std::string(HOSPITAL_TEST_DATA_DIR) + "/input/" + c.inputFile, error);
      ASSERT_TRUE(input) << error;
      s.schedule(*input);
    }
    if (c.autoplay) s.autoplay();
    s.runSeconds(c.seconds);
    if (c.show) {
      c.show(s);
      s.frame();
    }

    if (c.advertCard) {
      ASSERT_TRUE(c.rewardedCard ? s.engine().advertCard().openRewarded({}) : s.engine().advertCard().open({}));
    }
    engine::RenderList list;
    s.engine().buildRenderList(list);
    checkTexts(c, language, list.uiTexts, list.uiSprites);
    checkTexts(c, language, list.overlayTexts, list.overlaySprites);
  }
  void checkTexts(const Screen& c, const std::string& language, const std::vector<engine::DrawText>& texts,
                  const std::vector<engine::DrawSprite>& sprites) {
    for (const auto& t : texts) {
      if (std::abs(t.x) > 16.0f / 9 || std::abs(t.y) > 1) continue;  // parked off the picture
      const std::u32string missing = backend_->missingGlyphs(t.text, t.language);
      EXPECT_TRUE(missing.empty()) << c.what << " in " << language << ": \"" << t.text << "\" has " << missing.size() << " characters no font draws";
      float halfWidth = 0;
      const engine::DrawSprite* under = carrier(sprites, t, halfWidth);
      if (!under) continue;  // a free-standing label: nothing to overflow
      const float w = backend_->textWidth(t) / 360;
      float left = t.x - w / 2, right = t.x + w / 2;
      if (t.align == engine::TextAlign::Left) left = t.x, right = t.x + w;
      if (t.align == engine::TextAlign::Right) left = t.x - w, right = t.x;
      const float slack = 2.0f / 360;
      EXPECT_TRUE(left >= under->x - halfWidth - slack && right <= under->x + halfWidth + slack)
          << c.what << " in " << language << ": \"" << t.text << "\" (" << w * 360 << " px) overflows " << under->sprite << " ("
          << halfWidth * 720 << " px)";
    }
  }
};

TEST_F(LabelFit, EveryLabelFitsItsBoxInEveryLanguage) {
  const Screen screens[] = {
      {"the menu", "menu", 0, 0.5},
      {"the exit dialog", "menu", 0, 1, "exit_dialog.txt"},
      {"the language panel", "menu", 0, 1, "language_panel.txt"},
      {"the mission map", "missionScene 1", 0, 0.5},
      {"a mission under way", "05", 5, 0.5},
      {"the pause panel", "05", 5, 1.5, "pause.txt"},
      {"the failure panel", "02", 2, 83},
      {"the success panel, a new best", "04", 4, 68, "", false, false, nullptr, false, true},
      {"the goal banner", "05", 5, 1},
      {"the goal banner naming the examination room", "04", 4, 1},
      {"the goal banner naming the laboratory", "07", 7, 1},
      {"the goal banner naming the operation theatre", "09", 9, 1},
      {"the goal banner naming the beds", "11", 11, 1},
      {"the first day's first line", "", 0, 12.9, "first_day.txt"},
      {"the first day's last line", "", 0, 27.9, "first_day.txt"},
      {"the first day's final panel", "", 0, 30.6, "first_day.txt"},
      {"the share toast", "menu", 0, 1.2, "share.txt"},
      {"the advert card", "missionScene 1", 0, 0.5, "", true},
      {"the rewarded advert card", "missionScene 1", 0, 0.5, "", true, true},
      {"the examination room's hint", "05", 5, 0.5, "", false, false, showExaminationRoomHint},
      {"the laboratory's hint", "05", 5, 0.5, "", false, false, showLaboratoryHint},
      {"the theatre's hint", "05", 5, 0.5, "", false, false, showTheatreHint},
      {"the failure panel's note of a video closed early", "02", 2, 83, "", false, false, showVideoNote, true},
  };
  for (std::string_view code : kLanguageCodes)
    for (const Screen& c : screens) checkScreen(c, std::string(code));
}

}  // namespace
