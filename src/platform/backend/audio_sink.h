#pragma once
// Where the engine's sound sources send their sounds. Headless runs use the silent
// sink; the SDL backend plays through SDL_mixer (silently when there is no device).
#include <string>

namespace engine {

class AudioSink {
 public:
  virtual ~AudioSink() = default;
  // clip: a resource name such as "audio/inventory_full"; the backend maps it to a file.
  virtual void playEffect(const std::string& clip, float volume) = 0;
  virtual void playMusic(const std::string& clip, float volume, bool loop) = 0;
  virtual void stopMusic() = 0;
  virtual void setMusicMuted(bool muted) = 0;
};

class SilentAudio final : public AudioSink {
 public:
  void playEffect(const std::string&, float) override {}
  void playMusic(const std::string&, float, bool) override {}
  void stopMusic() override {}
  void setMusicMuted(bool) override {}
};

}  // namespace engine
