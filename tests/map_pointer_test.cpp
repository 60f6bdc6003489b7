// The engine's pointer: a press that travels is a drag of the scrolling panel under it and
// taps nothing; a short press and release is a tap; taps elsewhere come as they always did.
#include <gtest/gtest.h>

#include <sstream>

#include "app/input_script.h"
#include "map_pointer_support.h"
#include "support/game_test.h"

namespace {

using engine::Vec2;
using Phase = engine::PointerEvent::Phase;
using mapfix::pointerFrame;
using mapfix::spotOf;
using mapfix::stroke;

// Counts what reaches the buttons and the world object of a small fixture scene, so that tests can
// tell a tap from a drag. The tests send pointer events frame by frame, let the panel glide to
// rest, then read these counters together with the strip's position, its held and settling flags
// and its clip offset. Two instances are used: one counts button steps, the other taps on an
// object in the world. Starting the scene again brings fresh counters, which the tests that loop
// over cases rely on.
class PressCounter : public engine::ScriptOf<PressCounter> {
 public:
  static constexpr const char* kTypeName = "PressCounter";
  static void declare(engine::ScriptDecl<PressCounter>& d) {
    d.step("inner", &PressCounter::pressInner).step("far", &PressCounter::pressFar).step("outside", &PressCounter::pressOutside);
  }
  int inner = 0, far = 0, outside = 0, taps = 0;
  void pressInner() { ++inner; }
  void pressFar() { ++far; }
  void pressOutside() { ++outside; }
  void onTap() override { ++taps; }
};

class PointerInput : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // The script type has to be registered before the scene starts, because loading the scene
    // creates scripts by their type name.
    engine::ScriptRegistry::instance().add<PressCounter>();
    start("panel", 0, 1, mapfix::kFixtures);
  }
  PressCounter& counter() { return session().script<PressCounter>("counter"); }
  PressCounter& bench() { return session().script<PressCounter>("bench"); }
  engine::Entity& strip() { return *session().entity("strip"); }
  // The bench stands in the world and not in the UI, so its place is converted from world units to
  // virtual pixels.
  Vec2 benchSpot() { return session().engine().worldToVirtual({8, -5, 0}); }
};

