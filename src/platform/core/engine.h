#pragma once
// The frame loop and the services a script reaches: scenes, time, input, picking,
// random numbers, tweens, timed sequences, preferences and sound.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/backend/audio_sink.h"
#include "platform/backend/render_list.h"
#include "platform/core/random.h"
#include "platform/core/scene.h"
#include "platform/core/task.h"
#include "platform/services/device.h"
#include "platform/services/advert_card.h"
#include "platform/services/advert_settings.h"
#include "platform/services/adverts.h"
#include "platform/services/adverts_app_open.h"
#include "platform/services/adverts_desktop.h"
#include "platform/services/localisation.h"
#include "platform/services/prefs.h"
#include "platform/services/settings.h"
#include "platform/tween/tweens.h"
#include "platform/ui/pointer_gestures.h"

namespace engine {

class SceneCatalogue;

constexpr double kFrameSeconds = 1.0 / 60.0;

struct EngineConfig {
  std::string dataDir;    // scenes and other game data
  std::string prefsDir;   // empty: preferences in memory only
  uint32_t seed = 1;
  AudioSink* audio = nullptr;  // none: silent
  Device* device = nullptr;    // none: links and shares are only logged
  std::string deviceLanguage;  // the device language to report instead of the device's own
  // The advert SDKs (a test's scripted set); none: the desktop stand-in, which fills
  // requests at the configured rate only when `advertsFill` is set, and else never.
  AdvertNetworks* adverts = nullptr;
  bool advertsFill = false;
  std::string advertSettings;  // empty: <dataDir>/settings/adverts.json
  // The first frame's number: a test of a day-long run's end starts near it instead of
  // playing the day.
  long long firstFrame = 0;
};

struct PickHit {
  EntityRef entity;
  std::string name, tag;
  explicit operator bool() const { return bool(entity); }
};

class Engine {
 public:
  explicit Engine(EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  static Engine& current();

  // Scenes. A request takes effect at the start of the next frame; the rest of the
  // requesting handler still runs. A name the catalogue lists but has no data for yet is
  // logged and the current scene goes on.
  void loadScene(const std::string& name);
  // Loads at once (the first scene of a run); false with a message on bad data.
  bool loadSceneNow(const std::string& name, std::string& error);
  Scene& scene() { return *scene_; }
  const std::string& activeSceneName() const { return scene_->name(); }
  SceneCatalogue& catalogue() { return *catalogue_; }

  // One logic frame of kFrameSeconds, with the input that arrived since the last one.
  void step(const InputBatch& input);
  long long frame() const { return frame_; }
  double time() const { return static_cast<double>(frame_) * kFrameSeconds; }
  float deltaTime() const { return static_cast<float>(kFrameSeconds); }

  // A scene entered within this long of a tap drops the taps and presses that come before
  // the time is up: the second tap of a double tap meant for the old scene lands on nothing.
  static constexpr long long kSceneChangeTapFrames = 15;  // 0.25 s
  // Whether the next frame drops its taps so.
  bool dropsTaps() const { return frame_ < tapsDroppedUntil_; }

  // Input of the current frame. pointerDown: a tap, that is a press off every scrolling
  // panel or a release on one that did not drag it (PointerGestures).
  bool pointerDown() const { return pointerDown_; }
  Vec2 pointerVirtual() const { return pointer_; }
  Vec3 pointerWorld() const { return virtualToWorld(pointer_); }
  bool backDown() const { return backDown_; }
  // A drag of the live pointer released in this frame.
  const std::optional<PointerGestures::Stroke>& dragEnded() const { return gestures_.ended(); }
  // What a ray from the main camera through the pointer hits among the world colliders.
  PickHit pick() const;
  // The same, written into `into`: its names keep their room from one poll to the next, so
  // polling a long-named collider allocates nothing.
  void pick(PickHit& into) const;
  PickHit pickAt(Vec3 world) const;
  PickHit pickUiAt(Vec2 ui) const;

  // Where the world's picture lies on the virtual grid (the window tells it; headless runs
  // keep the default, where the two meet).
  void setWorldOnGrid(const WorldOnGrid& grid) { worldOnGrid_ = grid; }
  Vec3 virtualToWorld(Vec2 v) const;
  Vec2 worldToVirtual(Vec3 w) const;
  static Vec2 virtualToUi(Vec2 v) { return {(v.x - 640.0f) / 360.0f, (360.0f - v.y) / 360.0f}; }
  static Vec2 uiToVirtual(Vec2 u) { return {640.0f + u.x * 360.0f, 360.0f - u.y * 360.0f}; }
  // Where a finger would touch to hit this entity's collider, in virtual pixels.
  std::optional<Vec2> tapPointOf(const Entity& e) const;
  // Why no finger can touch `e` at `at` (virtual pixels): the point lies off the picture (as
  // the grid says: 16:9 headless, the window's own shape in a window), or in the hidden part
  // of a scrolling panel that holds `e`. None when one can.
  const char* outOfReach(const Entity& e, Vec2 at) const;

  Random& random() { return random_; }
  Prefs& prefs() { return prefs_; }
  Localisation& localisation() { return localisation_; }
  AudioSink& audio() { return *audio_; }
  // While on, no effect source plays (the player's sound setting); music is apart.
  void setEffectsMuted(bool muted) { effectsMuted_ = muted; }
  bool effectsMuted() const { return effectsMuted_; }
  Device& device() { return *device_; }
  // The name of the device's language ("German"), or the one the run was given instead.
  std::string deviceLanguage() const { return config_.deviceLanguage.empty() ? device_->language() : config_.deviceLanguage; }
  const Settings& settings() const { return settings_; }
  Tweens& tweens() { return tweens_; }
  // The advert SDKs of this run, their settings, the app-open package over them, and the
  // desktop stand-in's card. With no valid settings the run has no adverts: the stand-in
  // that never fills.
  AdvertNetworks& adverts() { return *adverts_; }
  const AdvertSettings& advertSettings() const { return advertSettings_; }
  AppOpenAdverts& appOpenAdverts() { return *appOpen_; }
  AdvertCard& advertCard() { return advertCard_; }

  // Moves by named path or to a position; see MoveArgs.
  void moveAlongPath(EntityRef who, const MoveArgs& args);
  void moveToPosition(EntityRef who, const MoveArgs& args);

  EntityRef instantiate(EntityRef original, Vec3 position);
  void destroy(EntityRef e, double delay = 0);

  // Timed sequences and delayed named calls.
  void startSequence(EntityRef owner, Task task);
  void invoke(EntityRef target, const std::string& step, double delay);
  // Called by the wait awaiters.
  void suspendOn(Task::Handle h, WaitKind kind, double seconds);

  void buildRenderList(RenderList& out) const;
  // Outlines every enabled collider in the render list: what a tap can reach, and where.
  bool showTapAreas = false;
  Entity* mainCamera() const;

  // Ending the program: asked by a script, honoured by the runner after the frame.
  void quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // A runner that goes on instead (the monkey starts again at the splash).
  void clearQuitRequest() { quitRequested_ = false; }

 private:
  struct Sequence {
    Task::Handle handle;
    EntityRef owner;
  };
  struct Delayed {
    EntityRef target;
    std::string step;
    double due;
    long long since;
  };
  struct PendingDestroy {
    EntityRef target;
    double due;
  };

  bool buildScene(const std::string& name, std::unique_ptr<Scene>& out, std::string& error);
  void enterScene(std::unique_ptr<Scene> next);
  void runSequences(bool endOfFrame);
  void resume(Sequence& s);
  void runScriptHooks();
  void advanceScaleTweens();
  void followMusicMute();
  void dispatchTap();
  void setUpAdverts();
  template <class F>
  void guarded(const char* what, F&& f);

  EngineConfig config_;
  std::unique_ptr<SceneCatalogue> catalogue_;  // held apart, so that includers need no JSON
  std::unique_ptr<Scene> scene_;
  std::optional<std::string> pendingScene_;
  long long frame_;
  bool pointerDown_ = false, backDown_ = false;
  bool uiTookTap_ = false;  // this frame's tap hit a UI collider
  long long lastTapFrame_ = -kSceneChangeTapFrames;  // none yet: the first scene drops nothing
  long long tapsDroppedUntil_ = 0;                   // the first frame that takes taps again
  Vec2 pointer_;
  WorldOnGrid worldOnGrid_;
  std::vector<PointerTap> queuedTaps_;
  PointerGestures gestures_{[this](Vec2 ui) { return pickUiAt(ui).entity; }};
  Random random_;
  Prefs prefs_;
  Localisation localisation_;
  bool quitRequested_ = false;
  SilentAudio silent_;
  AudioSink* audio_;
  bool effectsMuted_ = false;
  LoggingDevice loggingDevice_;
  Device* device_;
  Settings settings_;
  Tweens tweens_;
  AdvertSettings advertSettings_;
  AdvertCard advertCard_;
  std::shared_ptr<AdvertEventQueue> advertEvents_ = std::make_shared<AdvertEventQueue>();
  std::unique_ptr<DesktopAdverts> desktopAdverts_;
  AdvertNetworks* adverts_ = nullptr;
  std::unique_ptr<AppOpenAdverts> appOpen_;
  std::vector<Sequence> sequences_;
  std::vector<Delayed> delayed_;
  std::vector<PendingDestroy> destroys_;
};

}  // namespace engine
