#pragma once
// The success panel: its stars come on one by one once the mission is won, a new best score
// is marked, and its buttons replay the mission, open the map or go to the menu.
#include <string>

#include "platform/platform.h"

class complete : public engine::ScriptOf<complete> {
 public:
  static constexpr const char* kTypeName = "complete";
  static void declare(engine::ScriptDecl<complete>& d);

  std::string currentScene;  // the name of the mission scene that was running at start
  engine::Ref<engine::TextLabel> mynew;
  engine::EntityRef star1, star2, star3;
  engine::Ref<engine::TextLabel> newBest;  // shown once the win beats the best saved before it

  void start() override;
  void update() override;

  void starShow();
  engine::Task mystar1();
  engine::Task mystar2();
  engine::Task mystar3();

  void replay();
  void next();
  void Home();

 private:
  // The best score as saved when the mission started: the win saves its own at once.
  int bestBefore_ = 0;
  // Pops the star and lights it, once: a star that is on already stays as it is.
  static void switchOn(engine::EntityRef star);
};
