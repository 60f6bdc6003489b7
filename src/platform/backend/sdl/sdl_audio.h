#pragma once
// Sounds through SDL_mixer. Machines without a sound card still run the game: the mixer
// falls back to SDL's dummy driver, and failing that every call does nothing.
#include <SDL_mixer.h>

#include <string>
#include <unordered_map>

#include "platform/backend/audio_sink.h"
#include "platform/core/string_hash.h"

namespace engine::sdl {

struct AudioOptions {
  std::string firstDriver;               // empty: SDL's own choice (SDL_AUDIODRIVER, else its list)
  std::string fallbackDriver = "dummy";  // tried when the first cannot open a device
};

enum class AudioOutput { Device, Fallback, None };

class SdlAudio final : public AudioSink {
 public:
  explicit SdlAudio(const AudioOptions& options = {});
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  // Clip "audio/X" is the file `dir`/audio/X.ogg.
  void setAssetsDir(const std::string& dir);

  void playEffect(const std::string& clip, float volume) override;
  void playMusic(const std::string& clip, float volume, bool loop) override;
  void stopMusic() override;
  void setMusicMuted(bool muted) override;

  AudioOutput output() const { return output_; }
  const std::string& driver() const { return driver_; }  // empty when None
  bool musicPlaying() const;
  const std::string& currentMusic() const { return musicClip_; }

 private:
  bool open(const std::string& driver);
  void forgetClips();
  std::string pathOf(const std::string& clip) const;
  void applyMusicVolume();

  AudioOutput output_ = AudioOutput::None;
  std::string driver_;
  std::string assetsDir_ = "assets";
  bool mixInit_ = false;
  std::unordered_map<std::string, Mix_Chunk*, StringHash, std::equal_to<>> chunks_;
  std::unordered_map<std::string, Mix_Music*, StringHash, std::equal_to<>> music_;
  std::string musicClip_;
  float musicVolume_ = 1;
  bool musicMuted_ = false;
};

}  // namespace engine::sdl
