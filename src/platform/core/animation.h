#pragma once
// Animation sets, as the art manifest lists them: states of frames with their rates,
// and the triggers that start a state.
#include <string>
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

class AnimationLibrary {
 public:
  // Reads the "animations" of an art manifest; returns false with a message on bad data.
  bool load(const std::string& manifestPath, std::string& error);
  // The same from the manifest's text; messages name `manifestPath`.
  bool loadText(const std::string& text, const std::string& manifestPath, std::string& error);
  const AnimationSet* find(const std::string& path) const;
  bool empty() const { return sets_.empty(); }

 private:
  std::unordered_map<std::string, AnimationSet> sets_;
};

// The library that animators look their sets up in.
AnimationLibrary& animationLibrary();

}  // namespace engine
