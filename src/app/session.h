#pragma once
// One run of the game on the engine: the scene, the mission number, the seed, the
// preferences, timed input and its recording. The headless runner, the window and the
// tests all drive the game through this.
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "app/autoplay.h"
#include "app/input_script.h"
#include "app/install_paths.h"
#include "platform/platform.h"

struct SessionOptions {
  std::string scene;  // the splash
  int mission = -1;  // -1: leave the program-start value
  uint32_t seed = 1;
  std::string prefsDir;  // empty: preferences in memory only
  std::string dataDir = gameDataDir();
  // The game's rules: the game's own, also when a test plays its own scenes.
  std::string missionsFile = gameDataDir() + "/missions.json";
  std::string assetsDir = gameAssetsDir();
  engine::AudioSink* audio = nullptr;
  engine::Device* device = nullptr;  // none: links and shares are only logged
  std::string deviceLanguage;        // reported instead of the device's own language
  engine::AdvertNetworks* adverts = nullptr;  // none: the desktop stand-in
  bool advertsFill = false;                   // the stand-in fills requests (else never)
  std::string advertSettings;                 // empty: the data folder's
  long long firstFrame = 0;                   // see EngineConfig

  // Scenes, texts and rules from another data folder.
  void useDataDir(const std::string& dir) {
    dataDir = dir;
    missionsFile = dir + "/missions.json";
  }
};

class Session {
 public:
  // A fresh run: the run's state (missionState()) back to its program-start value.
  explicit Session(const SessionOptions& options);
  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

  engine::Engine& engine() { return *engine_; }

  // Timed input from a file, played at its frames (in place of any file given before).
  void schedule(InputScript script);
  // Input for the next frame.
  void tap(const std::string& entityName);
  void tapTag(const std::string& tag);
  void tapWorld(float x, float y);
  void tapVirtual(float vx, float vy);
  // A finger pressed at one world point, moved evenly to the other and lifted `frames` later.
  void drag(engine::Vec3 from, engine::Vec3 to, long long frames);
  void back();
  // Lets the autoplayer tap, as a player would at that pace, from the next frame on.
  void autoplay(AutoplayPace pace = Autoplayer::kExpert) { autoplayer_.emplace(pace); }
  // Writes every tap, drag and back press, as they reach the game, in the input-file format.
  void record(std::ostream* out) { record_ = out; }

  // One logic frame; `window` carries what a window saw since the last frame.
  void frame(const engine::InputBatch& window = {});
  void runFrames(long long n);
  void runSeconds(double seconds);
  // As runSeconds, but stops after the frame in which the game ended the program or a quit
  // signal came.
  void runSecondsUnlessQuit(double seconds);

  // The first entity of that name, active or not (for reading state); none if absent.
  engine::EntityRef entity(const std::string& name) const;
  template <class T>
  T& script(const std::string& name) const {
    engine::EntityRef e = entity(name);
    T* s = e ? e->script<T>() : nullptr;
    if (!s) engine::throwNoneHandle(("script on '" + name + "'").c_str());
    return *s;
  }

  nlohmann::json summary() const;
  nlohmann::json dump(const std::string& name) const;

 private:
  bool resolve(const InputEvent& ev, engine::InputBatch& batch);
  std::string placeOf(const InputEvent& ev) const;
  void strokeOn(engine::InputBatch& batch);
  void writeRecord(const engine::InputBatch& batch, long long frame);
  struct Stroke {
    engine::Vec2 from, to;  // virtual pixels
    long long press, release, id;
  };
  std::unique_ptr<engine::Engine> engine_;
  std::string error_;
  InputScript script_;
  size_t played_ = 0;    // the script's events that are due before this one have been played
  InputEvent due_{};     // the script's event being played; its text keeps its room
  std::vector<InputEvent> next_;
  engine::InputBatch batch_;
  std::vector<engine::PointerTap> pending_;  // a vector: a deque takes new blocks as it moves on
  size_t pendingNext_ = 0;                   // the first of pending_ not yet given to a frame
  std::vector<Stroke> strokes_;
  long long nextStrokeId_ = engine::PointerEvent::kFirstScripted;
  std::ostream* record_ = nullptr;
  size_t recorded_ = 0;  // events written so far
  std::optional<Autoplayer> autoplayer_;
};
