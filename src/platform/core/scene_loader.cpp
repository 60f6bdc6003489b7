// Scene files: JSON with "include" (other files, merged first; a file included again is
// already merged), "paths" (named way-point lists), "entities" and "templates" (entity trees
// copied at run time, never hooked).
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/core/data_file.h"
#include "platform/core/field_codecs.h"
#include "platform/core/scene.h"
#include "platform/core/scene_catalogue.h"
#include "platform/core/script.h"
#include "platform/core/script_registry.h"

namespace engine {
namespace {

using nlohmann::json;

// One script's "fields" object, held back until the whole scene exists. The script is owned by its
// entity, so this pointer is good only while that entity keeps it. The JSON is a copy, because the
// parsed document is gone once loadText returns, and file and place let a late error still name
// its origin.
struct PendingFields {
  Script* script;
  json fields;
  std::string file, place;
};

class Loader {
 public:
  Loader(std::string dataDir, Scene& scene) : dataDir_(std::move(dataDir)), scene_(scene) {}

  void loadFile(const std::string& relative) {
    const std::string file = fullName(relative);
    if (open_.count(file)) throw SceneDataError(file, "", "includes itself");
    // Once is enough: files that each include the next one twice would double the work at
    // every level.
    if (read_.count(file)) return;
    if (std::string why = notADataFile(file); !why.empty()) throw SceneDataError(file, "", why);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneDataError(file, "", "cannot open the file");
    std::ostringstream text;
    if (!(text << in.rdbuf()) && in.peek() != std::ifstream::traits_type::eof()) throw SceneDataError(file, "", "cannot read the file");
    loadText(relative, text.str());
  }

  // `relative`'s text, already read; its includes are read from the data folder.
  void loadText(const std::string& relative, const std::string& text) {
    const std::string file = fullName(relative);
    if (!open_.insert(file).second) throw SceneDataError(file, "", "includes itself");
    read_.insert(file);
    json j;
    std::size_t byte = 0;
    std::string why;
    if (!parseDataText(text, j, byte, why)) throw SceneDataError(file, "byte " + std::to_string(byte), "not valid JSON (" + why + ")");
    if (!j.is_object()) throw SceneDataError(file, "", "a scene file is a JSON object");
    for (auto& [k, v] : j.items())
      if (k != "include" && k != "paths" && k != "entities" && k != "templates" && k != "comment")
        throw SceneDataError(file, "/" + k, "unknown key");
    std::filesystem::path dir = std::filesystem::path(relative).parent_path();
    if (j.contains("include")) {
      const json& inc = j["include"];
      if (!inc.is_array()) throw SceneDataError(file, "/include", "expected a list of files");
      for (size_t i = 0; i < inc.size(); ++i) {
        if (!inc[i].is_string() || !isFileName(inc[i].get<std::string>())) throw SceneDataError(file, "/include/" + std::to_string(i), "expected a file name");
        loadFile((dir / inc[i].get<std::string>()).string());
      }
    }
    if (j.contains("paths")) loadPaths(file, j["paths"]);
    for (const char* section : {"entities", "templates"}) {
      if (!j.contains(section)) continue;
      const json& list = j[section];
      std::string place = std::string("/") + section;
      if (!list.is_array()) throw SceneDataError(file, place, "expected a list of entities");
      for (size_t i = 0; i < list.size(); ++i) buildEntity(file, place + "/" + std::to_string(i), list[i], {}, section[0] == 't', 1);
    }
    open_.erase(file);
  }

  // Normalising makes different spellings of one file compare equal in open_: with the data folder
  // "data", "levels/../common.json" becomes "data/common.json". It works on the text of the path
  // and does not follow symbolic links.
  std::string fullName(const std::string& relative) const { return (std::filesystem::path(dataDir_) / relative).lexically_normal().string(); }

  // Once every file is read: the fields (which may name any entity), then the entry's values.
  void finish(const CatalogueEntry& entry) {
    LoadContext ctx = references();
    // Runs before the overrides, so a catalogue value replaces the one from the scene file. Fields
    // that an override does not mention keep what was loaded here.
    for (auto& p : pending_) applyFields(*p.script, p.fields, ctx, p.file, p.place);
    applyOverrides("scene catalogue entry '" + entry.name + "'", entry.overrides);
  }

