#pragma once
// What a script's `declare` needs to declare fields: the field kinds and how each is read
// from scene data, copied and dumped.
#include <nlohmann/json.hpp>

#include "platform/core/field_codecs.h"
#include "platform/core/script.h"

namespace engine {

template <class T>
template <class V>
ScriptDecl<T>& ScriptDecl<T>::field(const char* name, V T::*member) {
  FieldInfo f;
  f.name = name;
  f.load = [member](Script& s, const Json& j, const LoadContext& c) { FieldCodec<V>::load(static_cast<T&>(s).*member, j, c); };
  f.dump = [member](const Script& s) { return FieldCodec<V>::dump(static_cast<const T&>(s).*member); };
  f.copy = [member](Script& d, const Script& s, const Remap& r) {
    FieldCodec<V>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, r);
  };
  t_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace engine
