#pragma once
// Which items of a picture lie entirely under an opaque item drawn after them: those need
// not be drawn at all. Rectangles are in output pixels; a pixel is drawn by an item when
// its centre lies inside the item's rectangle, so an item inside an opaque one's rectangle
// shows nowhere.
#include <cstddef>
#include <vector>

namespace engine::sdl {

struct PixelRect {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // left, top, right, bottom
  bool contains(const PixelRect& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
};

class Occlusion {
 public:
  // Items in drawing order; lists keep their room from picture to picture.
  void clear() { items_.clear(); }
  void add(const PixelRect& visible, bool opaque) { items_.push_back({visible, opaque, false}); }
  // Marks every item hidden by a later opaque one.
  void solve();
  bool hidden(std::size_t i) const { return items_[i].hidden; }
  std::size_t size() const { return items_.size(); }

 private:
  struct Item {
    PixelRect rect;
    bool opaque, hidden;
  };
  std::vector<Item> items_;
  std::vector<PixelRect> covers_;
};

}  // namespace engine::sdl