  void applyOverrides(const std::string& catalogueName, const json& overrides) {
    LoadContext ctx = references();
    for (auto& [path, byType] : overrides.items()) {
      std::string place = "/overrides/" + path;
      EntityRef e = scene_.findByPath(path);
      if (!e) throw SceneDataError(catalogueName, place, "no entity at this path");
      for (auto& [typeName, fields] : byType.items()) {
        Script* target = nullptr;
        // The search does not stop at a match, so if the entity has two scripts of this type, the
        // last one in the list gets the fields.
        for (auto& s : e->scripts)
          if (s->type().name == typeName) target = s.get();
        if (!target) throw SceneDataError(catalogueName, place + "/" + typeName, "the entity has no such script");
        applyFields(*target, fields, ctx, catalogueName, place + "/" + typeName);
      }
    }
  }

 private:
  // References in fields name entities by path, resolved once the whole scene is built.
  LoadContext references() {
    // The lambda keeps a pointer to this Loader, so the context must not be used after the Loader
    // is gone.
    return {[this](const std::string& path) {
      EntityRef e = scene_.findByPath(path);
      // The place is left empty because the resolver does not know which field is being loaded;
      // applyFields adds the file and the field.
      if (!e) throw DataError("", "no entity at path '" + path + "'");
      return e;
    }};
  }

  // Shared by scene fields and overrides. It changes just the fields that are named, and goes
  // through them in the key order of the JSON object, which is sorted by name, so one field's
  // loading must not depend on where another stands in the file.
  static void applyFields(Script& s, const json& fields, const LoadContext& ctx, const std::string& file, const std::string& place) {
    if (!fields.is_object()) throw SceneDataError(file, place, "fields are an object");
    for (auto& [name, value] : fields.items()) {
      const FieldInfo* f = s.type().field(name);
      if (!f) throw SceneDataError(file, place + "/" + name, "'" + s.type().name + "' has no field '" + name + "'");
      try {
        f->load(s, value, ctx);
      } catch (const DataError& e) {
        // The three parts join into one path: "/entities/0/scripts/1/fields", then "/speed", then
        // whatever deeper place the field's own loader reported, which may be empty.
        throw SceneDataError(file, place + "/" + name + e.place, e.reason);
      }
    }
  }

  void loadPaths(const std::string& file, const json& paths) {
    if (!paths.is_object()) throw SceneDataError(file, "/paths", "expected an object of named paths");
    for (auto& [name, pts] : paths.items()) {
      std::string place = "/paths/" + name;
      // Path names are shared by the whole scene, across included files, and a second definition
      // is an error and not a replacement.
      if (scene_.path(name)) throw SceneDataError(file, place, "a path of this name exists already");
      // One point is enough; an empty list is refused, so each path added here has a first point.
      if (!pts.is_array() || pts.empty()) throw SceneDataError(file, place, "a path is a non-empty list of points");
      std::vector<Vec3> v;
      for (size_t i = 0; i < pts.size(); ++i) v.push_back(vec(file, place + "/" + std::to_string(i), pts[i]));
      scene_.addPath(name, std::move(v));
    }
  }

  static Vec3 vec(const std::string& file, const std::string& place, const json& j) {
    if (!j.is_array() || j.size() < 2 || j.size() > 3) throw SceneDataError(file, place, "expected [x, y] or [x, y, z]");
    for (auto& c : j)
      if (!c.is_number()) throw SceneDataError(file, place, "expected numbers");
    try {
      // A missing z becomes 0, so [1.5, 2] gives {1.5, 2, 0}. loadReal can still throw for a
      // number too large for a float, and the catch below adds the file and place it lacks.
      return {loadReal(j[0]), loadReal(j[1]), j.size() == 3 ? loadReal(j[2]) : 0.0f};
    } catch (const DataError& e) {
      throw SceneDataError(file, place, e.reason);
    }
  }

  static Rgba color(const std::string& file, const std::string& place, const json& j) {
    if (!j.is_array() || j.size() < 3 || j.size() > 4) throw SceneDataError(file, place, "expected [r, g, b] or [r, g, b, a] from 0 to 1");
    for (auto& c : j)
      if (!c.is_number()) throw SceneDataError(file, place, "expected numbers");
    try {
      // A missing alpha means opaque: [1, 0.5, 0] gives {1, 0.5, 0, 1}.
      return {loadReal(j[0]), loadReal(j[1]), loadReal(j[2]), j.size() == 4 ? loadReal(j[3]) : 1.0f};
    } catch (const DataError& e) {
      throw SceneDataError(file, place, e.reason);
    }
  }

