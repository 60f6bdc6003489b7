// Sound must never stop the game: without a device it falls back, then goes silent.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "test_support.h"

namespace {

using engine::sdl::AudioOptions;
using engine::sdl::AudioOutput;
using engine::sdl::SdlAudio;

// Each test here builds an SdlAudio or Backend with a first driver name that cannot open, then
// uses the second name to pick the outcome: "dummy" opens as the fallback, another unknown name
// leaves no output. The same play, mute and stop calls follow in each case, so what differs is the
// state the object reports.
TEST(Audio, AFailingDriverFallsBackToTheDummyAndStillPlays) {
  sdltest::useDummyDrivers();
  SdlAudio audio(AudioOptions{"no-such-driver", "dummy"});
  // Stops the test here on any other outcome, because the music checks below need an output that
  // opened.
  ASSERT_EQ(audio.output(), AudioOutput::Fallback);
  EXPECT_EQ(audio.driver(), "dummy");
  audio.setAssetsDir(SDL_TEST_AUDIO_DIR);
  audio.playEffect("audio/tap", 1);
  audio.playEffect("audio/no_such_clip", 1);  // logged once, nothing else
  audio.playEffect("audio/no_such_clip", 1);
  audio.playMusic("audio/music_loop", 0.5f, true);
  EXPECT_TRUE(audio.musicPlaying()) << "the built music_loop.ogg did not load";
  audio.setMusicMuted(true);
  EXPECT_TRUE(audio.musicPlaying()) << "muting keeps the tune going, silently";
  audio.stopMusic();
  EXPECT_FALSE(audio.musicPlaying());
}

// The calls are made without waiting for the device, so they may arrive before it is open and have
// to be kept until then.
TEST(Audio, WhatIsAskedForWhileTheDeviceOpensInTheBackgroundPlaysOnceItIsOpen) {
  sdltest::useDummyDrivers();
  AudioOptions options{"no-such-driver", "dummy"};
  options.openInBackground = true;
  SdlAudio audio(options);
  audio.setAssetsDir(SDL_TEST_AUDIO_DIR);
  // Two different names make the order visible: if the requests were replayed in reverse,
  // currentMusic() would end as "audio/tap".
  audio.playMusic("audio/tap", 1, false);
  audio.playMusic("audio/music_loop", 0.5f, true);
  audio.setMusicMuted(true);
  // The test has no wait of its own, so this expectation holds reliably only if output() answers
  // with the finished opening, not an interim state.
  EXPECT_EQ(audio.output(), AudioOutput::Fallback);
  EXPECT_EQ(audio.currentMusic(), "audio/music_loop") << "the requests were lost or played out of order";
  EXPECT_TRUE(audio.musicPlaying());
}

TEST(Audio, WithNoDriverAtAllEverythingIsSilentAndHarmless) {
  sdltest::useDummyDrivers();
  SdlAudio audio(AudioOptions{"no-such-driver", "nor-this-one"});
  EXPECT_EQ(audio.output(), AudioOutput::None);
  audio.setAssetsDir(SDL_TEST_AUDIO_DIR);
  audio.playEffect("audio/tap", 1);
  audio.playMusic("audio/music_loop", 1, true);
  // Unmuting must not make musicPlaying() true when there is no output to play on.
  audio.setMusicMuted(false);
  EXPECT_FALSE(audio.musicPlaying());
  audio.stopMusic();

  // A backend whose audio cannot start still opens and draws.
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  options.audio = AudioOptions{"no-such-driver", "nor-this-one"};
  std::string error;
  auto backend = engine::sdl::Backend::create(options, error);
  ASSERT_TRUE(backend) << error;
  // The backend still hands out an audio object, so callers need no check before they play a
  // sound.
  backend->audio().playEffect("audio/tap", 1);
  backend->render(engine::RenderList{});
}

}  // namespace
