#pragma once
// Script components. Each game class declares its fields and its named steps once, in a
// `declare` function; that one declaration loads the fields from scene data, copies them
// when a template is copied (references inside the copied subtree are remapped), and
// dumps them for tests and bug reports. A file that declares fields includes
// script_fields.h, which brings the field kinds and JSON; the rest need neither.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/core/entity.h"
#include "platform/core/task.h"

namespace engine {

using Json = nlohmann::json;

// Bad scene data: where (a JSON path inside the file) and why.
struct DataError : std::exception {
  std::string place, reason;
  DataError(std::string p, std::string r) : place(std::move(p)), reason(std::move(r)) {}
  const char* what() const noexcept override { return reason.c_str(); }
};

struct LoadContext {
  std::function<EntityRef(const std::string& path)> resolve;  // throws DataError
};
using Remap = std::function<EntityRef(EntityRef)>;

class Script;

struct FieldInfo {
  std::string name;
  std::function<void(Script&, const Json&, const LoadContext&)> load;
  std::function<Json(const Script&)> dump;
  std::function<void(Script&, const Script&, const Remap&)> copy;
};

struct ScriptType {
  std::string name;
  std::function<std::unique_ptr<Script>()> create;
  std::vector<FieldInfo> fields;
  std::unordered_map<std::string, std::function<void(Script&)>> steps;
  const FieldInfo* field(std::string_view n) const {
    for (auto& f : fields)
      if (f.name == n) return &f;
    return nullptr;
  }
};

class Script {
 public:
  virtual ~Script() = default;
  virtual const ScriptType& type() const = 0;

  // Hooks. awake: when the scene is built (before any start); start: before the first
  // frame hook; update: every frame; onTap: its entity's collider was tapped.
  virtual void awake() {}
  virtual void start() {}
  virtual void update() {}
  virtual void onTap() {}
  virtual void onAppPause(bool /*paused*/) {}

  EntityRef entity() const { return entity_; }
  Entity& self() const { return *entity_; }

  // Starts a timed sequence owned by this script; its first steps run now.
  void startSequence(Task task);
  // Runs the named step on this script's entity after `delay` seconds of game time.
  void invoke(const std::string& step, double delay);

  bool enabled = true;
  bool started = false;
  void attach(EntityRef e) { entity_ = e; }

 private:
  EntityRef entity_;
};

// Runs the step `name` on the first script of `target` that declares it. A name that no
// script of the entity declares is a data fault.
void runStep(Entity& target, const std::string& name);

template <class V>
struct FieldCodec;

template <class T>
class ScriptDecl {
 public:
  explicit ScriptDecl(ScriptType& t) : t_(t) {}
  // Defined in script_fields.h.
  template <class V>
  ScriptDecl& field(const char* name, V T::*member);
  ScriptDecl& step(const char* name, void (T::*op)()) {
    t_.steps[name] = [op](Script& s) { (static_cast<T&>(s).*op)(); };
    return *this;
  }
  // A step bound to a row of data: running it calls `op` with `row`. A table of rows read by
  // one operation declares each row's step this way; the row must outlive the program's
  // script types (a table of static storage).
  template <class Row>
  ScriptDecl& step(const char* name, std::type_identity_t<void (T::*)(const Row&)> op, const Row& row) {
    t_.steps[name] = [op, r = &row](Script& s) { (static_cast<T&>(s).*op)(*r); };
    return *this;
  }

 private:
  ScriptType& t_;
};

template <class T>
const ScriptType& scriptType() {
  static const ScriptType type = [] {
    ScriptType t;
    t.name = T::kTypeName;
    t.create = [] { return std::make_unique<T>(); };
    ScriptDecl<T> d(t);
    T::declare(d);
    return t;
  }();
  return type;
}

// The base every game script derives from: it ties the class to its declaration.
template <class T>
class ScriptOf : public Script {
 public:
  const ScriptType& type() const override { return scriptType<T>(); }
};

}  // namespace engine
