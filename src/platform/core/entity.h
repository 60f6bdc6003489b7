#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/components.h"
#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/ui/scroll_panel.h"

namespace engine {

class Script;
class Scene;

enum class EntitySpace { World, Ui };

// A component an entity may lack. Reaching through an absent one is a fault, as with a
// handle that reads none (logged and the step abandoned in play), never a wild read: damaged
// scene data must not crash the game.
template <class T>
class Owned : public std::unique_ptr<T> {
 public:
  using std::unique_ptr<T>::unique_ptr;
  Owned() = default;
  Owned(std::unique_ptr<T> p) : std::unique_ptr<T>(std::move(p)) {}
  Owned& operator=(std::unique_ptr<T> p) {
    std::unique_ptr<T>::operator=(std::move(p));
    return *this;
  }
  T* operator->() const {
    if (!this->get()) throwNoneHandle("component");
    return this->get();
  }
  T& operator*() const { return *operator->(); }
};

// What script<T>() finds: a plain pointer to test, whose -> and * fault as a none handle
// does when nothing was found, so that a step reaching through a missing script is logged
// and abandoned instead of crashing the run.
template <class T>
class ScriptPtr {
 public:
  ScriptPtr(T* p) : p_(p) {}
  operator T*() const { return p_; }
  T* get() const { return p_; }
  T* operator->() const {
    if (!p_) {
      if constexpr (requires { T::kTypeName; })
        throwNoneHandle((std::string("script ") + T::kTypeName).c_str());
      else
        throwNoneHandle("script");
    }
    return p_;
  }
  T& operator*() const { return *operator->(); }

 private:
  T* p_;
};

class Entity {
 public:
  Entity(Scene* scene, std::string name);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  std::string name;
  std::string tag = "Untagged";
  Vec3 localPosition;
  Vec3 localScale{1, 1, 1};
  Vec3 shakeOffset;  // drawn and picked on top of the position; never read by the game
  bool keepAcrossLoads = false;

  EntityRef ref() const { return {slot_, generation_}; }
  Scene* scene() const { return scene_; }
  bool alive() const { return !dead_; }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const;
  void setActive(bool on) { active_ = on; }

  Vec3 position() const;
  void setPosition(Vec3 world);
  Vec3 worldScale() const;
  EntitySpace space() const;
  void setSpace(EntitySpace s) { space_ = s; }
  // Scale of the UI root this entity hangs under (1 for the world).
  Vec3 spaceScale() const;

  EntityRef parent() const { return parent_; }
  // Makes this a child of `p` (none: a root), keeping the given local position.
  void setParent(EntityRef p, Vec3 local);
  int childCount() const;
  EntityRef child(int index) const;
  EntityRef findChild(const std::string& childName) const;

  Owned<SpriteRenderer> sprite;
  Owned<Animator> animator;
  Owned<BoxCollider> collider;
  Owned<TextLabel> label;
  Owned<AudioSource> audio;
  Owned<Light> light;
  Owned<Camera> camera;
  Owned<Button> button;
  Owned<ScaleTween> scaleTween;
  Owned<ScrollPanel> scrollPanel;
  std::vector<std::unique_ptr<Script>> scripts;

  Script* addScript(std::unique_ptr<Script> s);
  template <class T>
  ScriptPtr<T> script() const {
    for (auto& s : scripts)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  template <class T>
  Ref<T> scriptRef() const {
    return {ref(), script<T>()};
  }

 private:
  friend class Scene;
  void markDead();
  Scene* scene_;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool active_ = true;
  bool dead_ = false;
  EntitySpace space_ = EntitySpace::World;
  EntityRef parent_;
  std::vector<EntityRef> children_;
};

inline Entity* Ref<Entity>::operator->() const {
  Entity* e = get();
  if (!e) throwNoneHandle("entity");
  return e;
}

template <class T>
T* Ref<T>::operator->() const {
  T* p = get();
  if (!p) throwNoneHandle("component");
  return p;
}

// Component handles, for fields that keep a component of another entity.
inline Ref<SpriteRenderer> spriteOf(const Entity& e) { return {e.ref(), e.sprite.get()}; }
inline Ref<Animator> animatorOf(const Entity& e) { return {e.ref(), e.animator.get()}; }
inline Ref<TextLabel> labelOf(const Entity& e) { return {e.ref(), e.label.get()}; }
inline Ref<AudioSource> audioOf(const Entity& e) { return {e.ref(), e.audio.get()}; }
inline Ref<BoxCollider> colliderOf(const Entity& e) { return {e.ref(), e.collider.get()}; }
inline Ref<Light> lightOf(const Entity& e) { return {e.ref(), e.light.get()}; }

}  // namespace engine
