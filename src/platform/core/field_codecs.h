#pragma once
// How each kind of script field is read from scene data, copied and dumped.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/script.h"

namespace engine {

std::string describe(const Json& j);
// Floats are dumped to 5 decimals: enough to read state, without float-to-double noise.
double tidy(float v);
// A whole number that fits an int, and a number that fits a float: a fraction, or a number
// beyond them, is refused rather than converted (which would be undefined, or infinite).
int loadWhole(const Json& j);
float loadReal(const Json& j);

// Copying for values that hold no entity handle: the Remap is ignored because there is nothing to
// redirect into a clone.
template <class V>
struct PlainCodec {
  static void copy(V& d, const V& s, const Remap&) { d = s; }
};

template <>
struct FieldCodec<int> : PlainCodec<int> {
  static void load(int& v, const Json& j, const LoadContext&) { v = loadWhole(j); }
  static Json dump(int v) { return v; }
};

template <>
struct FieldCodec<float> : PlainCodec<float> {
  static void load(float& v, const Json& j, const LoadContext&) { v = loadReal(j); }
  static Json dump(float v) { return tidy(v); }
};

template <>
struct FieldCodec<bool> : PlainCodec<bool> {
  static void load(bool& v, const Json& j, const LoadContext&) {
    // Numbers are refused too, so 0 and 1 do not stand for false and true.
    if (!j.is_boolean()) throw DataError("", "expected true or false, got " + describe(j));
    v = j.get<bool>();
  }
  static Json dump(bool v) { return v; }
};

template <>
struct FieldCodec<std::string> : PlainCodec<std::string> {
  static void load(std::string& v, const Json& j, const LoadContext&) {
    if (!j.is_string()) throw DataError("", "expected a text, got " + describe(j));
    v = j.get<std::string>();
  }
  static Json dump(const std::string& v) { return v; }
};

Vec3 loadVec3(const Json& j);

template <>
struct FieldCodec<Vec3> : PlainCodec<Vec3> {
  static void load(Vec3& v, const Json& j, const LoadContext&) { v = loadVec3(j); }
  static Json dump(Vec3 v) { return Json::array({tidy(v.x), tidy(v.y), tidy(v.z)}); }
};

Rgba loadRgba(const Json& j);

template <>
struct FieldCodec<Rgba> : PlainCodec<Rgba> {
  static void load(Rgba& v, const Json& j, const LoadContext&) { v = loadRgba(j); }
  static Json dump(Rgba v) { return Json::array({tidy(v.r), tidy(v.g), tidy(v.b), tidy(v.a)}); }
};

Json dumpEntityName(EntityRef e);

template <>
struct FieldCodec<EntityRef> {
  static void load(EntityRef& v, const Json& j, const LoadContext& c) {
    // Null is a valid value meaning no entity; other data must be a string path.
    if (j.is_null()) {
      v = {};
      return;
    }
    if (!j.is_string()) throw DataError("", "expected an entity path, got " + describe(j));
    v = c.resolve(j.get<std::string>());
  }
  static Json dump(EntityRef v) { return dumpEntityName(v); }
  // Scene::instantiate passes a remap that swaps a handle into the copied subtree for its copy and
  // returns other handles unchanged.
  static void copy(EntityRef& d, const EntityRef& s, const Remap& r) { d = r(s); }
};

// A field holding a component of an entity named in the data.
template <class C, Owned<C> Entity::*Member>
struct ComponentCodec {
  static void load(Ref<C>& v, const Json& j, const LoadContext& c) {
    EntityRef e;
    FieldCodec<EntityRef>::load(e, j, c);
    if (!e) {
      v = {};
      return;
    }
    // A handle that reads an entity can only have come from a string, since null gave none and
    // other kinds have thrown, so j can be read as text for the message.
    if (!((*e).*Member)) throw DataError("", "entity '" + j.get<std::string>() + "' lacks the component this field needs");
    v = {e, ((*e).*Member).get()};
  }
  static Json dump(const Ref<C>& v) { return dumpEntityName(v.entity()); }
  static void copy(Ref<C>& d, const Ref<C>& s, const Remap& r) {
    // Remaps the owner, then looks the component up again on it. Copying the stored pointer would
    // tie the clone to the original's component. Scene::instantiate clones components before it
    // copies script fields, so the member is already filled here.
    EntityRef e = r(s.entity());
    d = e ? Ref<C>{e, ((*e).*Member).get()} : Ref<C>{};
  }
};

template <>
struct FieldCodec<Ref<SpriteRenderer>> : ComponentCodec<SpriteRenderer, &Entity::sprite> {};
template <>
struct FieldCodec<Ref<Animator>> : ComponentCodec<Animator, &Entity::animator> {};
template <>
struct FieldCodec<Ref<TextLabel>> : ComponentCodec<TextLabel, &Entity::label> {};
template <>
struct FieldCodec<Ref<AudioSource>> : ComponentCodec<AudioSource, &Entity::audio> {};
template <>
struct FieldCodec<Ref<BoxCollider>> : ComponentCodec<BoxCollider, &Entity::collider> {};
template <>
struct FieldCodec<Ref<Light>> : ComponentCodec<Light, &Entity::light> {};

template <class V>
struct FieldCodec<std::vector<V>> {
  static void load(std::vector<V>& v, const Json& j, const LoadContext& c) {
    if (!j.is_array()) throw DataError("", "expected a list, got " + describe(j));
    // The data replaces whatever the list held before rather than adding to it.
    v.clear();
    for (size_t i = 0; i < j.size(); ++i) {
      V item{};
      try {
        FieldCodec<V>::load(item, j[i], c);
      } catch (DataError& e) {
        // Puts this index in front of the place found so far, so nested lists build a path from
        // the inside out. For a list of lists of bool, [[true], [false, 3]] fails in the inner
        // list as "/1" and leaves the outer one as "/1/1".
        e.place = "/" + std::to_string(i) + e.place;
        throw;
      }
      v.push_back(std::move(item));
    }
  }
  static Json dump(const std::vector<V>& v) {
    Json a = Json::array();
    for (const auto& item : v) a.push_back(FieldCodec<V>::dump(item));
    return a;
  }
  // Elements go through their own codec, so handles inside a list are remapped too. d is emptied
  // before s is read, so the two must be different lists.
  static void copy(std::vector<V>& d, const std::vector<V>& s, const Remap& r) {
    d.clear();
    for (const auto& item : s) {
      V x{};
      FieldCodec<V>::copy(x, item, r);
      d.push_back(std::move(x));
    }
  }
};

}  // namespace engine
