#include "menu/setting.h"

#include "platform/core/script_fields.h"

using namespace engine;

namespace {

void slide(EntityRef who, Vec3 to, int ease) {
  MoveArgs m;
  m.position = to;
  m.time = 0.1f;
  m.easetype = ease;
  moveToPosition(who, m);
}

// The scene must hold an entity named "Black" with a sprite, because the result of find is used
// directly.
void showOverlay(bool on) { spriteOf(*find("Black"))->enabled = on; }

}  // namespace

void setting::declare(ScriptDecl<setting>& d) {
  d.field("count", &setting::count)
      .field("music", &setting::music)
      .field("sound", &setting::sound)
      .field("moreApp", &setting::moreApp)
      .field("myscene", &setting::myscene)
      .field("_exit", &setting::_exit)
      .field("_setting", &setting::_setting)
      .step("Setting", &setting::Setting);
}

void setting::start() {
  myscene = game().activeSceneName();
  showOverlay(false);
}

// Odd presses open, even ones close. A press while a slide runs starts the other one
// beside it; the later moves win.
void setting::Setting() {
  int before = count++;
  if (before % 2 == 1) {
    startSequence(offAll());
  } else {
    showOverlay(true);
    startSequence(showAll());
  }
}

Task setting::showAll() {
  co_await wait(0.5);
  slide(music, {1.34f, -0.6f, 0}, kEaseOutBack);
  colliderOf(*music)->enabled = true;
  co_await wait(0.6);
  slide(sound, {1.34f, -0.4f, 0}, kEaseOutBack);
  colliderOf(*sound)->enabled = true;
  co_await wait(0.7);
}

// Music leaves after 0.4 s and sound 0.45 s later, at 0.85 s; the overlay stays until both slides
// have been started.
Task setting::offAll() {
  co_await wait(0.4);
  slide(music, {1.33f, -1.2f, 0}, kEaseDefault);
  colliderOf(*music)->enabled = false;
  co_await wait(0.45);
  slide(sound, {1.33f, -1.2f, 0}, kEaseDefault);
  colliderOf(*sound)->enabled = false;
  showOverlay(false);
}
