/*
 * Manages the entities of a scene from creation to release. New entities are appended to a list,
 * which gives the order that lookups follow. Removal has two stages: destroy marks a subtree dead,
 * and reclaim later frees the memory. Entities sit behind unique_ptr, so their addresses hold
 * while the lists grow, are compacted or hand entities to another scene; instantiate and
 * moveKeptTo depend on that.
 */
#include "platform/core/scene.h"

#include <algorithm>
#include <functional>
#include <unordered_map>

#include "platform/core/script.h"

namespace engine {

Scene::~Scene() {
  // Children die with their parents; dropping in reverse keeps handles valid meanwhile.
  while (!entities_.empty()) entities_.pop_back();
  while (!templates_.empty()) templates_.pop_back();
}

Entity& Scene::create(const std::string& name, bool asTemplate) {
  auto& list = asTemplate ? templates_ : entities_;
  list.push_back(std::make_unique<Entity>(this, name));
  return *list.back();
}

EntityRef Scene::find(std::string_view name) const {
  for (const auto& e : entities_)
    if (e->name == name && e->activeInHierarchy()) return e->ref();
  return {};
}

EntityRef Scene::findAny(std::string_view name) const {
  for (const auto& e : entities_)
    if (e->alive() && e->name == name) return e->ref();
  return {};
}

EntityRef Scene::findWithTag(std::string_view tag) const {
  for (const auto& e : entities_)
    if (e->tag == tag && e->activeInHierarchy()) return e->ref();
  return {};
}

std::vector<EntityRef> Scene::findAllWithTag(std::string_view tag) const {
  std::vector<EntityRef> out;
  for (const auto& e : entities_)
    if (e->tag == tag && e->activeInHierarchy()) out.push_back(e->ref());
  return out;
}

EntityRef Scene::findByPath(const std::string& path) const {
  bool tmpl = !path.empty() && path[0] == '#';
  std::string rest = tmpl ? path.substr(1) : path;
  size_t slash = rest.find('/');
  std::string rootName = rest.substr(0, slash);
  const auto& list = tmpl ? templates_ : entities_;
  EntityRef cur;
  // Only roots are compared, and the first living one in list order wins when names repeat.
  for (const auto& e : list)
    if (e->alive() && !e->parent() && e->name == rootName) {
      cur = e->ref();
      break;
    }
  while (cur && slash != std::string::npos) {
    size_t next = rest.find('/', slash + 1);
    // Takes the text between two slashes. For "hud/clock/hand", slash is 3 and next is 9, so five
    // characters from index 4 give "clock"; next is then npos and the rest, "hand", is taken. A
    // step that is not found makes cur none and ends the loop.
    cur = cur->findChild(rest.substr(slash + 1, next == std::string::npos ? std::string::npos : next - slash - 1));
    slash = next;
  }
  return cur;
}

const std::vector<Vec3>* Scene::path(std::string_view name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : &it->second;
}

// Works in two passes: the tree and its components first, the scripts after. A script field may
// refer to an entity that comes later in the subtree, so the map of copies must be complete before
// fields are copied. `original` must not be none, as dereferencing it faults.
EntityRef Scene::instantiate(EntityRef original, Vec3 position) {
  Entity& src = *original;
  std::unordered_map<const Entity*, EntityRef> copies;
  std::vector<std::pair<const Entity*, Entity*>> order;

  std::function<Entity&(const Entity&, EntityRef)> copyTree = [&](const Entity& from, EntityRef parent) -> Entity& {
    Entity& to = create(from.name);
    to.tag = from.tag;
    to.localScale = from.localScale;
    // The root copy is made active even when its source is not; descendants keep their own flag.
    to.setActive(parent ? from.activeSelf() : true);
    to.setSpace(from.space());
    to.setParent(parent, from.localPosition);
    auto clone = [](const auto& p) { return p ? std::make_unique<std::decay_t<decltype(*p)>>(*p) : nullptr; };
    to.sprite = clone(from.sprite);
    to.animator = clone(from.animator);
    to.collider = clone(from.collider);
    to.label = clone(from.label);
    to.audio = clone(from.audio);
    to.light = clone(from.light);
    to.camera = clone(from.camera);
    to.button = clone(from.button);
    to.scaleTween = clone(from.scaleTween);
    to.scrollPanel = clone(from.scrollPanel);
    copies[&from] = to.ref();
    order.emplace_back(&from, &to);
    for (int i = 0; i < from.childCount(); ++i) copyTree(*from.child(i), to.ref());
    return to;
  };
  Entity& root = copyTree(src, {});
  root.localPosition = position;

  // Handles to entities outside the subtree are returned as they are, and so is none, because a
  // null pointer is never a key in the map.
  Remap remap = [&](EntityRef r) -> EntityRef {
    auto it = copies.find(r.get());
    return it == copies.end() ? r : it->second;
  };
  for (auto [from, to] : order)
    for (const auto& s : from->scripts) {
      Script* copy = to->addScript(s->type().create());
      copy->enabled = s->enabled;
      // Copies just the fields the script type lists; other members keep what create() gave them.
      for (const auto& f : s->type().fields) f.copy(*copy, *s, remap);
    }
  return root.ref();
}

void Scene::destroy(EntityRef r) {
  Entity* e = r.get();
  if (!e) return;
  // Children go first, so the subtree is already marked when its parent is.
  for (int i = e->childCount() - 1; i >= 0; --i) destroy(e->child(i));
  e->markDead();
}

void Scene::reclaim() {
  auto dead = [](const std::unique_ptr<Entity>& e) { return !e->alive(); };
  if (std::none_of(entities_.begin(), entities_.end(), dead)) return;
  // Move the dead out first so that destructors never see a half-erased list. The living
  // keep their order; both lists keep their room, so a frame that loses a patient
  // allocates nothing.
  size_t living = 0;
  // Compacts in place. With A, dead B, C: A stays, B moves to reclaimed_, and C, at i = 2 with one
  // living before it, moves to slot 1. That slot was already emptied, so the assignment runs no
  // destructor.
  for (size_t i = 0; i < entities_.size(); ++i) {
    if (dead(entities_[i]))
      reclaimed_.push_back(std::move(entities_[i]));
    else if (living++ != i)
      entities_[living - 1] = std::move(entities_[i]);
  }
  entities_.resize(living);
  // The dead are destroyed here, once entities_ is whole again.
  reclaimed_.clear();
}

void Scene::moveKeptTo(Scene& next) {
  // An entity is kept if it or an ancestor is marked. The walk still works after a parent has been
  // handed over, since only its owning pointer moved.
  std::function<bool(const Entity&)> kept = [&](const Entity& e) {
    if (e.keepAcrossLoads) return true;
    Entity* p = e.parent().get();
    return p && kept(*p);
  };
  for (auto& e : entities_)
    if (e->alive() && kept(*e)) {
      e->scene_ = &next;
      next.entities_.push_back(std::move(e));
    }
  // Handed-over entries are now null; they are removed after the loop so that it never runs over a
  // changing list.
  entities_.erase(std::remove(entities_.begin(), entities_.end(), nullptr), entities_.end());
}

}  // namespace engine
