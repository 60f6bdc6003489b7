#pragma once
// Which script classes scene data may name, and what each lets go when a scene goes.
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/script.h"

namespace engine {

class ScriptRegistry {
 public:
  static ScriptRegistry& instance();

  template <class T>
  void add() {
    types_[T::kTypeName] = &scriptType<T>();
  }
  // What belongs to one scene (handles of its entities, signals of its taps) is let go by
  // these when the next scene is entered, before its load hooks, so none outlives its scene.
  void addSceneStatics(void (*drop)()) { sceneEnds_.push_back(drop); }
  void endOfScene() const {
    for (auto d : sceneEnds_) d();
  }

  const ScriptType* find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
  }

 private:
  std::unordered_map<std::string, const ScriptType*> types_;
  std::vector<void (*)()> sceneEnds_;
};

}  // namespace engine
