// The light flicker's waves and channels, and the drag component, on a small fixture.
#include <gtest/gtest.h>

#include <cmath>

#include "effects/Flick.h"
#include "support/game_test.h"

namespace {

const std::string kFixtures = HOSPITAL_TEST_DATA_DIR;

class Effects : public GameTest {
 protected:
  Flick& flick() { return session().script<Flick>("lamp"); }
  // Runs to the frame whose game time is `t` seconds.
  void at(double t) {
    while (session().engine().time() < t - 1e-9) session().frame();
  }
};

TEST_F(Effects, EachWaveHasItsShapeAndAnUnknownOneIsConstant) {
  struct Case {
    // A plain number instead of an enum, so that 9 can stand for a wave that does not exist.
    int wave;
    double t;  // with frequency 0.5 the wave's x is t / 2
    float expected;
  } cases[] = {
      {Flick::sinus, 0.5, 1}, {Flick::sinus, 1.5, -1}, {Flick::triangle, 0, -1}, {Flick::triangle, 1, 1},
      {Flick::triangle, 1.5, 0}, {Flick::square, 0.5, 1}, {Flick::square, 1, -1}, {Flick::sawtooth, 1.5, 0.75},
      {Flick::inverted_saw, 1.5, 0.25}, {9, 1.5, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "wave " << c.wave << " at " << c.t);
    start("effects", 0, 1, kFixtures);
    flick().waveFunction = c.wave;
    // Amplitude 1 and offset 0 leave the bare wave. At 1.5 s x is 0.75, so the sawtooth gives 0.75
    // and the inverted one 1 - 0.75 = 0.25.
    flick().amplitude = 1;
    flick().offset = 0;
    at(c.t);
    EXPECT_NEAR(flick().evalWave(), c.expected, 1e-4);
  }
  start("effects", 0, 1, kFixtures);
  flick().waveFunction = 9;
  flick().amplitude = 2;
  flick().offset = 0.5f;
  // The unknown wave counts as 1, so the result is 1 * 2 + 0.5 = 2.5.
  EXPECT_NEAR(flick().evalWave(), 2.5f, 1e-6) << "an unknown wave holds at amplitude plus offset";
}

// Noise is drawn on each call, not on each frame, so 20000 calls in a row are 20000 samples.
TEST_F(Effects, NoiseHoldsSteadyAndNowAndThenJumpsWithinItsBounds) {
  Session& s = start("effects", 0, 1, kFixtures);
  flick().waveFunction = Flick::noise;
  flick().amplitude = 0.3f;
  flick().offset = 0.6f;
  int steady = 0, jumps = 0;
  for (int i = 0; i < 20000; ++i) {
    float w = flick().evalWave();
    // Offset 0.6 plus or minus amplitude 0.3 bounds the values to 0.3 and 0.9; the steady value is
    // the upper bound.
    EXPECT_GE(w, 0.3f - 1e-5f);
    EXPECT_LE(w, 0.9f + 1e-5f);
    (std::abs(w - 0.9f) < 1e-6f ? steady : jumps)++;
  }
  // 49 draws in 1000 jump, on average.
  EXPECT_GT(jumps, 700);
  // 20000 draws at 49 in 1000 give about 980 jumps, so 700 to 1300 leaves wide room for chance.
  EXPECT_LT(jumps, 1300);
  EXPECT_GT(steady, 18000);
  s.frame();
}

TEST_F(Effects, TheWaveDrivesIntensityAndOnlyTheChosenChannel) {
  Session& s = start("effects", 0, 1, kFixtures);
  s.frame();
  // The square wave stays level over the few frames played here, so the expected values do not
  // depend on the exact time.
  flick().waveFunction = Flick::square;  // 1 in the first second
  flick().colorChannel = Flick::red;
  flick().amplitude = 0.5f;
  engine::Light& light = *s.entity("lamp")->light;
  light.color.g = 0.3f;  // changed by someone else: it must survive
  s.frame();
  EXPECT_FLOAT_EQ(light.intensity, 1.0f);
  EXPECT_FLOAT_EQ(light.color.r, 0.5f);
  EXPECT_FLOAT_EQ(light.color.g, 0.3f);
  flick().colorChannel = Flick::green;
  s.frame();
  // Once green is the chosen channel, the wave overwrites the 0.3 that was set from outside.
  EXPECT_FLOAT_EQ(light.color.g, 0.4f);
  flick().colorChannel = 7;  // anything else drives blue
  s.frame();
  EXPECT_FLOAT_EQ(light.color.b, 0.3f);
  flick().colorChannel = Flick::all;
  s.frame();
  EXPECT_FLOAT_EQ(light.color.a, 0.5f);
}

// The ghost's alpha is the sign: it stays 1 after a tap on the left, turns 0 after one on the
// right and must not change again.
TEST_F(Effects, DragHidesItsSpriteForGoodOnceThePointerRestsOverOne) {
  Session& s = start("effects", 0, 1, kFixtures);
  s.tapWorld(-3, 0);  // over "2": nothing
  s.runFrames(2);
  EXPECT_FLOAT_EQ(s.entity("ghost")->sprite->color.a, 1.0f);
  s.tapWorld(3, 0);
  s.runFrames(2);
  EXPECT_FLOAT_EQ(s.entity("ghost")->sprite->color.a, 0.0f);
  EXPECT_FLOAT_EQ(s.entity("ghost")->sprite->color.g, 244.0f);
  // Back to the first spot, to show that moving the pointer away does not restore the sprite.
  s.tapWorld(-3, 0);
  s.runFrames(2);
  EXPECT_FLOAT_EQ(s.entity("ghost")->sprite->color.a, 0.0f) << "nothing brings it back";
}

}  // namespace
