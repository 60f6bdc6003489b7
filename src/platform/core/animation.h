#pragma once
// Animation sets, as the art manifest lists them: states of frames with their rates,
// and the triggers that start a state.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

inline constexpr float kMostFramesPerSecond = 1000;

struct AnimationState {
  std::string name;
  std::vector<std::string> frames;
  float fps = 10;
  bool loop = true;
  int next = -1;  // state entered when a non-looping state ends
};

struct AnimationSet {
  std::vector<AnimationState> states;
  int defaultState = 0;
  std::unordered_map<std::string, int> triggers;
};

// Hashes a name the same whether it comes as a string or a view, so that a set is found by
// a name nobody copied.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
};

class AnimationLibrary {
 public:
  using Sets = std::unordered_map<std::string, AnimationSet, NameHash, std::equal_to<>>;

  // Reads the "animations" of an art manifest; returns false with a message on bad data.
  // Animators point at the sets and their names: it is loaded once, before any scene.
  bool load(const std::string& manifestPath, std::string& error);
  // The same from the manifest's text; messages name `manifestPath`.
  bool loadText(const std::string& text, const std::string& manifestPath, std::string& error);
  const AnimationSet* find(std::string_view path) const;
  // The set's entry, its name included; none when the manifest lacks it.
  const Sets::value_type* entry(std::string_view path) const;
  bool empty() const { return sets_.empty(); }
  // The length of the longest frame name: a sprite with this room takes any frame in place.
  size_t longestFrame() const { return longestFrame_; }

 private:
  Sets sets_;
  size_t longestFrame_ = 0;
};

// The library that animators look their sets up in.
AnimationLibrary& animationLibrary();

}  // namespace engine
