#pragma once
// Which script classes scene data may name, and the class-wide fields of each class.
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
    if constexpr (requires { T::resetStatics(); }) resets_.push_back(&T::resetStatics);
    if constexpr (requires { T::endOfScene(); }) sceneEnds_.push_back(&T::endOfScene);
  }
  // For class-wide fields of classes that are not scripts.
  void addStatics(void (*reset)()) { resets_.push_back(reset); }
  // Class-wide values that belong to one scene (handles of its entities, signals of its
  // taps) are let go by a class's `endOfScene()` when that scene goes, so none outlives it.
  void addSceneStatics(void (*drop)()) { sceneEnds_.push_back(drop); }
  void endOfScene() const {
    for (auto d : sceneEnds_) d();
  }

  const ScriptType* find(const std::string& name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second;
  }
  // Restores every class-wide field to its program-start value: a fresh run of the program.
  void resetAllStatics() const {
    for (auto r : resets_) r();
  }

 private:
  std::unordered_map<std::string, const ScriptType*> types_;
  std::vector<void (*)()> resets_;
  std::vector<void (*)()> sceneEnds_;
};

}  // namespace engine
