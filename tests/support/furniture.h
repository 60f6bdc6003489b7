#pragma once
// Walks a chain of named paths as a character would (each leg starting where the last one
// ended) and tells where its centre passes through a piece of furniture on the floor.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/scene.h"
#include "platform/tween/path_curve.h"

class Furniture {
 public:
  explicit Furniture(const engine::Scene& scene) : scene_(scene) {
    const std::pair<const char*, engine::Vec3> sizes[] = {{"hospital/diag_chair", {1.8f, 2.2f, 0}},
                                                          {"hospital/bed", {2.8f, 1.8f, 0}},
                                                          {"hospital/cupboard", {7, 3, 0}},
                                                          {"hospital/pharmacy_counter", {3.4f, 1.6f, 0}},
                                                          {"hospital/waitchair", {1.6f, 1.6f, 0}}};
    for (const auto& e : scene.entities())
      for (const auto& [sprite, size] : sizes)
        if (e->alive() && e->sprite && e->sprite->sprite == sprite)
          boxes_.push_back({e->name, e->position().x, e->position().y, size.x, size.y});
  }
  size_t count() const { return boxes_.size(); }
  // Also faults a walk that leaves this rectangle of floor.
  void keepWithin(float left, float bottom, float right, float top) { floor_ = Box{"the floor", (left + right) / 2, (bottom + top) / 2, right - left, top - bottom}; }

  // "" when the walk keeps clear; the furniture it starts in or ends in is its own seat.
  std::string walk(engine::Vec3 from, const std::vector<std::string>& legs) const {
    const engine::Vec3 to = scene_.path(legs.back())->back();
    for (const std::string& leg : legs) {
      std::vector<engine::Vec3> pts = *scene_.path(leg);
      pts.insert(pts.begin(), from);
      if (std::string fault = curve(pts, to); !fault.empty()) return leg + " " + fault;
      from = pts.back();
    }
    return "";
  }
  // "" when the curve through `pts` keeps clear; `to` is where the whole walk ends.
  std::string curve(const std::vector<engine::Vec3>& pts, engine::Vec3 to) const {
    engine::PathCurve curve(pts);
    for (int i = 0; i <= 200; ++i) {
      const engine::Vec3 c = curve.at(i / 200.0f);
      const std::string where = " at (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")";
      if (floor_.w > 0 && !floor_.holds(c)) return "leaves the floor" + where;
      for (const Box& b : boxes_)
        if (!b.holds(pts.front()) && !b.holds(to) && b.holds(c)) return "walks through " + b.name + where;
    }
    return "";
  }

 private:
  struct Box {
    std::string name;
    float cx, cy, w, h;
    bool holds(engine::Vec3 p) const { return std::abs(p.x - cx) < w / 2 && std::abs(p.y - cy) < h / 2; }
  };
  const engine::Scene& scene_;
  std::vector<Box> boxes_;
  Box floor_{"", 0, 0, 0, 0};
};
