#pragma once
// Path moves, position moves and shakes, advanced once per frame by the frame loop.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/random.h"
#include "platform/tween/ease.h"
#include "platform/tween/path_curve.h"

namespace engine {

struct MoveArgs {
  std::string path;        // a named path (path moves)
  bool reverse = false;    // walk the path's way-points backwards
  Vec3 position;           // target (position moves)
  float time = 1;
  int easetype = kEaseDefault;
  std::string onComplete;  // step to run when the move ends
  EntityRef oncompleteTarget;
};

class Tweens {
 public:
  // Starts a move of `who` along `points`, from where it stands. A move already running on
  // it is replaced without its completion step.
  void move(EntityRef who, const std::vector<Vec3>& points, const MoveArgs& args);
  void shake(EntityRef who, Vec3 amount, float time);
  void pause(EntityRef who);
  void resume(EntityRef who);
  bool moving(EntityRef who) const;
  void advance(float dt);
  void clear() { tweens_.clear(); }
  size_t count() const { return tweens_.size(); }
  // Moves and shakes started so far (for benchmarks telling busy frames from steady ones).
  unsigned long long started() const { return started_; }

 private:
  struct Tween {
    EntityRef target;
    bool isShake = false;
    std::unique_ptr<PathCurve> curve;
    Vec3 shakeAmount;
    float duration = 1, elapsed = 0;
    int ease = kEaseDefault;
    std::string onComplete;
    EntityRef completeTarget;
    bool paused = false;
    bool done = false;
  };
  std::vector<Tween> tweens_;
  Random shakeRandom_;
  unsigned long long started_ = 0;  // shakes are looks only; they never draw from the game's numbers
};

}  // namespace engine
