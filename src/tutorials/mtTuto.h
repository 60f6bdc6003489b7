#pragma once
// Mission 1's guided first day: a message box with an OK button shows one line at a time,
// a hand points where to tap, and the dialogue advances by OK presses and by what the
// player does (a patient tapped, chair 1 taking it, the thermometer tapped, a treatment at
// chair 1), up to the final panel whose continue opens the map.
#include <string>
#include <string_view>

#include "platform/platform.h"

class mtTuto : public engine::ScriptOf<mtTuto> {
 public:
  static constexpr const char* kTypeName = "mtTuto";
  static void declare(engine::ScriptDecl<mtTuto>& d);

  engine::EntityRef msgbox, msgbox2, myhand, daignoseChair;
  engine::Ref<engine::TextLabel> lebel1, oktext, continueText;
  engine::Ref<engine::SpriteRenderer> black;
  std::string hindiFont, otherFont;
  int ClickCount = 0;
  bool countControl = false;
  bool stepControl = false;
  bool updatecontrole = false;
  bool tap = false;

  void start() override;
  void update() override;

  void ok();
  engine::Task TapLearn();

 private:
  void captions();
  // Shows the line of `key`, one of kTextKeys, in the box slid to `where`.
  void say(std::string_view key, engine::Vec3 where);
  void slide(engine::EntityRef what, engine::Vec3 to, engine::Vec3& lastTarget);
  engine::Vec3 boxTarget_{1e9f, 0, 0}, panelTarget_{1e9f, 0, 0};
};
