#include "platform/core/engine.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/scene_catalogue.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"

namespace engine {
namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine(EngineConfig config)
    : config_(std::move(config)), catalogue_(std::make_unique<SceneCatalogue>()), scene_(std::make_unique<Scene>("")), frame_(config_.firstFrame) {
  currentEngine = this;
  random_.seed(config_.seed);
  prefs_.open(config_.prefsDir);
  audio_ = config_.audio ? config_.audio : &silent_;
  device_ = config_.device ? config_.device : &loggingDevice_;
  std::string error;
  if (!config_.dataDir.empty() && !catalogue_->load(config_.dataDir + "/scenes/catalogue.json", error)) logInfo(error);
  error.clear();
  if (!config_.dataDir.empty() && !localisation_.load(config_.dataDir + "/localisation", error)) logInfo(error);
  error.clear();
  if (!config_.dataDir.empty() && !settings_.load(config_.dataDir + "/settings", {"links"}, error)) logInfo(error);
  setUpAdverts();
  // Room for a busy frame's taps, delayed steps and removals: the first of them mid-mission
  // then allocates nothing.
  constexpr size_t kRoom = 32;
  queuedTaps_.reserve(kRoom);
  delayed_.reserve(kRoom);
  destroys_.reserve(kRoom);
}

void Engine::setUpAdverts() {
  std::string file = config_.advertSettings.empty() ? config_.dataDir + "/settings/adverts.json" : config_.advertSettings;
  std::string error;
  auto settings = AdvertSettings::load(file, error);
  if (settings) advertSettings_ = std::move(*settings);
  else logInfo(error + "; this run shows no adverts");
  advertCard_.setTexts(advertSettings_.desktopCard);
  const bool standIn = config_.advertsFill || advertSettings_.desktopEnabled;
  double fill = settings && standIn ? advertSettings_.desktopFillRate : 0;
  desktopAdverts_ = std::make_unique<DesktopAdverts>(advertCard_, fill, advertSettings_.desktopLatencySeconds, config_.seed ^ 0x5eed0adu);
  adverts_ = settings && config_.adverts ? config_.adverts : desktopAdverts_.get();
  adverts_->connect(advertEvents_);
  appOpen_ = std::make_unique<AppOpenAdverts>(adverts_->appOpen(), advertSettings_.appOpenAdUnitId);
}

// startSequence took the coroutine handles out of their tasks, so they must be destroyed by hand.
// They go before the scene, while the entities that a suspended sequence may refer to still exist.
Engine::~Engine() {
  for (auto& s : sequences_)
    if (s.handle) s.handle.destroy();
  sequences_.clear();
  scene_.reset();
  // If a second engine was built after this one, it is the current one and must stay so when this
  // one dies.
  if (currentEngine == this) currentEngine = nullptr;
}

Engine& Engine::current() {
  if (!currentEngine) throwNoneHandle("engine");
  return *currentEngine;
}

// Runs one hook or step so that a fault stops only that call and the frame carries on. Other
// exception types pass through, and strict faults let a FaultError through too.
template <class F>
void Engine::guarded(const char* what, F&& f) {
  try {
    f();
  } catch (const FaultError& e) {
    if (strictFaults()) throw;
    logInfo(std::string(what) + " abandoned: " + e.message);
  }
}

// ---- scenes ----

void Engine::loadScene(const std::string& name) {
  const CatalogueEntry* entry = catalogue_->find(name);
  if (!entry) {
    logInfo("no scene named '" + name + "'; staying in '" + activeSceneName() + "'");
    return;
  }
  if (entry->file.empty()) {
    logInfo("the screen '" + name + "' is not in this build yet; staying in '" + activeSceneName() + "'");
    return;
  }
  pendingScene_ = name;
}

bool Engine::buildScene(const std::string& name, std::unique_ptr<Scene>& out, std::string& error) {
  const CatalogueEntry* entry = catalogue_->find(name);
  if (!entry || entry->file.empty()) {
    error = entry ? "the screen '" + name + "' is not in this build yet" : "no scene named '" + name + "' in the catalogue";
    return false;
  }
  out = std::make_unique<Scene>(name, entry->file);
  try {
    loadSceneData(config_.dataDir + "/scenes", *entry, *out);
  } catch (const SceneDataError& e) {
    error = e.what();
    out.reset();
    return false;
  }
  return true;
}

// Frees the current scene and runs the new one's hooks before returning, so it must not be called
// from a script of the scene being left. A request already pending stays pending and takes effect
// in the next step().
bool Engine::loadSceneNow(const std::string& name, std::string& error) {
  std::unique_ptr<Scene> next;
  if (!buildScene(name, next, error)) return false;
  enterScene(std::move(next));
  return true;
}

void Engine::enterScene(std::unique_ptr<Scene> next) {
  logDebug("scene '" + next->name() + "' entered");
  const size_t built = next->entityCount();  // the kept entities follow these
  scene_->moveKeptTo(*next);
  std::swap(scene_, next);
  next.reset();  // the old scene's entities die here; their sequences, moves and calls go
  ScriptRegistry::instance().endOfScene();
  tweens_.forgetCurves();
  tweens_.advance(0);
  std::erase_if(delayed_, [](const Delayed& d) { return !d.target; });
  std::erase_if(destroys_, [](const PendingDestroy& d) { return !d.target; });
  std::erase_if(sequences_, [](Sequence& s) {
    if (s.owner) return false;
    s.handle.destroy();
    return true;
  });
  // Load hooks of the whole scene first, then start hooks, as the scene stands.
  std::vector<Script*> fresh;
  for (size_t i = 0; i < scene_->entityCount(); ++i) {
    Entity* e = scene_->at(i);
    if (!e->alive() || !e->activeInHierarchy()) continue;
    for (auto& s : e->scripts)
      if (!s->started) fresh.push_back(s.get());
  }
  for (Script* s : fresh) guarded("load hook", [&] { s->awake(); });
  for (Script* s : fresh)
    if (s->entity()) {
      s->started = true;
      guarded("start hook", [&] { s->start(); });
    }
  // Only the new scene's own sources: a kept player's tune goes on uncut.
  for (size_t i = 0; i < built; ++i)
    if (Entity* e = scene_->at(i); e->alive() && e->audio && e->audio->playOnAwake) e->audio->play();
}

// ---- the frame ----

void Engine::step(const InputBatch& input) {
  if (pendingScene_) {
    std::string name = *pendingScene_, error;
    pendingScene_.reset();
    std::unique_ptr<Scene> next;
    if (buildScene(name, next, error)) {
      enterScene(std::move(next));
      tapsDroppedUntil_ = lastTapFrame_ + kSceneChangeTapFrames;
    } else {
      logInfo("scene '" + name + "' not loaded: " + error);
    }
  }

  // One tap per frame, as a finger gives them; the rest wait for the next frames. Every
  // source of taps meets here, so the window, a touch screen, input files and the
  // autoplayer all lose the same taps after a scene change.
  const bool dropTaps = dropsTaps();
  if (!dropTaps) queuedTaps_.insert(queuedTaps_.end(), input.taps.begin(), input.taps.end());
  gestures_.newFrame();
  for (const PointerEvent& ev : input.pointer)
    if (!dropTaps || ev.phase != PointerEvent::Phase::Press) gestures_.feed(ev, *scene_, time(), frame_, queuedTaps_);
  if (dropTaps) queuedTaps_.clear();  // queued for the old scene, or the release of a press made on it
  pointerDown_ = !queuedTaps_.empty();
  uiTookTap_ = false;
  if (pointerDown_) {
    pointer_ = {queuedTaps_.front().vx, queuedTaps_.front().vy};
    queuedTaps_.erase(queuedTaps_.begin());
    lastTapFrame_ = frame_;
  }
  backDown_ = input.back;
  // A tap or back press on a full-screen advert belongs to the advert.
  if (advertCard_.showing() && (pointerDown_ || backDown_)) {
    advertCard_.close();
    pointerDown_ = backDown_ = false;
  }
  if (input.appPaused || input.appResumed)
    for (size_t i = 0; i < scene_->entityCount(); ++i) {
      Entity* e = scene_->at(i);
      if (!e->alive() || !e->activeInHierarchy()) continue;
      for (auto& s : e->scripts)
        if (s->enabled) guarded("pause hook", [&] { s->onAppPause(input.appPaused); });
    }

  // The advert SDKs' news of the frame, after the app's own and before any tap or hook.
  advertCard_.advance(deltaTime());
  adverts_->advance(deltaTime());
  advertEvents_->deliver();

  if (pointerDown_) dispatchTap();
  advanceScrollPanels(*scene_, deltaTime());
  runScriptHooks();
  runSequences(false);
  double now = time();
  for (size_t i = 0; i < delayed_.size();) {
    if (delayed_[i].due <= now + 1e-9 && delayed_[i].since < frame_) {
      Delayed d = std::move(delayed_[i]);
      delayed_.erase(delayed_.begin() + static_cast<long>(i));
      if (Entity* e = d.target.get()) guarded("delayed step", [&] { runStep(*e, d.step); });
    } else {
      ++i;
    }
  }
  tweens_.advance(deltaTime());
  advanceScaleTweens();
  for (size_t i = 0; i < scene_->entityCount(); ++i)
    if (Entity* e = scene_->at(i); e->alive() && e->animator && e->animator->enabled && e->activeInHierarchy())
      e->animator->advance(deltaTime(), e->sprite.get());
  runSequences(true);
  followMusicMute();
  for (size_t i = 0; i < destroys_.size();) {
    if (destroys_[i].due <= now + 1e-9) {
      scene_->destroy(destroys_[i].target);
      destroys_.erase(destroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  scene_->reclaim();
  ++frame_;
}

static Entity* worldAt(const Scene& scene, Vec3 world);  // the world collider under a point

void Engine::dispatchTap() {
  Vec2 ui = virtualToUi(pointer_);
  if (PickHit hit = pickUiAt(ui)) {
    // A tap on a UI collider belongs to the UI alone.
    uiTookTap_ = true;
    if (Button* b = hit.entity->button.get()) b->pressedUntil = time() + Button::kPressedSeconds;
    if (Button* b = hit.entity->button.get())
      for (const auto& bind : b->onClick)
        guarded("button step", [&] {
          // Looked up at each press, inside the guard: a binding that names no entity is reported
          // and the button's other bindings still run.
          EntityRef target = scene_->findByPath(bind.target);
          if (!target) fault("button of '" + hit.name + "' names no entity '" + bind.target + "'");
          runStep(*target, bind.step);
        });
    // Returns even when the thing hit has no button, so a plain UI collider or an overlay still
    // shields the world behind it.
    return;
  }
  if (Entity* e = worldAt(*scene_, pointerWorld())) {
    // A tap hook may destroy its own entity; the handle then reads none and the remaining scripts
    // get no tap.
    EntityRef hit = e->ref();
    for (auto& s : e->scripts)
      if (s->enabled && hit) guarded("tap hook", [&] { s->onTap(); });
  }
}

void Engine::runScriptHooks() {
  size_t n = scene_->entityCount();  // entities made during this pass start next frame
  for (size_t i = 0; i < n; ++i) {
    Entity* e = scene_->at(i);
    // Most entities carry no script: ask the cheap question first.
    if (e->scripts.empty() || !e->alive() || !e->activeInHierarchy()) continue;
    // The size is read again each round, because a hook may add a script to its own entity.
    for (size_t k = 0; k < e->scripts.size(); ++k) {
      Script* s = e->scripts[k].get();
      if (!s->enabled) continue;
      if (!s->started) {
        s->started = true;
        guarded("start hook", [&] { s->start(); });
      }
      // Tested again because the start hook just above may have destroyed or deactivated the
      // entity.
      if (e->alive() && e->activeInHierarchy()) guarded("frame hook", [&] { s->update(); });
      if (!e->alive()) break;
    }
  }
}

// Compares enabled with playing to notice a tween being switched on or off. Switching on starts
// from zero; switching off returns a swinging tween to its start scale but leaves a one-way tween
// where it was. An inactive entity is skipped, so its tween pauses and later goes on from the same
// point.
void Engine::advanceScaleTweens() {
  for (size_t i = 0; i < scene_->entityCount(); ++i) {
    Entity* e = scene_->at(i);
    if (!e->alive() || !e->scaleTween || !e->activeInHierarchy()) continue;
    ScaleTween& t = *e->scaleTween;
    if (t.enabled && !t.playing) {
      t.playing = true;
      t.elapsed = 0;
    } else if (!t.enabled && t.playing) {
      t.playing = false;
      if (t.pingPong) e->localScale = t.from;
    }
    if (!t.playing) continue;
    t.elapsed += deltaTime();
    // A duration of zero counts as finished, which also avoids dividing by zero.
    float u = t.time > 0 ? t.elapsed / t.time : 1;
    float k;
    if (t.pingPong) {
      // One swing out and back spans two units of u. With a time of 2 s and 3 s elapsed, u is 1.5,
      // x is 0.5 and k is 0.5: halfway back.
      float phase = std::fmod(u, 2.0f);
      float x = phase < 1 ? phase : 2 - phase;
      k = x * x * (3 - 2 * x);  // smooth at both ends, so the swing never jerks
    } else {
      // Past its end a one-way tween holds its final value and still writes the scale each frame
      // while enabled, overriding other changes to localScale.
      k = applyEase(t.ease, std::min(u, 1.0f));
    }
    e->localScale = t.from + (t.to - t.from) * k;
  }
}

// The sink's track follows the mute of the music source that plays it, in the frame the
// game sets it.
void Engine::followMusicMute() {
  // The first playing music source in entity order decides. With none playing, the sink keeps its
  // last mute state.
  for (size_t i = 0; i < scene_->entityCount(); ++i)
    if (Entity* e = scene_->at(i); e->alive() && e->audio && e->audio->music && e->audio->playing) {
      audio_->setMusicMuted(e->audio->mute);
      return;
    }
}

// ---- sequences and delayed calls ----

void Engine::startSequence(EntityRef owner, Task task) {
  // Takes the coroutine over from the task, then runs it at once, inside the caller, up to its
  // first wait.
  Task::Handle h = task.release();
  if (!h) return;
  sequences_.push_back({h, owner});
  resume(sequences_.back());
}

// Records when and in which frame the wait began; runSequences decides from these when it ends. A
// wait of 1 s begun in frame 30 has wakeTime 1.5 and ends in frame 90.
void Engine::suspendOn(Task::Handle h, WaitKind kind, double seconds) {
  auto& p = h.promise();
  p.kind = kind;
  p.wakeTime = time() + seconds;
  p.sinceFrame = frame_;
}

void Engine::resume(Sequence& seq) {
  // Copied first and used alone from here on: the coroutine may start another sequence, which can
  // reallocate sequences_ and leave seq dangling.
  Task::Handle h = seq.handle;
  // Cleared so that an old wait cannot count as due again; the next wait sets it through
  // suspendOn.
  h.promise().kind = WaitKind::None;
  h.resume();
  if (h.promise().error) {
    auto err = h.promise().error;
    // Taken out of the promise, so the same fault is not reported a second time.
    h.promise().error = nullptr;
    try {
      std::rethrow_exception(err);
    } catch (const FaultError& e) {
      if (strictFaults()) throw;
      logInfo("timed sequence abandoned: " + e.message);
    }
  }
}

void Engine::runSequences(bool endOfFrame) {
  double now = time();
  size_t n = sequences_.size();  // sequences started now first run their waits later
  for (size_t i = 0; i < n && i < sequences_.size(); ++i) {
    Task::Handle h = sequences_[i].handle;
    if (!h || h.done() || !sequences_[i].owner) continue;
    auto& p = h.promise();
    bool due = false;
    // An end-of-frame wait may end in the frame it began, whereas the other kinds need a later
    // one. One begun in frame 5 by a frame hook ends at the close of frame 5; if the sequence then
    // waits for the end of a frame again, it resumes in frame 6, since this pass has already gone
    // by it.
    if (endOfFrame)
      due = p.kind == WaitKind::EndOfFrame && p.sinceFrame <= frame_;
    else if (p.kind == WaitKind::NextFrame)
      due = p.sinceFrame < frame_;
    else if (p.kind == WaitKind::Seconds)
      due = p.sinceFrame < frame_ && p.wakeTime <= now + 1e-9;
    if (!due) continue;
    // A copy, because resuming may grow the vector this entry lives in.
    Sequence copy = sequences_[i];
    resume(copy);
  }
  // Swept after the loop so the indices above stay valid. A sequence whose owner has died is
  // destroyed in mid-wait and never finishes its remaining steps.
  std::erase_if(sequences_, [](Sequence& s) {
    if (s.handle && !s.handle.done() && s.owner) return false;
    if (s.handle) s.handle.destroy();
    return true;
  });
}

void Engine::invoke(EntityRef target, const std::string& step, double delay) {
  // Keeps the current frame, so even a delay of zero waits for the next one. Half a second asked
  // for in frame 10 comes due in frame 40.
  delayed_.push_back({target, step, time() + delay, frame_});
}

void Engine::destroy(EntityRef e, double delay) {
  // Without a delay the entity is destroyed during this call, so the caller must expect its handle
  // to read none afterwards.
  if (delay <= 0)
    scene_->destroy(e);
  else
    destroys_.push_back({e, time() + delay});
}

EntityRef Engine::instantiate(EntityRef original, Vec3 position) {
  EntityRef copy = scene_->instantiate(original, position);
  // The copy's scripts get their load hook now and their start hook before their first frame.
  std::vector<Script*> fresh;
  // Finds the copy's whole subtree by climbing from each entity to its root, which relies on the
  // copy having no parent. Scripts are gathered before their hooks run, as a hook may add more
  // entities.
  for (size_t i = 0; i < scene_->entityCount(); ++i) {
    Entity* e = scene_->at(i);
    Entity* root = e;
    while (root->parent()) root = root->parent().get();
    if (root == copy.get())
      for (auto& s : e->scripts) fresh.push_back(s.get());
  }
  for (Script* s : fresh) guarded("load hook", [&] { s->awake(); });
  return copy;
}

// ---- moves ----

void Engine::moveAlongPath(EntityRef who, const MoveArgs& args) {
  const std::vector<Vec3>* pts = scene_->path(args.path);
  if (!pts) {
    // The handle is tested first, since reading the name through an empty one would raise a fault
    // of its own and hide the missing path.
    fault("no named path '" + std::string(args.path) + "' for the move of '" + (who ? who->name : std::string("?")) + "'");
    return;
  }
  tweens_.move(who, args.path, *pts, args);
}

void Engine::moveToPosition(EntityRef who, const MoveArgs& args) { tweens_.moveTo(who, args); }

// ---- cameras and picking ----

Entity* Engine::mainCamera() const {
  // With several active cameras the first in entity order wins; callers must be ready for null.
  for (size_t i = 0; i < scene_->entityCount(); ++i)
    if (Entity* e = scene_->at(i); e->alive() && e->camera && e->activeInHierarchy()) return e;
  return nullptr;
}

Vec3 Engine::virtualToWorld(Vec2 v) const {
  Entity* cam = mainCamera();
  float half = cam ? cam->camera->orthographicSize : 7.5f;
  Vec3 c = cam ? cam->position() : Vec3{};
  const WorldOnGrid& g = worldOnGrid_;
  return {c.x + (v.x - g.centreX) / g.halfHeight * half, c.y + (g.centreY - v.y) / g.halfHeight * half, 0};
}

Vec2 Engine::worldToVirtual(Vec3 w) const {
  Entity* cam = mainCamera();
  float half = cam ? cam->camera->orthographicSize : 7.5f;
  Vec3 c = cam ? cam->position() : Vec3{};
  const WorldOnGrid& g = worldOnGrid_;
  return {g.centreX + (w.x - c.x) / half * g.halfHeight, g.centreY - (w.y - c.y) / half * g.halfHeight};
}

namespace {
struct Box {
  float x0, x1, y0, y1, front;
};
// Needs a collider. The absolute values keep a mirrored entity's box the right way round: size 3
// at scale -2 gives a half width of 3, while a centre offset of 1 correctly moves to -2. Front is
// the smallest z.
Box boxOf(const Entity& e) {
  Vec3 p = e.position() + e.shakeOffset;
  Vec3 s = e.worldScale();
  const BoxCollider& c = *e.collider;
  Vec3 ctr = p + mul(s, c.center);
  float hw = std::abs(c.size.x * s.x) / 2, hh = std::abs(c.size.y * s.y) / 2;
  return {ctr.x - hw, ctr.x + hw, ctr.y - hh, ctr.y + hh, ctr.z - std::abs(c.size.z * s.z) / 2};
}
}  // namespace

// The world under the pointer, as the scripts that poll taps see it: nothing when a UI
// collider took this frame's tap, so a button never also presses what lies behind it.
PickHit Engine::pick() const { return uiTookTap_ ? PickHit{} : pickAt(pointerWorld()); }

template <class Pred>
static Entity* pickIn(const Scene& scene, Vec2 at, Pred inSpace) {
  Entity* best = nullptr;
  float bestFront = std::numeric_limits<float>::infinity();
  int bestOrder = std::numeric_limits<int>::min();
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->collider || !e->collider->enabled || !inSpace(*e) || !e->activeInHierarchy()) continue;
    Box b = boxOf(*e);
    // Points exactly on an edge count as inside.
    if (at.x < b.x0 || at.x > b.x1 || at.y < b.y0 || at.y > b.y1) continue;
    // A collider without a sprite competes as if drawn at order 0. If front and order both tie,
    // the earlier entity keeps the hit.
    int order = e->sprite ? e->sprite->sortingOrder : 0;
    // The front face nearest the camera wins; on a tie, what is drawn on top.
    if (b.front < bestFront - 1e-6f || (std::abs(b.front - bestFront) <= 1e-6f && order > bestOrder)) {
      bestFront = b.front;
      bestOrder = order;
      best = e;
    }
  }
  return best;
}

// Copies the name and tag, so they stay readable after the entity dies.
static PickHit hitOf(Entity* e) { return e ? PickHit{e->ref(), e->name, e->tag} : PickHit{}; }

static Entity* worldAt(const Scene& scene, Vec3 world) {
  return pickIn(scene, {world.x, world.y}, [](const Entity& e) { return e.space() == EntitySpace::World; });
}

PickHit Engine::pickAt(Vec3 world) const { return hitOf(worldAt(*scene_, world)); }

void Engine::pick(PickHit& into) const {
  Entity* e = uiTookTap_ ? nullptr : worldAt(*scene_, pointerWorld());
  into.entity = e ? e->ref() : EntityRef{};
  if (e) {
    into.name = e->name;
    into.tag = e->tag;
  } else {
    into.name.clear();
    into.tag.clear();
  }
}

// The drawn overlay that blocks taps and lies on top of every other, if one is drawn.
static EntityRef topTapBlocker(const Scene& scene) {
  EntityRef top;
  for (size_t i = 0; i < scene.entityCount(); ++i) {
    Entity* e = scene.at(i);
    if (!e->alive() || !e->sprite || !e->sprite->blocksTaps || !e->sprite->enabled || e->space() != EntitySpace::Ui || !e->activeInHierarchy()) continue;
    // Between equal orders the first found stays.
    if (!top || e->sprite->sortingOrder > top->sprite->sortingOrder) top = e->ref();
  }
  return top;
}

PickHit Engine::pickUiAt(Vec2 ui) const {
  EntityRef blocker = topTapBlocker(*scene_);
  // With an overlay at order 50, a collider at 50 is blocked and one at 51 can be hit.
  int floor = blocker ? blocker->sprite->sortingOrder : std::numeric_limits<int>::min();
  // A panel's content is hit only inside the panel's window, where it can be seen; nothing
  // drawn beneath an overlay is hit, and a tap on the overlay itself is taken by it.
  Entity* hit = pickIn(*scene_, ui, [ui, floor](const Entity& e) {
    return e.space() == EntitySpace::Ui && inside(clipOf(e), ui) && (e.sprite ? e.sprite->sortingOrder : 0) > floor;
  });
  // The overlay takes the tap wherever it falls; its own bounds are not consulted.
  if (!hit && blocker) return {blocker, blocker->name, blocker->tag};
  return hitOf(hit);
}

// Gives the centre of the box, shake included. It does not check whether the collider is enabled
// or whether something else would take the tap there.
std::optional<Vec2> Engine::tapPointOf(const Entity& e) const {
  if (!e.collider) return std::nullopt;
  Box b = boxOf(e);
  float cx = (b.x0 + b.x1) / 2, cy = (b.y0 + b.y1) / 2;
  if (e.space() == EntitySpace::Ui) return uiToVirtual({cx, cy});
  return worldToVirtual({cx, cy, 0});
}

const char* Engine::outOfReach(const Entity& e, Vec2 at) const {
  const WorldOnGrid& g = worldOnGrid_;
  if (!(std::abs(at.x - g.centreX) < g.halfWidth && std::abs(at.y - g.centreY) < g.halfHeight)) return "outside the picture";
  if (e.space() == EntitySpace::Ui && !inside(clipOf(e), virtualToUi(at))) return "in the hidden part of a scrolling panel";
  return nullptr;
}

}  // namespace engine
