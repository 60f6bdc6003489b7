// Presses, moves and releases through the letterbox, the picture's layout on wide and
// narrow screens and in a phone's safe area, and the keys and window events the game
// listens to.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <string>

#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/letterbox.h"
#include "test_support.h"

namespace {

using engine::sdl::fitPicture;
using engine::sdl::SafeInsets;
using engine::sdl::targetToVirtual;

TEST(Letterbox, MapsTapsToVirtualPixelsAndDropsTapsInTheBars) {
  struct Case {
    float winW, winH, tx, ty;
    bool hit;
    float vx, vy;
  };
  const Case cases[] = {
      {1280, 720, 0, 0, true, 0, 0},
      {1280, 720, 1279.5f, 719.5f, true, 1279.5f, 719.5f},
      {1920, 1080, 960, 540, true, 640, 360},
      {1920, 1080, 0, 1079, true, 0, 719.33f},
      {640, 360, 320, 90, true, 640, 180},
      // Square window: a 1000 x 563 picture with bars of 218 px above and 219 below.
      {1000, 1000, 500, 500, true, 640, 360.6f},
      {1000, 1000, 500, 100, false, 0, 0},
      {1000, 1000, 500, 217, false, 0, 0},
      {1000, 1000, 500, 900, false, 0, 0},
      // Wider than 21:9: a 1680 px picture with bars of 440 px left and right; the UI's
      // 1280 px in its middle, 200 px strips of world beside them.
      {2560, 720, 1280, 360, true, 640, 360},
      {2560, 720, 640, 0, true, 0, 0},
      {2560, 720, 100, 360, false, 0, 0},
      {2560, 720, 439, 360, false, 0, 0},
      {2560, 720, 440, 360, true, -200, 360},
      {2560, 720, 1920, 360, true, 1280, 360},
      {2560, 720, 2119, 360, true, 1479, 360},
      {2560, 720, 2120, 360, false, 0, 0},
      // A 20:9 phone held sideways: no bars; the strips beside the UI run past 0 and 1280.
      {2400, 1080, 1200, 540, true, 640, 360},
      {2400, 1080, 200, 540, true, -26.67f, 360},
      {2400, 1080, 0, 0, true, -160, 0},
      {2400, 1080, 2150, 1000, true, 1273.33f, 666.67f},
      {2400, 1080, 2170, 1000, true, 1286.67f, 666.67f},
      {2400, 1080, 2399, 1079, true, 1439.33f, 719.33f},
      // A minimised window has no picture at all.
      {0, 0, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.winW << "x" << c.winH << " tap " << c.tx << "," << c.ty);
    float vx = -1, vy = -1;
    const bool hit = targetToVirtual(fitPicture(c.winW, c.winH), c.tx, c.ty, vx, vy);
    ASSERT_EQ(hit, c.hit);
    if (c.hit) {
      EXPECT_NEAR(vx, c.vx, 0.5f);
      EXPECT_NEAR(vy, c.vy, 0.5f);
    }
  }
}

// The picture takes the target's width from 16:9 to 21:9; the UI's 16:9 box is the largest
// inside the safe area (and on the picture), centred in it.
TEST(PictureLayout, WidensTheWorldToTheScreenAndKeepsTheUiInsideTheSafeArea) {
  struct Box {
    float x, y, w, h;
  };
  struct Case {
    const char* name;
    float w, h;
    SafeInsets safe;
    Box picture, ui;
  };
  const Case cases[] = {
      {"16:9", 1920, 1080, {}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
      {"20:9", 2400, 1080, {}, {0, 0, 2400, 1080}, {240, 0, 1920, 1080}},
      {"21:9", 2520, 1080, {}, {0, 0, 2520, 1080}, {300, 0, 1920, 1080}},
      {"24:9: bars beyond 21:9", 2880, 1080, {}, {180, 0, 2520, 1080}, {480, 0, 1920, 1080}},
      {"4:3: bars above and below", 1440, 1080, {}, {0, 135, 1440, 810}, {0, 135, 1440, 810}},
      {"16:9, notch and corners at both sides", 1920, 1080, {88, 0, 88, 0}, {0, 0, 1920, 1080}, {88, 49, 1744, 981}},
      {"20:9, a notch at the left only", 2400, 1080, {132, 0, 0, 0}, {0, 0, 2400, 1080}, {306, 0, 1920, 1080}},
      {"20:9, wide insets and a home bar", 2400, 1080, {300, 0, 300, 60}, {0, 0, 2400, 1080}, {300, 3, 1800, 1013}},
      {"21:9, insets the UI's box clears anyway", 2520, 1080, {120, 0, 120, 0}, {0, 0, 2520, 1080}, {300, 0, 1920, 1080}},
      {"24:9, an inset inside the bar counts from the picture", 2880, 1080, {200, 0, 0, 0}, {180, 0, 2520, 1080}, {490, 0, 1920, 1080}},
      {"4:3, an inset within the bars changes nothing", 1440, 1080, {0, 100, 0, 100}, {0, 135, 1440, 810}, {0, 135, 1440, 810}},
      {"insets that leave nothing clear are not believed", 1920, 1080, {1000, 0, 1000, 0}, {0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::sdl::PictureLayout got = fitPicture(c.w, c.h, c.safe);
    const Box gotPicture{got.picture.x, got.picture.y, got.picture.w, got.picture.h};
    const Box gotUi{got.ui.x, got.ui.y, got.ui.w, got.ui.h};
    for (auto [want, have, which] : {std::tuple{c.picture, gotPicture, "picture"}, std::tuple{c.ui, gotUi, "ui"}}) {
      EXPECT_EQ(have.x, want.x) << which;
      EXPECT_EQ(have.y, want.y) << which;
      EXPECT_EQ(have.w, want.w) << which;
      EXPECT_EQ(have.h, want.h) << which;
    }
    EXPECT_FLOAT_EQ(got.picture.h / engine::sdl::kVirtualHeight, got.picture.scale) << "the picture is 720 virtual lines tall";
  }
}

class BackendInput : public testing::Test {
 public:
  void SetUp() override {
    sdltest::useDummyDrivers();
    engine::sdl::WindowOptions options;
    options.offscreen = true;
    options.width = 2560;  // bars of 440 px left and right
    options.height = 720;
    std::string error;
    backend_ = engine::sdl::Backend::create(options, error);
    ASSERT_TRUE(backend_) << error;
    backend_->pollEvents(batch_);  // whatever the window said on opening
  }

  // SDL_PushEvent returns 1 only when the event was queued; 0 means a filter dropped it, so that
  // fails too. A failed ASSERT leaves this helper but does not stop the test that called it.
  void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
  // The defaults describe a left press from an ordinary mouse; passing SDL_TOUCH_MOUSEID as which
  // marks a click that SDL made from a finger.
  void click(int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0, Uint32 type = SDL_MOUSEBUTTONDOWN) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    push(e);
  }
  // The buttons argument is a mask of those held during the move, such as SDL_BUTTON_LMASK, and 0
  // means hovering.
  void mouseMove(int x, int y, Uint32 buttons) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    push(e);
  }
  // SDL gives finger positions as fractions of the window, so x 0.5 is pixel 1280 here and y 0.25
  // is pixel 180.
  void finger(float x, float y, SDL_TouchID touch = 1, Uint32 type = SDL_FINGERDOWN, SDL_FingerID id = 0) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    push(e);
  }
  // A nonzero repeat marks the events a held key keeps sending after its first press.
  void key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    push(e);
  }
  // Carries the id of the backend's own window, as a real window event would.
  void window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    e.window.windowID = SDL_GetWindowID(backend_->window());
    push(e);
  }
  void app(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    push(e);
  }

  std::unique_ptr<engine::sdl::Backend> backend_;
  // Reused for every poll of a test, so anything left over from an earlier poll would show up in
  // the checks.
  engine::InputBatch batch_;
};

