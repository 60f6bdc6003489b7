/*
 * Keeps the entity tree and works out where each entity stands in it. Relatives are held as
 * handles, so one that has died reads as none. World position, scale and space are found by
 * climbing the parents at each call, so nothing needs refreshing when an ancestor changes.
 */
#include "platform/core/entity.h"

#include <algorithm>

#include "platform/core/script.h"

namespace engine {

Entity::Entity(Scene* scene, std::string n) : name(std::move(n)), scene_(scene) {
  slot_ = EntitySlots::instance().add(this, generation_);
}

Entity::~Entity() {
  // Skipped if markDead has already given the slot up, so it is killed only once.
  if (!dead_) EntitySlots::instance().kill(slot_);
}

void Entity::markDead() {
  if (dead_) return;
  dead_ = true;
  EntitySlots::instance().kill(slot_);
}

bool Entity::activeInHierarchy() const {
  for (const Entity* e = this; e; e = e->parent_.get())
    if (!e->active_ || e->dead_) return false;
  return true;
}

Vec3 Entity::position() const {
  Entity* p = parent_.get();
  if (!p) return localPosition;
  return p->position() + mul(p->worldScale(), localPosition);
}

// Undoes what position() does: for world x 10 under a parent at 4 with scale 2, local x is 3. An
// axis the parent scales to zero gets 0, not a division by zero.
void Entity::setPosition(Vec3 world) {
  Entity* p = parent_.get();
  if (!p) {
    localPosition = world;
    return;
  }
  Vec3 ps = p->worldScale();
  Vec3 d = world - p->position();
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  localPosition = {div(d.x, ps.x), div(d.y, ps.y), div(d.z, ps.z)};
}

Vec3 Entity::worldScale() const {
  Entity* p = parent_.get();
  return p ? mul(p->worldScale(), localScale) : localScale;
}

EntitySpace Entity::space() const {
  Entity* p = parent_.get();
  return p ? p->space() : space_;
}

Vec3 Entity::spaceScale() const {
  Entity* p = parent_.get();
  if (p) return p->spaceScale();
  return space_ == EntitySpace::Ui ? localScale : Vec3{1, 1, 1};
}

// The entity must not be put under itself or a descendant, because the climbs above end only at an
// entity with no parent.
void Entity::setParent(EntityRef p, Vec3 local) {
  if (Entity* old = parent_.get()) {
    auto& c = old->children_;
    c.erase(std::remove(c.begin(), c.end(), ref()), c.end());
  }
  parent_ = p;
  if (Entity* np = p.get()) np->children_.push_back(ref());
  localPosition = local;
}

int Entity::childCount() const {
  return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](const EntityRef& c) { return bool(c); }));
}

EntityRef Entity::child(int index) const {
  // Dead children are dropped from the list at once, so indices stay those of the living.
  int i = 0;
  for (const auto& c : children_) {
    if (!c) continue;
    if (i == index) return c;
    ++i;
  }
  return {};
}

EntityRef Entity::findChild(const std::string& childName) const {
  for (const auto& c : children_)
    if (Entity* e = c.get(); e && e->name == childName) return c;
  return {};
}

Script* Entity::addScript(std::unique_ptr<Script> s) {
  s->attach(ref());
  scripts.push_back(std::move(s));
  return scripts.back().get();
}

}  // namespace engine
