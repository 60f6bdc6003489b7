#pragma once
// The built-in components an entity may carry. Each is plain data that the frame loop,
// the renderer or the audio sink reads; the game sets them through these fields.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/render_list.h"
#include "platform/core/math.h"

namespace engine {

struct AnimationSet;

struct SpriteRenderer {
  bool enabled = true;
  std::string sprite;  // resource name; empty draws nothing
  bool flipX = false;
  int sortingOrder = 0;
  Rgba color;
  // A full-screen overlay: while drawn, no UI tap reaches what lies beneath it.
  bool blocksTaps = false;
};

class Animator {
 public:
  bool enabled = true;
  float speed = 1;

  // Puts the set found at `path` on the animator. The same set again changes nothing.
  void setController(std::string_view path);
  const std::string& controller() const { return *path_; }
  void setTrigger(const std::string& name);
  // Name of the current state, "" when the set is unknown.
  const std::string& stateName() const;
  // Advances the frames by dt scaled by `speed`; writes the frame's sprite into `out`.
  void advance(float dt, SpriteRenderer* out);

 private:
  void enter(int state);
  // The name as the library keeps it (or, for a set it lacks, as the animator keeps it), so
  // that changing sets copies no text.
  const std::string* path_ = &kNoSet;
  static inline const std::string kNoSet;
  const AnimationSet* set_ = nullptr;
  int state_ = -1;
  float clock_ = 0;
};

struct BoxCollider {
  bool enabled = true;
  Vec3 size{1, 1, 0.2f};
  Vec3 center;
};

enum class LabelAlign { Left, Center, Right };

struct TextLabel {
  bool enabled = true;
  std::string text;
  std::string font = "default";
  int fontSize = 40;  // virtual pixels of line height
  Rgba color{0.1f, 0.12f, 0.15f, 1};
  LabelAlign align = LabelAlign::Center;
  bool bold = false;
  float wrapWidth = 0;  // virtual pixels; longer lines wrap inside it. 0: no wrapping
  std::optional<int> sortingOrder;  // for a label with no sprite under it to take its place from
  // The language the text is written in, when it is not the current one (a language's own
  // name on a list of languages): it picks the font where scripts share letters (CJK).
  std::string language;
};

struct AudioSource {
  std::string clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;
  bool playOnAwake = false;
  bool music = false;  // long looping track rather than an effect
  // An effect is sent to the engine's audio sink unless muted. A music track always
  // starts, silent while muted, so that unmuting brings it in at once; its mute is then
  // followed every frame.
  void play();
  bool playing = false;  // a music source whose track the sink was given
};

struct Light {
  bool enabled = true;
  Rgba color{1, 0.95f, 0.8f, 1};
  float intensity = 1;
  float range = 3;
};

struct Camera {
  float orthographicSize = 7.5f;
};

// A UI button: a tap on its entity's collider runs these named steps. It is drawn by its
// entity's sprite renderer with `normalSprite` (when set), and for a moment after a press
// with `pressedSprite`, or darker and a little smaller when it has none.
struct Button {
  struct Binding {
    std::string target;  // entity path
    std::string step;
  };
  std::vector<Binding> onClick;
  std::string normalSprite;
  std::string pressedSprite;
  double pressedUntil = -1;  // game time
  static constexpr double kPressedSeconds = 0.15;
};

// A scale tween: enabling it plays it. A one-shot tween (the stars' pop) goes from `from`
// to `to` in `time` with its ease and stays there; a ping-pong one (a pulse) swings
// between them while enabled and leaves the entity at `from` once disabled.
struct ScaleTween {
  bool enabled = false;
  Vec3 from{1, 1, 1}, to{1.1f, 1.1f, 1};
  float time = 0.3f;
  int ease = -1;  // ease number; -1 is the library's default
  bool pingPong = false;
  // Run state, kept by the frame loop.
  bool playing = false;
  float elapsed = 0;
};

}  // namespace engine
