#pragma once
// Sounds through SDL_mixer. Machines without a sound card still run the game: the mixer
// falls back to SDL's dummy driver, and failing that every call does nothing.
#include <SDL_mixer.h>

#include <functional>
#include <atomic>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/backend/audio_sink.h"
#include "platform/core/string_hash.h"

namespace engine::sdl {

struct AudioOptions {
  std::string firstDriver;               // empty: SDL's own choice (SDL_AUDIODRIVER, else its list)
  std::string fallbackDriver = "dummy";  // tried when the first cannot open a device
  // Opens the device on a thread of its own, so a driver that fails slowly (ALSA without a
  // sound card takes about 100 ms) does not hold up the first frame. Until it is open,
  // what the game asks for is kept and played, in order, once it is.
  bool openInBackground = false;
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

  // Takes up a device opened in the background once it is ready, and plays what waited
  // for it; every call does so, and the window calls it each frame.
  void poll();

  // These wait for a device still opening.
  AudioOutput output();
  const std::string& driver();  // empty when None
  bool musicPlaying();
  const std::string& currentMusic() const { return musicClip_; }

 private:
  struct Opened {
    AudioOutput output = AudioOutput::None;
    std::string driver;
    bool mixInit = false;
  };
  static Opened openDevice(const AudioOptions& options);
  static bool open(const std::string& driver);
  void takeUp(Opened opened);
  void finishOpening();  // waits for the thread, takes up what it found
  void settle();         // the same, then plays what waited
  // True when the device question is settled; else keeps `call` for later.
  bool ready(std::function<void()> call);
  void forgetClips();
  std::string pathOf(const std::string& clip) const;
  void applyMusicVolume();

  // The thread opening the device in the background (an SDL thread: SDL frees the error
  // text of its own threads only), and what it found once `opened_` is set.
  SDL_Thread* opening_ = nullptr;
  std::atomic<bool> opened_{false};
  Opened found_;
  AudioOptions options_;
  std::vector<std::function<void()>> waiting_;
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
