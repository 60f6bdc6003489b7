/*
 * Plays effects and music through SDL_mixer, loading clips on first use and keeping them by name.
 * The device may be opened on a background thread; until that result is taken up, play and setting
 * calls are stored as closures and later run in their original order. Calls that need an answer,
 * such as the output kind or whether music plays, wait for the opening instead. With no output the
 * object still accepts every call but makes no sound.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>

namespace engine::sdl {
namespace {

int mixVolume(float v) {
  // Adding 0.5 rounds to the nearest step: 0.7 of 128 is 89.6 and becomes 90.
  return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

SdlAudio::SdlAudio(const AudioOptions& options) : options_(options) {
  if (options.openInBackground) {
    opening_ = SDL_CreateThread(
        [](void* self) {
          auto* audio = static_cast<SdlAudio*>(self);
          audio->found_ = openDevice(audio->options_);
          // The result is written before this release store, so whoever sees the flag set also
          // sees the finished result.
          audio->opened_.store(true, std::memory_order_release);
          return 0;
        },
        "audio open", this);
  }
  // Also reached when the thread could not be created, in which case the device opens here and the
  // constructor waits for it.
  if (!opening_) takeUp(openDevice(options));
}

SdlAudio::Opened SdlAudio::openDevice(const AudioOptions& options) {
  Opened o;
  if (open(options.firstDriver)) {
    o.output = AudioOutput::Device;
  } else if (!options.fallbackDriver.empty() && options.fallbackDriver != options.firstDriver &&
             open(options.fallbackDriver)) {
    o.output = AudioOutput::Fallback;
  } else {
    SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: no output, the game plays silently");
    return o;
  }
  o.driver = SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "";
  // Mix_Init returns the formats it has ready, so the Ogg bit is tested; without it the device
  // still counts as open.
  o.mixInit = (Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) != 0;
  if (!o.mixInit) SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: no Ogg support: %s", Mix_GetError());
  Mix_AllocateChannels(16);
  return o;
}

void SdlAudio::takeUp(Opened opened) {
  output_ = opened.output;
  driver_ = std::move(opened.driver);
  mixInit_ = opened.mixInit;
}

void SdlAudio::finishOpening() {
  // Joining blocks until the thread is done and must come before `found_` is read.
  SDL_WaitThread(opening_, nullptr);
  opening_ = nullptr;
  takeUp(std::move(found_));
}

void SdlAudio::poll() {
  if (opening_ && opened_.load(std::memory_order_acquire)) settle();
}

void SdlAudio::settle() {
  // Clears `opening_` before the replay, so the stored calls find the device ready and run instead
  // of queueing again.
  finishOpening();
  std::vector<std::function<void()>> calls;
  calls.swap(waiting_);
  for (auto& call : calls) call();
}

bool SdlAudio::ready(std::function<void()> call) {
  // Polling first replays older stored calls, so the present one cannot overtake them.
  poll();
  if (!opening_) return true;
  waiting_.push_back(std::move(call));
  return false;
}

AudioOutput SdlAudio::output() {
  if (opening_) settle();
  return output_;
}

const std::string& SdlAudio::driver() {
  // Called for its wait: the driver name is set only once the opening has finished.
  output();
  return driver_;
}

bool SdlAudio::open(const std::string& driver) {
  if (driver.empty()) {
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  } else {
    // The hint must be set before the audio subsystem starts, since SDL picks its driver then;
    // override priority also beats an environment variable.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
  }
  const char* name = driver.empty() ? "default" : driver.c_str();
  bool ok = false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "audio: %s driver: %s", name, SDL_GetError());
  } else if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_LogInfo(SDL_LOG_CATEGORY_AUDIO, "audio: %s driver: %s", name, Mix_GetError());
    // Undoes the initialisation so the next attempt can choose another driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  } else {
    ok = true;
  }
  // The override must not leak into anything else that starts audio in this process.
  if (!driver.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  return ok;
}

SdlAudio::~SdlAudio() {
  // Joins the thread, which uses this object, but does not run the calls still waiting.
  if (opening_) finishOpening();
  if (output_ == AudioOutput::None) return;
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  // Clips must be freed while the mixer is still open, hence before Mix_CloseAudio.
  forgetClips();
  Mix_CloseAudio();
  if (mixInit_) Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::forgetClips() {
  // Playback stops first because the samples being played are about to be freed.
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  for (auto& [name, chunk] : chunks_) {
    if (chunk) Mix_FreeChunk(chunk);
  }
  for (auto& [name, music] : music_) {
    if (music) Mix_FreeMusic(music);
  }
  chunks_.clear();
  music_.clear();
  musicClip_.clear();
}

void SdlAudio::setAssetsDir(const std::string& dir) {
  if (!ready([this, dir] { setAssetsDir(dir); })) return;
  if (dir == assetsDir_) return;
  assetsDir_ = dir;
  // Clips are stored by name without the folder, so a new folder would otherwise keep serving the
  // old files.
  if (output_ != AudioOutput::None) forgetClips();
}

std::string SdlAudio::pathOf(const std::string& clip) const {
  return assetsDir_ + "/" + clip + ".ogg";
}

void SdlAudio::playEffect(const std::string& clip, float volume) {
  if (!ready([this, clip, volume] { playEffect(clip, volume); }) || output_ == AudioOutput::None) return;
  auto it = chunks_.find(clip);
  if (it == chunks_.end()) {
    const std::string path = pathOf(clip);
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    // A missing file is remembered as such, so it is reported once, not every play.
    if (!chunk) SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: %s: %s", path.c_str(), Mix_GetError());
    it = chunks_.emplace(clip, chunk).first;
  }
  if (!it->second) return;
  const int channel = Mix_PlayChannel(-1, it->second, 0);
  // With all 16 channels busy the result is -1 and the effect is dropped.
  if (channel >= 0) Mix_Volume(channel, mixVolume(volume));
}

void SdlAudio::playMusic(const std::string& clip, float volume, bool loop) {
  if (!ready([this, clip, volume, loop] { playMusic(clip, volume, loop); }) || output_ == AudioOutput::None) return;
  // Kept apart from the mute state, so unmuting brings back the latest requested volume.
  musicVolume_ = volume;
  // A scene that asks again for the tune already playing keeps it going, uncut.
  if (clip == musicClip_ && Mix_PlayingMusic()) {
    applyMusicVolume();
    return;
  }
  auto it = music_.find(clip);
  if (it == music_.end()) {
    const std::string path = pathOf(clip);
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    if (!music) SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: %s: %s", path.c_str(), Mix_GetError());
    it = music_.emplace(clip, music).first;
  }
  if (!it->second) return;
  applyMusicVolume();
  // SDL_mixer takes -1 as repeat without end and 1 as play through once.
  if (Mix_PlayMusic(it->second, loop ? -1 : 1) == 0) {
    musicClip_ = clip;
  } else {
    SDL_LogWarn(SDL_LOG_CATEGORY_AUDIO, "audio: cannot play %s: %s", clip.c_str(), Mix_GetError());
  }
}

void SdlAudio::stopMusic() {
  if (!ready([this] { stopMusic(); }) || output_ == AudioOutput::None) return;
  Mix_HaltMusic();
  musicClip_.clear();
}

void SdlAudio::setMusicMuted(bool muted) {
  if (!ready([this, muted] { setMusicMuted(muted); })) return;
  musicMuted_ = muted;
  if (output_ != AudioOutput::None) applyMusicVolume();
}

void SdlAudio::applyMusicVolume() { Mix_VolumeMusic(musicMuted_ ? 0 : mixVolume(musicVolume_)); }

bool SdlAudio::musicPlaying() {
  output();
  // The name outlives a tune that ended by itself, so the mixer is asked as well.
  return output_ != AudioOutput::None && !musicClip_.empty() && Mix_PlayingMusic() != 0;
}

}  // namespace engine::sdl
