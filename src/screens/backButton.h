#pragma once
// Back navigation for any scene that carries it: a back button to the mission map, a menu
// button, and the device's back key to the menu.
#include "platform/platform.h"

class backButton : public engine::ScriptOf<backButton> {
 public:
  static constexpr const char* kTypeName = "backButton";
  static void declare(engine::ScriptDecl<backButton>& d) {
    d.step("back", &backButton::back).step("backToMenu", &backButton::backToMenu);
  }

  void update() override {
    if (engine::game().backDown()) backToMenu();
  }

  void back() { engine::loadScene("missionScene 1"); }
  void backToMenu() { engine::loadScene("menu"); }
};
