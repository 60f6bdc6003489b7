// The menu scene's buttons as the data lays them out: each one the player needs is there,
// is named after the operation it calls, and is at least a fingertip wide and tall.
#include <set>

#include "menu_fixture.h"

namespace {

class MenuLayout : public MenuTest {};

TEST_F(MenuLayout, EveryButtonIsNamedAfterItsOperationAndBigEnoughToTap) {
  open("menu");
  std::set<std::string> buttons;
  for (const auto& e : eng().scene().entities()) {
    if (!e || !e->alive() || !e->button) continue;
    SCOPED_TRACE(e->name);
    buttons.insert(e->name);
    for (const auto& b : e->button->onClick) EXPECT_EQ(b.step, e->name);
    ASSERT_TRUE(e->collider) << "a button with nothing to tap";
    engine::Vec3 s = e->worldScale();
    // 0.2 UI units: 72 of the picture's 720 virtual pixels.
    EXPECT_GE(e->collider->size.x * s.x, 0.2f - 1e-5f);
    EXPECT_GE(e->collider->size.y * s.y, 0.2f - 1e-5f);
  }
  for (const char* name : {"play", "Exit", "yes", "no", "like", "MoreApp", "rateittttttttt", "OnshareClick", "privacyPolicy",
                           "Setting", "music", "sound", "langChange"})
    EXPECT_TRUE(buttons.count(name)) << "no button '" << name << "'";
}

}  // namespace
