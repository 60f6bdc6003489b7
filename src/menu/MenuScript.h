#pragma once
// The main menu: on the very first run takes the game's language from the device's, keeps
// the exit dialog's texts in the current language and font, opens and closes the exit
// dialog (also by the back key), and handles play, more games, rate, share and the privacy
// policy. Its resume hook may show the app-open advert.
#include <string>

#include "platform/platform.h"

class MenuScript : public engine::ScriptOf<MenuScript> {
 public:
  static constexpr const char* kTypeName = "MenuScript";
  static void declare(engine::ScriptDecl<MenuScript>& d);

  bool _exit = false;
  engine::EntityRef exit;
  std::string myscene;
  engine::Ref<engine::TextLabel> myPlay, exitb, exit2, app, LangText;
  // The engine's one localisation manager; it outlives every scene.
  engine::Localisation* langManager = nullptr;
  std::string defaultlang;
  std::string hindiFont, otherFont;

  void start() override;
  void update() override;
  void onAppPause(bool paused) override;

  void play();
  void Exit();
  void yes();
  void no();
  void like();
  void MoreApp();
  void rateittttttttt();
  void OnshareClick();
  void privacyPolicy();
  engine::Task TakeScreenshotAndShare();
  // Stores the language code of the device language `defaultlang`, if the game has it.
  void myDefault();

 private:
  void localiseTexts();
  void closeExitDialog();
  void openLink(const char* setting);
  // The one place the menu asks for the app-open advert to load.
};
