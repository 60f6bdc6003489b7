#pragma once
// A scene owns its entities (in scene order), its templates and its named paths.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/entity.h"
#include "platform/core/string_hash.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name, std::string file = {}) : name_(std::move(name)), file_(std::move(file)) {
    reclaimed_.reserve(kDeadAFrame);
  }
  ~Scene();
  const std::string& name() const { return name_; }
  // The data file it was built from, as the catalogue names it ("menu/menu.json").
  const std::string& file() const { return file_; }

  // Builds an entity in the scene (or among the templates), as the last in scene order.
  Entity& create(const std::string& name, bool asTemplate = false);

  // The first active entity in scene order with that name or tag; none if there is none.
  EntityRef find(std::string_view name) const;
  EntityRef findWithTag(std::string_view tag) const;
  // The first living entity with that name, active or not: for reading state (tests, dumps).
  EntityRef findAny(std::string_view name) const;
  std::vector<EntityRef> findAllWithTag(std::string_view tag) const;
  // By slash path from a root ("hud/clock"); a leading '#' names a template root.
  // Inactive entities count here: this is for data references, not game lookups.
  EntityRef findByPath(const std::string& path) const;

  // Copies `original` and its subtree as new active scene entities; references inside the
  // copied subtree point into the copy. The copy's scripts get their load hook at once.
  EntityRef instantiate(EntityRef original, Vec3 position);
  // Marks the entity and its subtree dead now; memory goes at the end of the frame.
  void destroy(EntityRef e);
  void reclaim();

  // Named paths.
  void addPath(const std::string& name, std::vector<Vec3> points) { paths_[name] = std::move(points); }
  const std::vector<Vec3>* path(std::string_view name) const;

  // Scene order; dead entries may remain until the end of the frame.
  const std::vector<std::unique_ptr<Entity>>& entities() const { return entities_; }
  size_t entityCount() const { return entities_.size(); }
  Entity* at(size_t i) const { return entities_[i].get(); }

  // Hands the entities kept across loads (and their subtrees) to the next scene.
  void moveKeptTo(Scene& next);

 private:
  std::string name_, file_;
  std::vector<std::unique_ptr<Entity>> entities_;
  std::vector<std::unique_ptr<Entity>> templates_;
  std::vector<std::unique_ptr<Entity>> reclaimed_;  // only during reclaim()
  static constexpr size_t kDeadAFrame = 32;  // room for a few patients and their parts at once
  std::unordered_map<std::string, std::vector<Vec3>, StringHash, std::equal_to<>> paths_;
};

}  // namespace engine
