/*
 * Starts a sequence that waits, then loads the menu.
 */
#include "screens/SplashScreen.h"

using namespace engine;

void SplashScreen::start() { startSequence(openMenu()); }

Task SplashScreen::openMenu() {
  co_await wait(kSeconds);
  loadScene("menu");
}
