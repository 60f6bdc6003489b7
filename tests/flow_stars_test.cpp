// The success panel's stars: polled every frame, so copies of the star sequence pile up;
// the stars must still come on as one copy started at the win makes them, each once.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "app/session.h"
#include "mission/GamePlay.h"
#include "support/game_test.h"

namespace {

// Counts the effects the stars send to the speakers.
class CountingAudio final : public engine::AudioSink {
 public:
  void playEffect(const std::string& clip, float) override { ++plays[clip]; }
  void playMusic(const std::string&, float, bool) override {}
  void stopMusic() override {}
  void setMusicMuted(bool) override {}
  std::map<std::string, int> plays;
};

class Stars : public GameTest {
 protected:
  // The fixture: one panel with two `complete` components over a controller that never ends.
  Session& open(CountingAudio* audio = nullptr) {
    SessionOptions o;
    o.scene = "flow stars";
    o.mission = 0;
    o.prefsDir = prefsDir();
    o.dataDir = HOSPITAL_TEST_DATA_DIR;
    o.audio = audio;
    own_ = std::make_unique<Session>(o);
    EXPECT_TRUE(own_->ok()) << own_->error();
    return *own_;
  }
  bool on(const char* star) { return own_->entity(star)->sprite->sprite == "ui/star_on"; }
  std::unique_ptr<Session> own_;
};

TEST_F(Stars, TheyComeOnAtOneSecondThenTwoPointOneThenThreePointThree) {
  struct Case {
    int stars;
    std::array<int, 3> onAtFrame;  // frames after the win; 0: never
  } cases[] = {{1, {60, 0, 0}}, {2, {60, 126, 0}}, {3, {60, 126, 198}}, {0, {0, 0, 0}}, {4, {0, 0, 0}}};
  const char* names[] = {"star1", "star2", "star3"};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stars << " stars");
    Session& s = open();
    s.runFrames(5);
    for (const char* n : names) EXPECT_FALSE(on(n)) << n << " is off while the mission runs";
    s.script<GamePlay>("Main Camera").starvalue = c.stars;
    std::array<int, 3> seen{0, 0, 0};
    for (int frame = 1; frame <= 330; ++frame) {
      s.frame();  // the first of these is the frame that sees the win
      for (int i = 0; i < 3; ++i)
        if (!seen[i] && on(names[i])) seen[i] = frame - 1;
    }
    EXPECT_EQ(seen, c.onAtFrame);
  }
}

TEST_F(Stars, EachPopsOnceHoweverManyCopiesRun) {
  CountingAudio audio;
  Session& s = open(&audio);
  s.frame();
  s.script<GamePlay>("Main Camera").starvalue = 3;
  engine::EntityRef star = s.entity("star3");
  bool popping = false;
  for (int frame = 0; frame < 400; ++frame) {
    s.frame();
    float scale = star->localScale.x;
    if (on("star3") && !popping) {
      popping = true;
      EXPECT_NEAR(scale, 0.5f, 0.2f) << "the pop starts small";
    } else if (popping) {
      EXPECT_GT(scale, 0.6f) << "the pop never starts over, frame " << frame;
    }
  }
  EXPECT_NEAR(star->localScale.x, 1.0f, 1e-4f);
  EXPECT_EQ(audio.plays["audio/pop"], 3) << "one pop a star";
}

}  // namespace

namespace {

TEST_F(Stars, APanelSoundsOnceAsItComesIn) {
  struct Case {
    bool win;
    const char* sound;
  } cases[] = {{true, "audio/success"}, {false, "audio/fail"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sound);
    CountingAudio audio;
    SessionOptions o;
    o.scene = "04";
    o.mission = 4;
    o.prefsDir = prefsDir();
    o.audio = &audio;
    Session s(o);
    ASSERT_TRUE(s.ok()) << s.error();
    s.runSeconds(1);
    GamePlay& g = s.script<GamePlay>("Main Camera");
    if (c.win) {
      GamePlay::sickScore = g.targetScore + 120;
      g.Patientsno = 0;
    } else {
      g.levelTime = 0.05f;
    }
    s.runSeconds(1.0);  // the end, then the 1 s wait: the panel has not moved yet
    EXPECT_EQ(audio.plays[c.sound], 0);
    s.runSeconds(0.2);
    EXPECT_EQ(audio.plays[c.sound], 1);
    EXPECT_EQ(audio.plays["audio/tally"], 1) << "the score counts up with its sound";
    const std::string score = std::to_string(GamePlay::sickScore);
    engine::TextLabel& shown = *s.entity(c.win ? "complete score" : "fail score")->label;
    if (c.win) {
      EXPECT_LT(std::stoi(shown.text), GamePlay::sickScore) << "still counting";
    }
    s.runSeconds(5);
    EXPECT_EQ(shown.text, score);
    EXPECT_EQ(s.entity(c.win ? "complete target" : "fail target")->label->text, std::to_string(g.targetScore));
    EXPECT_EQ(audio.plays[c.sound], 1);
    EXPECT_EQ(audio.plays["audio/tally"], 1);
    EXPECT_EQ(audio.plays["audio/pop"], c.win ? 3 : 0);
  }
}

}  // namespace
