#pragma once
// Path moves, position moves and shakes, advanced once per frame by the frame loop.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/string_hash.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"
#include "platform/tween/path_curve.h"

namespace engine {

// The names are read during the call that starts the move: a literal, or any text that
// outlives the call.
struct MoveArgs {
  std::string_view path;   // a named path (path moves)
  bool reverse = false;    // walk the path's way-points backwards
  Vec3 position;           // target (position moves)
  float time = 1;
  int easetype = kEaseDefault;
  std::string_view onComplete;  // step to run when the move ends
  EntityRef oncompleteTarget;
};

class Tweens {
 public:
  // Room for the moves of a busy frame: every patient, the nurse and a few shakes.
  Tweens() { tweens_.reserve(64); }
  // Starts a move of `who` from where it stands along `points`, the way-points of the path
  // named `pathName`, or in a straight line to `args.position`. A move already running on
  // it is replaced without its completion step.
  void move(EntityRef who, std::string_view pathName, const std::vector<Vec3>& points, const MoveArgs& args);
  void moveTo(EntityRef who, const MoveArgs& args);
  // The scene whose paths the cached curves follow has gone; moves under way keep theirs.
  void forgetCurves() { curves_.clear(); }
  void shake(EntityRef who, Vec3 amount, float time);
  void pause(EntityRef who);
  void resume(EntityRef who);
  bool moving(EntityRef who) const;
  void advance(float dt);
  void clear() { tweens_.clear(); }
  size_t count() const { return tweens_.size(); }
  // Moves and shakes started so far (for benchmarks telling busy frames from steady ones).
  unsigned long long started() const { return started_; }
  // Curves built so far: a walk the first time it is made from its place.
  unsigned long long curvesBuilt() const { return curvesBuilt_; }

 private:
  struct Tween {
    EntityRef target;
    bool isShake = false;
    std::shared_ptr<const PathCurve> curve;  // none: a straight line from `from` to `to`
    Vec3 from, to;
    Vec3 shakeAmount;
    float duration = 1, elapsed = 0;
    int ease = kEaseDefault;
    const std::string* onComplete = nullptr;  // one of stepNames_
    EntityRef completeTarget;
    bool paused = false;
    bool done = false;
  };
  // Walks repeat: the same path from the same place (a chair, the end of the last leg). Its
  // curve is built the first time and shared by every later walk.
  struct CachedCurve {
    std::string path;
    bool reverse;
    Vec3 start;
    std::shared_ptr<const PathCurve> curve;
  };
  void start(EntityRef who, Tween t, const MoveArgs& args);
  std::shared_ptr<const PathCurve> curveFor(std::string_view pathName, const std::vector<Vec3>& points, bool reverse, Vec3 start);

  std::vector<Tween> tweens_;
  std::vector<CachedCurve> curves_;
  // Completion steps are few names, each kept once, so a move stores no text of its own.
  std::unordered_set<std::string, StringHash, std::equal_to<>> stepNames_;
  Random shakeRandom_;  // shakes are looks only; they never draw from the game's numbers
  unsigned long long started_ = 0, curvesBuilt_ = 0;
};

}  // namespace engine