  // Reads the keys of one built-in component through `read(key, value, place)`.
  template <class F>
  static void keys(const std::string& file, const std::string& place, const json& j, std::initializer_list<const char*> allowed, F&& read) {
    if (!j.is_object()) throw SceneDataError(file, place, "expected an object");
    // The object's keys come in sorted order whatever their order in the file, so `read` must not
    // rely on the written order.
    for (auto& [k, v] : j.items()) {
      bool known = false;
      // A new key has to be added both to the allowed list and to the `read` function: missing
      // from the list it is an error here, missing from `read` it is accepted and has no effect.
      for (const char* a : allowed) known = known || k == a;
      if (!known) throw SceneDataError(file, place + "/" + k, "unknown key");
      try {
        read(k, v, place + "/" + k);
      } catch (const json::exception&) {
        // Lets the readers call get<bool>() or get<std::string>() without checking first: a value
        // of the wrong type throws inside the JSON library and becomes an error naming the key.
        throw SceneDataError(file, place + "/" + k, "wrong kind of value");
      } catch (const DataError& e) {
        throw SceneDataError(file, place + "/" + k + e.place, e.reason);
      }
    }
  }

  void buildEntity(const std::string& file, const std::string& place, const json& j, EntityRef parent, bool asTemplate, int depth) {
    if (depth > kDeepestEntity) throw SceneDataError(file, place, "entities nest at most " + std::to_string(kDeepestEntity) + " deep");
    if (!j.is_object()) throw SceneDataError(file, place, "an entity is an object");
    if (!j.contains("name") || !j["name"].is_string()) throw SceneDataError(file, place + "/name", "every entity needs a name");
    Entity& e = scene_.create(j["name"].get<std::string>(), asTemplate);
    e.setParent(parent, {});
    keys(file, place, j,
         {"name", "tag", "active", "position", "scale", "keep", "space", "sprite", "animator", "collider", "label", "audio", "light", "camera",
          "button", "scaleTween", "scrollPanel", "scripts", "children", "comment"},
         [&](const std::string& k, const json& v, const std::string& at) {
           if (k == "tag") e.tag = v.get<std::string>();
           if (k == "active") e.setActive(v.get<bool>());
           if (k == "position") e.localPosition = vec(file, at, v);
           if (k == "scale") e.localScale = vec(file, at, v);
           if (k == "keep") e.keepAcrossLoads = v.get<bool>();
           if (k == "space") {
             if (v != "ui" && v != "world") throw SceneDataError(file, at, "space is \"ui\" or \"world\"");
             e.setSpace(v == "ui" ? EntitySpace::Ui : EntitySpace::World);
           }
           if (k == "sprite") sprite(file, at, v, e);
           if (k == "animator") animator(file, at, v, e);
           if (k == "collider") collider(file, at, v, e);
           if (k == "label") label(file, at, v, e);
           if (k == "audio") audio(file, at, v, e);
           if (k == "light") light(file, at, v, e);
           if (k == "camera") {
             e.camera = std::make_unique<Camera>();
             keys(file, at, v, {"orthographicSize"}, [&](const auto&, const json& x, const auto&) { e.camera->orthographicSize = loadReal(x); });
           }
           if (k == "button") button(file, at, v, e);
           if (k == "scaleTween") scaleTween(file, at, v, e);
           if (k == "scrollPanel") scrollPanel(file, at, v, e);
         });
    if (j.contains("scripts")) scripts(file, place + "/scripts", j["scripts"], e);
    if (j.contains("children")) {
      const json& c = j["children"];
      if (!c.is_array()) throw SceneDataError(file, place + "/children", "expected a list of entities");
      for (size_t i = 0; i < c.size(); ++i) buildEntity(file, place + "/children/" + std::to_string(i), c[i], e.ref(), asTemplate, depth + 1);
    }
  }

  void sprite(const std::string& file, const std::string& at, const json& v, Entity& e) {
    // The component exists as soon as its key is present, so an empty object gives one with
    // default settings. The other components work the same way.
    e.sprite = std::make_unique<SpriteRenderer>();
    keys(file, at, v, {"sprite", "flipX", "order", "color", "enabled", "blocksTaps"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "sprite") e.sprite->sprite = x.get<std::string>();
      if (k == "flipX") e.sprite->flipX = x.get<bool>();
      // loadWhole refuses fractions, where get<int>() would silently cut 1.5 down to 1.
      if (k == "order") e.sprite->sortingOrder = loadWhole(x);
      if (k == "color") e.sprite->color = color(file, p, x);
      if (k == "enabled") e.sprite->enabled = x.get<bool>();
      if (k == "blocksTaps") e.sprite->blocksTaps = x.get<bool>();
    });
  }

