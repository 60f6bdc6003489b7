// Turns the scene into the list of things a backend draws, back to front.
#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {
namespace {

TextAlign alignOf(LabelAlign a) {
  return a == LabelAlign::Left ? TextAlign::Left : a == LabelAlign::Right ? TextAlign::Right : TextAlign::Center;
}

// A label without a sprite of its own is drawn over what carries it: over the sprites that
// come before it among its siblings (a panel's background, a button's lock) and over its
// nearest ancestor with a sprite, so a caption sits on its panel and goes under what covers
// the panel. A label may also name its own order.
int drawOrder(const Entity& e) {
  if (e.sprite) return e.sprite->sortingOrder;
  if (e.label && e.label->sortingOrder) return *e.label->sortingOrder;
  bool found = false;
  int best = 0;
  auto take = [&](int order) {
    best = found ? std::max(best, order) : order;
    found = true;
  };
  for (const Entity* at = &e; at; at = at->parent().get()) {
    if (at != &e && at->sprite) {
      take(at->sprite->sortingOrder);
      break;
    }
    const Entity* parent = at->parent().get();
    if (!parent) break;
    for (int i = 0; i < parent->childCount(); ++i) {
      const Entity* sibling = parent->child(i).get();
      if (sibling == at) break;
      if (sibling->sprite) take(sibling->sprite->sortingOrder);
    }
  }
  return best;
}

// Items are reused from frame to frame so that their texts keep their room: a steady
// frame allocates nothing. Every field of a reused item is set again.
template <class T>
T& nextItem(std::vector<T>& list, size_t& used) {
  if (used == list.size()) list.emplace_back();
  return list[used++];
}

struct Keyed {
  int order;
  float z;
  size_t index;
  const Entity* e;
};

}  // namespace

void Engine::buildRenderList(RenderList& out) const {
  out.sceneFile = scene_->file();
  out.lights.clear();
  out.boxes.clear();
  out.overlaySprites.clear();
  out.overlayTexts.clear();
  if (Entity* cam = mainCamera()) {
    out.cameraHalfHeight = cam->camera->orthographicSize;
    Vec3 p = cam->position();
    out.cameraX = p.x;
    out.cameraY = p.y;
  }
  static thread_local std::vector<Keyed> world, ui;
  world.clear();
  ui.clear();
  for (size_t i = 0; i < scene_->entityCount(); ++i) {
    const Entity* e = scene_->at(i);
    if (!e->alive() || !e->activeInHierarchy()) continue;
    Vec3 p = e->position();
    bool isUi = e->space() == EntitySpace::Ui;
    if ((e->sprite && e->sprite->enabled && !e->sprite->sprite.empty()) || (e->label && e->label->enabled && !e->label->text.empty()))
      (isUi ? ui : world).push_back({drawOrder(*e), p.z, i, e});
    if (e->light && e->light->enabled && !isUi)
      out.lights.push_back({p.x, p.y, e->light->range, e->light->color, e->light->intensity});
  }
  // Higher sorting order on top; within an order, nearer (smaller z) on top; then scene order.
  auto backToFront = [](const Keyed& a, const Keyed& b) {
    if (a.order != b.order) return a.order < b.order;
    if (a.z != b.z) return a.z > b.z;
    return a.index < b.index;
  };
  std::sort(world.begin(), world.end(), backToFront);
  std::sort(ui.begin(), ui.end(), backToFront);
  auto emit = [&](const std::vector<Keyed>& list, Space space, std::vector<DrawSprite>& sprites, std::vector<DrawText>& texts) {
    int layer = 0;
    size_t spritesUsed = 0, textsUsed = 0;
    for (const Keyed& k : list) {
      ++layer;
      const Entity& e = *k.e;
      Vec3 p = e.position() + e.shakeOffset;
      Vec3 s = e.worldScale();
      ClipRect clip;
      if (space == Space::Ui) {
        Vec3 root = e.spaceScale();
        s = {root.x ? s.x / root.x : s.x, root.y ? s.y / root.y : s.y, s.z};
        clip = clipOf(e);
      }
      if (e.sprite && e.sprite->enabled && !e.sprite->sprite.empty()) {
        DrawSprite& d = nextItem(sprites, spritesUsed);
        d.sprite = e.sprite->sprite;
        d.color = e.sprite->color;
        if (const Button* b = e.button.get()) {
          bool pressed = time() < b->pressedUntil;
          if (pressed && !b->pressedSprite.empty())
            d.sprite = b->pressedSprite;
          else if (!b->normalSprite.empty())
            d.sprite = b->normalSprite;
          if (pressed && b->pressedSprite.empty()) {
            d.color = {d.color.r * 0.8f, d.color.g * 0.8f, d.color.b * 0.8f, d.color.a};
            s = s * 0.94f;
          }
        }
        d.x = p.x;
        d.y = p.y;
        d.scaleX = s.x;
        d.scaleY = s.y;
        d.flipX = e.sprite->flipX;
        d.space = space;
        d.clip = clip;
        d.layer = layer;
      }
      if (e.label && e.label->enabled && !e.label->text.empty()) {
        DrawText& t = nextItem(texts, textsUsed);
        t.text = e.label->text;
        t.language = e.label->language.empty() ? localisation_.currentLanguage() : e.label->language;
        t.x = p.x;
        t.y = p.y;
        // Font sizes are virtual pixels of line height.
        const float unitsPerVirtualPx = space == Space::Ui ? 2.0f / 720.0f : 2.0f * out.cameraHalfHeight / 720.0f;
        t.size = e.label->fontSize * unitsPerVirtualPx;
        t.wrapWidth = e.label->wrapWidth * unitsPerVirtualPx;
        t.color = e.label->color;
        t.align = alignOf(e.label->align);
        t.bold = e.label->bold;
        t.space = space;
        t.clip = clip;
        t.layer = layer;
      }
    }
    sprites.resize(spritesUsed);
    texts.resize(textsUsed);
  };
  emit(world, Space::World, out.worldSprites, out.worldTexts);
  emit(ui, Space::Ui, out.uiSprites, out.uiTexts);
  advertCard_.appendTo(out);
  if (showTapAreas)
    for (size_t i = 0; i < scene_->entityCount(); ++i) {
      const Entity* e = scene_->at(i);
      if (!e->alive() || !e->collider || !e->collider->enabled || !e->activeInHierarchy()) continue;
      const bool isUi = e->space() == EntitySpace::Ui;
      Vec3 p = e->position() + e->shakeOffset, s = e->worldScale(), c = e->collider->center, sz = e->collider->size;
      float cx = p.x + s.x * c.x, cy = p.y + s.y * c.y, hw = std::abs(sz.x * s.x) / 2, hh = std::abs(sz.y * s.y) / 2;
      out.boxes.push_back({cx - hw, cy - hh, cx + hw, cy + hh, isUi ? Rgba{1, 0.2f, 0.6f, 1} : Rgba{0.1f, 0.3f, 1, 1}, isUi ? Space::Ui : Space::World});
    }
}

}  // namespace engine
