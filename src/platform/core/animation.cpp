/*
 * Reads animation sets from a JSON manifest into a shared library, and steps animators through
 * them. Loading turns state names into indexes, so playing a set needs no lookup by name except
 * for triggers. An animator holds pointers into the library's map, plus a state index and a clock
 * that enter() resets together. advance() turns that clock into a frame and writes its name to the
 * sprite.
 */
#include "platform/core/animation.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <map>
#include <sstream>
#include <stdexcept>

#include "platform/core/data_file.h"
#include "platform/core/components.h"
#include "platform/core/log.h"

namespace engine {

AnimationLibrary& animationLibrary() {
  static AnimationLibrary lib;
  return lib;
}

bool AnimationLibrary::load(const std::string& manifestPath, std::string& error) {
  // Checked before opening, because on some systems a folder opens as a stream and fails only when
  // read.
  if (std::string why = notADataFile(manifestPath); !why.empty()) {
    error = manifestPath + ": " + why;
    return false;
  }
  std::ifstream in(manifestPath, std::ios::binary);
  if (!in) {
    error = manifestPath + ": cannot open";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return loadText(text.str(), manifestPath, error);
}

bool AnimationLibrary::loadText(const std::string& text, const std::string& manifestPath, std::string& error) {
  // Set ahead of each step that may throw, so that the handler at the end can say where in the
  // manifest the bad value is.
  std::string place = "/";
  try {
    nlohmann::json j;
    std::size_t byte = 0;
    std::string why;
    if (!parseDataText(text, j, byte, why)) {
      error = manifestPath + ": at byte " + std::to_string(byte) + ": not valid JSON (" + why + ")";
      return false;
    }
    // Read aside and taken whole: a refused manifest leaves the library as it was.
    Sets sets;
    size_t longest = 0;
    place = "/animations";
    for (auto& [path, jset] : j.at("animations").items()) {
      const std::string at = "/animations/" + path;
      place = at + "/states";
      AnimationSet set;
      std::unordered_map<std::string, int> index;
      // Throws on an unknown name, so the indexes stored for `next`, the default and the triggers
      // are valid positions in `states`.
      auto state = [&index](const std::string& name) {
        auto it = index.find(name);
        if (it == index.end()) throw std::runtime_error("no state '" + name + "' in the set");
        return it->second;
      };
      for (auto& [name, js] : jset.at("states").items()) {
        place = at + "/states/" + name;
        AnimationState st;
        st.name = name;
        st.frames = js.at("frames").get<std::vector<std::string>>();
        st.fps = js.value("fps", 10.0f);
        // The frame shown is the clock times the rate: a rate at or below 0, or a huge one,
        // would make that a frame number out of range.
        if (!(st.fps > 0 && st.fps <= kMostFramesPerSecond)) throw std::runtime_error("fps is above 0 and at most " + std::to_string(static_cast<int>(kMostFramesPerSecond)));
        st.loop = js.value("loop", true);
        for (const std::string& f : st.frames) longest = std::max(longest, f.size());
        // Taken before the push, when the size is still the position the new state will get.
        index[name] = static_cast<int>(set.states.size());
        set.states.push_back(std::move(st));
      }
      // A second pass, because `next` may name a state that comes later. A `next` that is not a
      // string is ignored, leaving -1.
      for (auto& [name, js] : jset.at("states").items()) {
        place = at + "/states/" + name + "/next";
        if (js.contains("next") && js["next"].is_string()) set.states[index[name]].next = state(js["next"].get<std::string>());
      }
      place = at + "/default";
      // The JSON library keeps object keys sorted, so without a "default" the first state is the
      // first by name: "idle" before "walk", whatever their order in the file. A set with no
      // states has nothing to find and is refused.
      set.defaultState = state(jset.value("default", set.states.empty() ? std::string() : set.states[0].name));
      place = at + "/triggers";
      if (jset.contains("triggers"))
        for (auto& [t, target] : jset["triggers"].items()) set.triggers[t] = state(target.get<std::string>());
      sets[path] = std::move(set);
    }
    // Nothing after this point can fail on bad data, so the sets and the longest length change
    // together.
    sets_ = std::move(sets);
    longestFrame_ = longest;
  } catch (const std::exception& e) {
    error = manifestPath + ": at " + printable(place) + ": " + printable(e.what());
    return false;
  }
  return true;
}

const AnimationLibrary::Sets::value_type* AnimationLibrary::entry(std::string_view path) const {
  auto it = sets_.find(path);
  return it == sets_.end() ? nullptr : &*it;
}

const AnimationSet* AnimationLibrary::find(std::string_view path) const {
  const Sets::value_type* e = entry(path);
  return e ? &e->second : nullptr;
}

void Animator::setController(std::string_view path) {
  // Returning here keeps the current state and clock, so setting the same path every frame does
  // not restart the animation.
  if (path == *path_) return;
  if (const AnimationLibrary::Sets::value_type* e = animationLibrary().entry(path)) {
    path_ = &e->first;
    set_ = &e->second;
  } else {
    // Names of sets the manifest lacks are kept here, once each, with whether they were
    // reported (a name asked for before the art was loaded is reported once it is).
    static std::map<std::string, bool, std::less<>> unknown;
    auto it = unknown.find(path);
    if (it == unknown.end()) it = unknown.emplace(std::string(path), false).first;
    if (!it->second && !animationLibrary().empty()) {
      it->second = true;
      logInfo("animation set '" + it->first + "' is not in the art manifest");
    }
    // Map keys stay where they are as others are added, and the map lives until the program ends,
    // so the pointer stays valid.
    path_ = &it->first;
    set_ = nullptr;
  }
  // State -1 goes with a null set; advance() and stateName() test for both before indexing.
  enter(set_ ? set_->defaultState : -1);
}

// Starts the target from its first frame even if it is already the current state. A name the set
// lacks does nothing.
void Animator::setTrigger(const std::string& name) {
  if (!set_) return;
  auto it = set_->triggers.find(name);
  if (it != set_->triggers.end()) enter(it->second);
}

const std::string& Animator::stateName() const {
  static const std::string none;
  return set_ && state_ >= 0 ? set_->states[static_cast<size_t>(state_)].name : none;
}

void Animator::enter(int state) {
  state_ = state;
  clock_ = 0;
}

void Animator::advance(float dt, SpriteRenderer* out) {
  if (!set_ || state_ < 0) return;
  const AnimationState* st = &set_->states[static_cast<size_t>(state_)];
  clock_ += dt * speed;
  // A state without frames leaves the sprite alone and is not left through `next`; this also keeps
  // the modulo below from dividing by zero.
  if (st->frames.empty()) return;
  auto frame = static_cast<size_t>(clock_ * st->fps);
  if (frame >= st->frames.size()) {
    if (st->loop) {
      // Four frames at 10 per second last 0.4 s: a clock of 0.45 wraps to 0.05 and shows frame 0.
      // Wrapping also keeps the clock small, and the modulo catches a product rounded up to the
      // frame count.
      clock_ = std::fmod(clock_, static_cast<float>(st->frames.size()) / st->fps);
      frame = static_cast<size_t>(clock_ * st->fps) % st->frames.size();
    } else if (st->next >= 0) {
      // The time past the end is dropped, and a long dt moves on by one state at most.
      enter(st->next);
      st = &set_->states[static_cast<size_t>(state_)];
      frame = 0;
      if (st->frames.empty()) return;
    } else {
      frame = st->frames.size() - 1;
    }
  }
  // The comparison spares a string copy on the frames where the picture stays the same.
  if (out && out->sprite != st->frames[frame]) out->sprite = st->frames[frame];
}

}  // namespace engine