  void animator(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.animator = std::make_unique<Animator>();
    // The keys arrive as enabled, set, speed, so the speed is stored after setController has run.
    keys(file, at, v, {"set", "enabled", "speed"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "set") e.animator->setController(x.get<std::string>());
      if (k == "enabled") e.animator->enabled = x.get<bool>();
      if (k == "speed") e.animator->speed = loadReal(x);
      // The animator's clock runs at this speed: backwards, or hugely fast, its frame number
      // would be out of range.
      if (k == "speed" && !(e.animator->speed >= 0 && e.animator->speed <= 100)) throw SceneDataError(file, p, "speed is from 0 to 100");
    });
  }

  void collider(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.collider = std::make_unique<BoxCollider>();
    keys(file, at, v, {"size", "center", "enabled"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "size") {
        Vec3 s = vec(file, p, x);
        // vec fills a missing z with 0, so the length of the list decides whether a depth was
        // written: [1, 2] gives {1, 2, 0.2}, while [1, 2, 0] keeps its 0.
        e.collider->size = {s.x, s.y, x.size() == 3 ? s.z : 0.2f};
      }
      if (k == "center") e.collider->center = vec(file, p, x);
      if (k == "enabled") e.collider->enabled = x.get<bool>();
    });
  }

  void label(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.label = std::make_unique<TextLabel>();
    keys(file, at, v, {"text", "font", "fontSize", "color", "align", "bold", "enabled", "wrapWidth", "order", "language"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "text") e.label->text = x.get<std::string>();
      if (k == "font") e.label->font = x.get<std::string>();
      if (k == "fontSize") e.label->fontSize = loadWhole(x);
      if (k == "color") e.label->color = color(file, p, x);
      if (k == "bold") e.label->bold = x.get<bool>();
      if (k == "wrapWidth") e.label->wrapWidth = loadReal(x);
      if (k == "order") e.label->sortingOrder = loadWhole(x);
      if (k == "language") e.label->language = x.get<std::string>();
      if (k == "enabled") e.label->enabled = x.get<bool>();
      if (k == "align") {
        // Comparing the JSON value directly means that a number or null matches none of the words
        // and falls through to the error.
        if (x == "left") e.label->align = LabelAlign::Left;
        else if (x == "center") e.label->align = LabelAlign::Center;
        else if (x == "right") e.label->align = LabelAlign::Right;
        else throw SceneDataError(file, p, "align is \"left\", \"center\" or \"right\"");
      }
    });
  }

  void audio(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.audio = std::make_unique<AudioSource>();
    keys(file, at, v, {"clip", "volume", "loop", "mute", "playOnAwake", "music"}, [&](const std::string& k, const json& x, const std::string&) {
      if (k == "clip") e.audio->clip = x.get<std::string>();
      if (k == "volume") e.audio->volume = loadReal(x);
      if (k == "loop") e.audio->loop = x.get<bool>();
      if (k == "mute") e.audio->mute = x.get<bool>();
      // Loading just stores the settings; no sound is started here.
      if (k == "playOnAwake") e.audio->playOnAwake = x.get<bool>();
      if (k == "music") e.audio->music = x.get<bool>();
    });
  }

  void light(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.light = std::make_unique<Light>();
    keys(file, at, v, {"color", "intensity", "range", "enabled"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "color") e.light->color = color(file, p, x);
      if (k == "intensity") e.light->intensity = loadReal(x);
      if (k == "range") e.light->range = loadReal(x);
      if (k == "enabled") e.light->enabled = x.get<bool>();
    });
  }

  void button(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.button = std::make_unique<Button>();
    keys(file, at, v, {"onClick", "normalSprite", "pressedSprite"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "normalSprite") e.button->normalSprite = x.get<std::string>();
      if (k == "pressedSprite") e.button->pressedSprite = x.get<std::string>();
      if (k == "onClick") {
        if (!x.is_array()) throw SceneDataError(file, p, "expected a list of {\"target\", \"step\"}");
        // at() throws when "target" or "step" is missing, and keys turns that into an error at
        // "onClick", without the index of the entry. Both names are stored as text and not looked
        // up here, so a wrong one does not stop the load.
        for (auto& b : x) e.button->onClick.push_back({b.at("target").get<std::string>(), b.at("step").get<std::string>()});
      }
    });
  }

  void scaleTween(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.scaleTween = std::make_unique<ScaleTween>();
    keys(file, at, v, {"from", "to", "time", "ease", "pingPong", "enabled"}, [&](const std::string& k, const json& x, const std::string& p) {
      if (k == "from") e.scaleTween->from = vec(file, p, x);
      if (k == "to") e.scaleTween->to = vec(file, p, x);
      if (k == "time") e.scaleTween->time = loadReal(x);
      if (k == "ease") e.scaleTween->ease = loadWhole(x);
      if (k == "pingPong") e.scaleTween->pingPong = x.get<bool>();
      if (k == "enabled") e.scaleTween->enabled = x.get<bool>();
    });
  }

  void scrollPanel(const std::string& file, const std::string& at, const json& v, Entity& e) {
    e.scrollPanel = std::make_unique<ScrollPanel>();
    ScrollPanel& p = *e.scrollPanel;
    // Reuses vec for its checks, so a third number is accepted and then dropped: [3, 4, 9] gives
    // {3, 4}.
    auto flat = [&](const std::string& place, const json& x) {
      Vec3 c = vec(file, place, x);
      return Vec2{c.x, c.y};
    };
    keys(file, at, v, {"size", "center", "clipOffset", "pageWidth", "pages"}, [&](const std::string& k, const json& x, const std::string& place) {
      if (k == "size") p.size = flat(place, x);
      if (k == "center") p.center = flat(place, x);
      if (k == "clipOffset") p.clipOffset = flat(place, x);
      if (k == "pageWidth") p.pageWidth = loadReal(x);
      if (k == "pages") p.pages = loadWhole(x);
    });
    // Checked on the finished panel, not key by key, so that values left at their defaults are
    // covered too. The error therefore names the panel and not one key.
    if (!(p.pageWidth > 0) || p.pages < 1) throw SceneDataError(file, at, "a scroll panel needs a pageWidth above 0 and at least one page");
  }

  void scripts(const std::string& file, const std::string& place, const json& list, Entity& e) {
    if (!list.is_array()) throw SceneDataError(file, place, "expected a list of scripts");
    for (size_t i = 0; i < list.size(); ++i) {
      std::string at = place + "/" + std::to_string(i);
      const json& s = list[i];
      if (!s.is_object() || !s.contains("type") || !s["type"].is_string()) throw SceneDataError(file, at, "a script is {\"type\": name, \"fields\": {...}}");
      // Finds just the classes already added to the registry, so registration has to come before
      // any scene is loaded.
      const ScriptType* type = ScriptRegistry::instance().find(s["type"].get<std::string>());
      if (!type) throw SceneDataError(file, at + "/type", "unknown script type '" + s["type"].get<std::string>() + "'");
      for (auto& [k, v] : s.items())
        if (k != "type" && k != "fields" && k != "enabled") throw SceneDataError(file, at + "/" + k, "unknown key");
      // The entity takes ownership of the new script, and the pointer that comes back is what
      // pending_ keeps.
      Script* script = e.addScript(type->create());
      if (s.contains("enabled") && !s["enabled"].is_boolean()) throw SceneDataError(file, at + "/enabled", "expected true or false");
      if (s.contains("enabled")) script->enabled = s["enabled"].get<bool>();
      // Not applied yet, since a field may name an entity that is built later. A script without
      // "fields" keeps the values it was created with, unless an override sets them.
      if (s.contains("fields")) pending_.push_back({script, s["fields"], file, at + "/fields"});
    }
  }

  std::string dataDir_;
  Scene& scene_;
  std::set<std::string> open_;  // being read: including one again is a cycle
  std::set<std::string> read_;  // already merged into the scene
  // In build order: included files first, and within a tree a parent's scripts before those of its
  // children.
  std::vector<PendingFields> pending_;
};

}  // namespace

void loadSceneData(const std::string& dataDir, const CatalogueEntry& entry, Scene& scene) {
  Loader loader(dataDir, scene);
  loader.loadFile(entry.file);
  loader.finish(entry);
}

// Loads from text that the caller already holds. entry.file is still needed: it names the scene in
// errors, gives the folder for its includes and is what the cycle check compares.
void loadSceneText(const std::string& dataDir, const CatalogueEntry& entry, const std::string& text, Scene& scene) {
  Loader loader(dataDir, scene);
  loader.loadText(entry.file, text);
  loader.finish(entry);
}

}  // namespace engine
