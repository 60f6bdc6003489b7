#pragma once
// Checked handles: a handle reads as none once its entity is destroyed or its scene is
// gone. Nothing in the game holds a raw pointer across frames.
#include <cstdint>
#include <vector>

namespace engine {

class Entity;

// The slot table behind entity handles. A slot's generation changes when its entity dies,
// so every old handle to it reads none.
class EntitySlots {
 public:
  static EntitySlots& instance();  // the one table; inline, as every handle reads it
  uint32_t add(Entity* e, uint32_t& generation);
  void kill(uint32_t index);
  Entity* get(uint32_t index, uint32_t generation) const {
    return index < ptrs_.size() && gens_[index] == generation ? ptrs_[index] : nullptr;
  }

 private:
  std::vector<Entity*> ptrs_;
  std::vector<uint32_t> gens_;
  std::vector<uint32_t> free_;
};

template <class T>
class Ref;

template <>
class Ref<Entity> {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(uint32_t index, uint32_t gen) : index_(index), gen_(gen) {}
  Entity* get() const { return index_ == kNone ? nullptr : EntitySlots::instance().get(index_, gen_); }
  explicit operator bool() const { return get() != nullptr; }
  Entity* operator->() const;  // faults when none
  Entity& operator*() const { return *operator->(); }
  bool operator==(const Ref& o) const { return index_ == o.index_ && gen_ == o.gen_; }
  // Any fixed order, so handles can key a map that outlives the entities.
  bool operator<(const Ref& o) const { return index_ != o.index_ ? index_ < o.index_ : gen_ < o.gen_; }

 private:
  static constexpr uint32_t kNone = 0xffffffffu;
  uint32_t index_ = kNone;
  uint32_t gen_ = 0;
};

using EntityRef = Ref<Entity>;

// Constant-initialised (its lists start empty), so reading it needs no start-up guard.
inline EntitySlots theEntitySlots;
inline EntitySlots& EntitySlots::instance() { return theEntitySlots; }

// A component lives exactly as long as its entity.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(EntityRef owner, T* p) : owner_(owner), p_(p) {}
  T* get() const { return p_ && owner_.get() ? p_ : nullptr; }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const;
  T& operator*() const { return *operator->(); }
  EntityRef entity() const { return owner_; }
  bool operator==(const Ref& o) const { return get() == o.get(); }

 private:
  EntityRef owner_;
  T* p_ = nullptr;
};

[[noreturn]] void throwNoneHandle(const char* what);

}  // namespace engine