TEST_F(PointerInput, EachGestureTapsWhatAFingerMeansAndNothingElse) {
  struct Spots {
    Vec2 inner, outside, bench;
  };
  // The wobble of 9 pixels each way is a travel of about 12.7 and still counts as a tap, while 60
  // pixels is a drag. On the world the travel makes no difference, since the tap is given when the
  // finger lands.
  struct Case {
    const char* name;
    void (*gesture)(Session&, const Spots&);
    int inner, outside, bench;
  } cases[] = {
      {"press and release on the panel's button", [](Session& s, const Spots& at) { stroke(s, at.inner, at.inner, 0); }, 1, 0, 0},
      {"a wobble within the slop is still a tap", [](Session& s, const Spots& at) { stroke(s, at.inner, {at.inner.x + 9, at.inner.y + 9}, 4); }, 1, 0, 0},
      {"a drag from the button taps nothing", [](Session& s, const Spots& at) { stroke(s, at.inner, {at.inner.x - 60, at.inner.y}, 6, 20); }, 0, 0, 0},
      {"a jump away and back without a move between taps nothing",
       [](Session& s, const Spots& at) {
         // Press and release share one point, so comparing just those two would call this a tap.
         // The farthest travel in between has to be remembered.
         pointerFrame(s, Phase::Press, at.inner);
         pointerFrame(s, Phase::Move, {at.inner.x - 80, at.inner.y});
         pointerFrame(s, Phase::Release, at.inner);
       },
       0, 0, 0},
      {"a button outside the panel", [](Session& s, const Spots& at) { stroke(s, at.outside, at.outside, 0); }, 0, 1, 0},
      {"a press on the world that then travels is still the world's tap",
       [](Session& s, const Spots& at) { stroke(s, at.bench, {at.bench.x - 200, at.bench.y}, 10); }, 0, 0, 1},
      {"a whole scripted tap on the panel's button",
       [](Session& s, const Spots&) {
         s.tap("inner");
         s.frame();
       },
       1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start("panel", 0, 1, mapfix::kFixtures);
    // Spots are measured after each start, from the scene that the gesture will act on.
    c.gesture(session(), {spotOf(session(), "inner"), spotOf(session(), "outside"), benchSpot()});
    session().runFrames(2);
    EXPECT_EQ(counter().inner, c.inner);
    EXPECT_EQ(counter().outside, c.outside);
    EXPECT_EQ(bench().taps, c.bench);
    // Three seconds let a released strip finish gliding, so the exact comparison with 0 sees its
    // resting place.
    session().runSeconds(3);
    EXPECT_FALSE(strip().scrollPanel->held) << "every release lets go";
    EXPECT_EQ(strip().localPosition.x, 0) << "none of these gestures turns a page";
  }
}

TEST_F(PointerInput, TheWorldAndButtonsOutsideThePanelAnswerThePressAtOnce) {
  pointerFrame(session(), Phase::Press, benchSpot());
  EXPECT_EQ(bench().taps, 1) << "as on a phone: the patient is picked when the finger lands";
  pointerFrame(session(), Phase::Press, spotOf(session(), "outside"));
  EXPECT_EQ(counter().outside, 1);
  // The strip's button answers on release, unlike the two before it, because until then the press
  // may still turn into a drag.
  pointerFrame(session(), Phase::Press, spotOf(session(), "inner"));
  EXPECT_EQ(counter().inner, 0) << "a press on the panel waits: it may become a drag";
  pointerFrame(session(), Phase::Release, spotOf(session(), "inner"));
  EXPECT_EQ(counter().inner, 1);
}

TEST_F(PointerInput, ContentOutsideThePanelsWindowIsNeitherHitNorDrawnThere) {
  tap("far");
  EXPECT_EQ(counter().far, 0) << "its centre lies outside the window, on screen but hidden";
  engine::RenderList list;
  session().engine().buildRenderList(list);
  ASSERT_EQ(list.uiSprites.size(), 3u);
  int clipped = 0;
  engine::ClipRect w;
  for (const auto& s : list.uiSprites)
    if (s.clip.on) {
      ++clipped;
      w = s.clip;
    }
  EXPECT_EQ(clipped, 2) << "the panel's two buttons, not the one outside it";
  // Clip edges are in units of 360 pixels. A window 400 wide and 300 high, centred 300 to the
  // left, gives a middle of -0.833, a width of 1.111 and a height of 0.833.
  EXPECT_NEAR((w.x0 + w.x1) / 2, -300.0f / 360, 1e-4);
  EXPECT_NEAR(w.x1 - w.x0, 400.0f / 360, 1e-4);
  EXPECT_NEAR(w.y1 - w.y0, 300.0f / 360, 1e-4);

  // Moves the strip one page of 500 to the left. The clip offset changes by the opposite amount,
  // which cancels the movement and keeps the window in place on screen.
  engine::scrollTo(strip(), -500);
  session().frame();
  tap("far");
  EXPECT_EQ(counter().far, 1) << "scrolled into the window it takes taps";
  EXPECT_FLOAT_EQ(strip().scrollPanel->clipOffset.x, 500) << "the window stayed where it was";
}

TEST_F(PointerInput, ReleasedContentGlidesToAPageAndRestsExactlyOnIt) {
  // Pages are 500 apart. The same 120 pixels turn a page at 20 per frame but not at 2 per frame,
  // so speed decides short pulls. A pull held still for 15 frames has lost its speed and goes by
  // distance: 320 is past the halfway mark of 250, so the next page wins.
  struct Case {
    const char* name;
    float dx;  // virtual pixels the finger travels
    int frames, hold;
    float rest;
  } cases[] = {
      {"a flick left turns one page", -120, 6, 0, -500},
      {"a slow short pull falls back", -120, 60, 0, 0},
      {"pulled most of a page and held still: the nearest page", -320, 40, 15, -500},
      {"a flick right on the first page stays on it", 150, 6, 0, 0},
      {"pulled past the last page springs back to it", -1400, 90, 15, -1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    start("panel", 0, 1, mapfix::kFixtures);
    Vec2 at = spotOf(session(), "inner");
    stroke(session(), at, {at.x + c.dx, at.y}, c.frames, c.hold);
    ASSERT_TRUE(runUntil([&] { return !strip().scrollPanel->settling; }, 5));
    // Compared for exact equality: the glide must finish on the page itself, not just near it. For
    // a rest of 0 the next line expects -0.0, which equals 0.
    EXPECT_EQ(strip().localPosition.x, c.rest);
    EXPECT_EQ(strip().scrollPanel->clipOffset.x, -c.rest);
    EXPECT_EQ(counter().inner, 0);
  }
}

TEST_F(PointerInput, PullingPastAnEndMovesTheContentHalfAsFarAsTheFinger) {
  Vec2 at = spotOf(session(), "inner");
  // The finger is not released, because letting go would send the strip back to its page before
  // the position could be read. 200 pixels beyond the first page move it 100.
  stroke(session(), at, {at.x + 200, at.y}, 10, 0, false);
  EXPECT_FLOAT_EQ(strip().localPosition.x, 100);
  EXPECT_FLOAT_EQ(strip().scrollPanel->clipOffset.x, -100);
}

TEST_F(PointerInput, APressOnGlidingContentStopsItAndTapsNothing) {
  Vec2 at = spotOf(session(), "inner");
  stroke(session(), at, {at.x - 200, at.y}, 5);  // a flick toward the second page
  session().runFrames(3);
  ASSERT_TRUE(strip().scrollPanel->settling);
  float caught = strip().localPosition.x;
  // Measured again because the button has moved with the strip since the first spot was taken.
  Vec2 spot = spotOf(session(), "inner");
  stroke(session(), spot, spot, 0);
  EXPECT_EQ(counter().inner, 0);
  EXPECT_EQ(counter().far, 0);
  ASSERT_TRUE(runUntil([&] { return !strip().scrollPanel->settling; }, 5));
  // -250 is halfway between the pages at 0 and -500.
  EXPECT_EQ(strip().localPosition.x, caught < -250 ? -500 : 0) << "it rests on the page nearest where it was caught";
}

TEST_F(PointerInput, APressWhoseReleaseWasLostLetsGoOfThePanelWhenTheNextPressComes) {
  Vec2 at = spotOf(session(), "inner");
  stroke(session(), at, {at.x - 100, at.y}, 6, 0, false);  // the release happened outside the window
  ASSERT_TRUE(strip().scrollPanel->held);
  // The same pointer presses again with no release in between, and that has to end the old hold
  // before the new press is judged.
  stroke(session(), at, at, 0);
  EXPECT_FALSE(strip().scrollPanel->held);
  ASSERT_TRUE(runUntil([&] { return !strip().scrollPanel->settling; }, 5));
  // The 100 pixels pulled are under half a page, so the strip goes back; the speed of the lost
  // stroke no longer counts.
  EXPECT_EQ(strip().localPosition.x, 0);
  EXPECT_EQ(counter().inner, 0) << "the new press found the content gliding: it only stopped it";
}

TEST(DragLines, ParseWithTheirEndAndLengthAndRefuseBadOnes) {
  std::string error;
  // Times are in seconds and become frames at 60 a second, so 3 gives frame 180 and 0.5 gives 30
  // frames. The later drag is listed first and stays first, so parsing keeps the order of the
  // lines.
  auto events = parseInputScript("3 drag 9 0 -9.75 0 0.5\n1 drag 0 0 1 1 0\n", "in.txt", error);
  ASSERT_TRUE(events) << error;
  const InputEvent& d = (*events)[0];
  EXPECT_EQ(d.kind, InputEvent::Kind::Drag);
  EXPECT_EQ(d.frame, 180);
  EXPECT_EQ(d.frames, 30);
  EXPECT_FLOAT_EQ(d.x, 9);
  EXPECT_FLOAT_EQ(d.toX, -9.75f);
  EXPECT_EQ((*events)[1].frames, 0);
  // In turn these lack the length, have a negative one, hold a word for a number and carry one
  // value too many. A length of 0 is accepted above.
  for (const char* bad : {"1 drag 0 0 1 1\n", "1 drag 0 0 1 1 -2\n", "1 drag 0 0 1 one 1\n", "1 drag 0 0 1 1 1 1\n"}) {
    EXPECT_FALSE(parseInputScript(bad, "in.txt", error)) << bad;
    // Searching backwards from position 0 can match just at the start, so this asks whether the
    // message begins with the file, line and command.
    EXPECT_EQ(error.rfind("in.txt:1: 'drag' takes", 0), 0u) << error;
  }
}

}  // namespace