TEST_F(BackendInput, ClicksAndFingersBecomePressesOnceEach) {
  click(1280, 360);                       // centre of the picture
  click(100, 360);                        // left bar
  click(1280, 360, SDL_BUTTON_RIGHT);     // not a tap
  click(1280, 360, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // SDL's echo of a finger
  finger(0.9f, 0.25f);                    // x 2304 is in the right bar
  finger(0.5f, 0.25f);
  finger(0.5f, 0.5f, SDL_MOUSE_TOUCHID);  // SDL's echo of a click
  backend_->pollEvents(batch_);
  ASSERT_EQ(batch_.pointer.size(), 2u);
  EXPECT_EQ(batch_.pointer[0].phase, engine::PointerEvent::Phase::Press);
  EXPECT_EQ(batch_.pointer[0].id, engine::PointerEvent::kMouse);
  EXPECT_NEAR(batch_.pointer[0].vx, 640, 0.5f);
  EXPECT_NEAR(batch_.pointer[0].vy, 360, 0.5f);
  EXPECT_EQ(batch_.pointer[1].phase, engine::PointerEvent::Phase::Press);
  EXPECT_NE(batch_.pointer[1].id, engine::PointerEvent::kMouse);
  EXPECT_NEAR(batch_.pointer[1].vx, 640, 0.5f);
  EXPECT_NEAR(batch_.pointer[1].vy, 180, 0.5f);
  EXPECT_TRUE(batch_.taps.empty()) << "the engine, not the window, tells a tap from a drag";

  backend_->pollEvents(batch_);
  EXPECT_TRUE(batch_.pointer.empty()) << "a batch holds only what happened since the last poll";
}

TEST_F(BackendInput, ASecondFingerIsIgnoredWhileTheFirstIsDown) {
  using Phase = engine::PointerEvent::Phase;
  finger(0.5f, 0.5f, 1, SDL_FINGERDOWN, 1);
  finger(0.3f, 0.5f, 1, SDL_FINGERDOWN, 2);   // a second finger lands: ignored
  finger(0.35f, 0.5f, 1, SDL_FINGERMOTION, 2);
  finger(0.35f, 0.5f, 1, SDL_FINGERUP, 2);
  finger(0.5f, 0.5f, 1, SDL_FINGERUP, 1);
  finger(0.3f, 0.5f, 1, SDL_FINGERDOWN, 2);   // once the first is up, any finger plays
  backend_->pollEvents(batch_);
  ASSERT_EQ(batch_.pointer.size(), 3u);
  EXPECT_EQ(batch_.pointer[0].phase, Phase::Press);
  EXPECT_NEAR(batch_.pointer[0].vx, 640, 0.5f);
  EXPECT_EQ(batch_.pointer[1].phase, Phase::Release);
  EXPECT_EQ(batch_.pointer[1].id, batch_.pointer[0].id);
  EXPECT_EQ(batch_.pointer[2].phase, Phase::Press);
  EXPECT_NE(batch_.pointer[2].id, batch_.pointer[0].id);
}

TEST_F(BackendInput, AHeldPointerReportsItsMovesAndReleaseInOrderAndRunsOnAlongTheEdge) {
  using Phase = engine::PointerEvent::Phase;
  mouseMove(1200, 300, 0);                // hovering: nothing
  click(1280, 360);                       // press at the picture's centre
  mouseMove(1380, 360, SDL_BUTTON_LMASK);
  mouseMove(2500, 700, SDL_BUTTON_LMASK); // into the right bar: along the edge
  click(2500, 700, SDL_BUTTON_LEFT, 0, SDL_MOUSEBUTTONUP);
  finger(0.5f, 0.5f, 1, SDL_FINGERDOWN, 7);
  finger(0.55f, 0.5f, 1, SDL_FINGERMOTION, 7);
  finger(0.55f, 0.5f, 1, SDL_FINGERUP, 7);
  backend_->pollEvents(batch_);
  struct Want {
    Phase phase;
    bool mouse;
    float vx, vy;
  } want[] = {
      {Phase::Press, true, 640, 360},    {Phase::Move, true, 740, 360},     {Phase::Move, true, 1480, 700},
      {Phase::Release, true, 1480, 700}, {Phase::Press, false, 640, 360},   {Phase::Move, false, 768, 360},
      {Phase::Release, false, 768, 360},
  };
  ASSERT_EQ(batch_.pointer.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(i);
    const auto& got = batch_.pointer[i];
    EXPECT_EQ(got.phase, want[i].phase);
    EXPECT_EQ(got.id == engine::PointerEvent::kMouse, want[i].mouse);
    EXPECT_NEAR(got.vx, want[i].vx, 0.5f);
    EXPECT_NEAR(got.vy, want[i].vy, 0.5f);
  }
  EXPECT_EQ(batch_.pointer[4].id, batch_.pointer[6].id) << "one finger keeps one id from press to release";
}

// The world is drawn centred on the picture whatever the safe area does to the UI's box;
// a tap must reach the world point drawn under it, through the grid the engine is told.
TEST_F(BackendInput, TapsReachTheWorldPointDrawnUnderThemWhenTheSafeAreaMovesTheUi) {
  constexpr float kHalfHeight = 7.5f, kPxPerUnit = 720 / (2 * kHalfHeight);  // the picture is 1680 x 720
  struct Case {
    const char* name;
    SafeInsets safe;
  };
  const Case cases[] = {
      {"no insets", {}},
      {"a notch at the left: the UI moves right", {600, 0, 0, 0}},
      {"insets all round: the UI shrinks too", {700, 40, 500, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend_->setSafeInsets(c.safe);
    const engine::WorldOnGrid grid = backend_->worldOnGrid();
    for (auto [worldX, worldY] : {std::pair{0.0f, 0.0f}, std::pair{-16.0f, 6.0f}, std::pair{15.0f, -7.0f}}) {
      // Where the picture draws that point: 440 px of bar, then the picture's centre.
      const float px = 440 + 840 + worldX * kPxPerUnit, py = 360 - worldY * kPxPerUnit;
      click(static_cast<int>(px), static_cast<int>(py));
      backend_->pollEvents(batch_);
      ASSERT_EQ(batch_.pointer.size(), 1u);
      const float vx = batch_.pointer[0].vx, vy = batch_.pointer[0].vy;
      EXPECT_NEAR((vx - grid.centreX) / grid.halfHeight * kHalfHeight, worldX, 0.05f);
      EXPECT_NEAR((grid.centreY - vy) / grid.halfHeight * kHalfHeight, worldY, 0.05f);
    }
    // The picture's edges, where taps stop, as the grid gives them to the engine.
    click(440, 0);
    backend_->pollEvents(batch_);
    ASSERT_EQ(batch_.pointer.size(), 1u);
    EXPECT_NEAR(batch_.pointer[0].vx, grid.centreX - grid.halfWidth, 0.5f);
    EXPECT_NEAR(batch_.pointer[0].vy, grid.centreY - grid.halfHeight, 0.5f);
  }
  backend_->setSafeInsets({});
  EXPECT_EQ(backend_->worldOnGrid(), (engine::WorldOnGrid{640, 360, 360, 840})) << "without insets the world's grid is the UI's, on a picture 1680 wide";
}

// The steps run in order on one backend and depend on each other: the pause from the fourth step
// must still hold in the fifth and is ended by the sixth. Adding or moving a step can change what
// later ones should expect.
TEST_F(BackendInput, KeysWindowAndAppEventsGiveOneNoticePerTransition) {
  struct Step {
    const char* name;
    // A plain function pointer, so the lambdas cannot capture and get the fixture as their
    // argument.
    void (*events)(BackendInput&);
    bool back, paused, resumed, quit;
  };
  const Step steps[] = {
      {"escape", [](BackendInput& t) { t.key(SDLK_ESCAPE); }, true, false, false, false},
      {"Android back", [](BackendInput& t) { t.key(SDLK_AC_BACK); }, true, false, false, false},
      {"held escape repeats are not new presses",
       [](BackendInput& t) { t.key(SDLK_ESCAPE, KMOD_NONE, 1); }, false, false, false, false},
      {"focus lost then minimised: one pause",
       [](BackendInput& t) {
         t.window(SDL_WINDOWEVENT_FOCUS_LOST);
         t.window(SDL_WINDOWEVENT_MINIMIZED);
       },
       false, true, false, false},
      {"still paused: no second notice",
       [](BackendInput& t) { t.app(SDL_APP_WILLENTERBACKGROUND); }, false, false, false, false},
      {"restored and focused: one resume",
       [](BackendInput& t) {
         t.window(SDL_WINDOWEVENT_RESTORED);
         t.window(SDL_WINDOWEVENT_FOCUS_GAINED);
       },
       false, false, true, false},
      {"phone to background and back within one frame",
       [](BackendInput& t) {
         // Both events fall in one poll, so the batch has to carry the pause and the resume
         // together, not cancel them out.
         t.app(SDL_APP_WILLENTERBACKGROUND);
         t.app(SDL_APP_DIDENTERFOREGROUND);
       },
       false, true, true, false},
      {"window closed", [](BackendInput& t) { t.window(SDL_WINDOWEVENT_CLOSE); }, false, false,
       false, true},
      {"quit", [](BackendInput& t) { t.app(SDL_QUIT); }, false, false, false, true},
      {"nothing happened", [](BackendInput&) {}, false, false, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.name);
    // One poll per step gives each step its own batch; the last step, with no events, shows that
    // the earlier quit does not linger.
    s.events(*this);
    backend_->pollEvents(batch_);
    EXPECT_EQ(batch_.back, s.back);
    EXPECT_EQ(batch_.appPaused, s.paused);
    EXPECT_EQ(batch_.appResumed, s.resumed);
    EXPECT_EQ(batch_.quit, s.quit);
  }
}

// Each key is polled before the state is read, because the toggle happens while events are
// handled. F11 switches on and Alt+Enter off, so both directions are covered.
TEST_F(BackendInput, F11AndAltEnterToggleFullscreen) {
  ASSERT_FALSE(backend_->fullscreen());
  key(SDLK_F11);
  backend_->pollEvents(batch_);
  EXPECT_TRUE(backend_->fullscreen());
  key(SDLK_RETURN, KMOD_LALT);
  backend_->pollEvents(batch_);
  EXPECT_FALSE(backend_->fullscreen());
  key(SDLK_RETURN);  // Enter alone is not a toggle
  backend_->pollEvents(batch_);
  EXPECT_FALSE(backend_->fullscreen());
  // Looks at the last batch, so it speaks for Enter alone: that key must not count as back either.
  EXPECT_FALSE(batch_.back);
}

}  // namespace
