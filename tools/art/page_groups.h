#pragma once
// Which scenes draw each sprite, so that the pages can be packed by scene and the window
// keeps up only the pages of the scene it shows.
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scene_sprites.h"

namespace art {

// The distinct scene files of data/scenes/catalogue.json, spelt as its "file"s are: the
// first scene's (the entry named "") first, then the others sorted.
std::vector<std::string> catalogueSceneFiles(const std::filesystem::path& catalogue);

// data/art/pages.json: the art that no scene file names but that is drawn all the same,
// each list a list of name prefixes.
struct PagesTable {
  std::map<std::string, std::vector<std::string>> drawnByCode;  // scene file -> what its scripts pick by name
  std::map<std::string, std::vector<std::string>> drawnWith;    // a component's key -> what the engine draws for it
  std::vector<std::string> anyScene;                            // what the engine's services draw over any scene
  std::vector<std::string> outsideCatalogue;                    // drawn only in scenes outside the catalogue
  std::vector<std::string> whenShown;  // shown now and then (a dialog, a result panel): decoded when first drawn
  // Shown now and then with the other pictures of the number after the prefix (a patient's
  // looks, numbered by its character): one page for each number, decoded when first drawn.
  std::vector<std::string> whenShownByNumber;
};
PagesTable loadPagesTable(const std::filesystem::path& file);

struct SpriteScenes {
  std::set<std::string> scenes;  // the catalogue's scene files that draw it
  bool everyScene = false;       // to be kept up in every scene
  bool claimed = false;          // something names it: a scene, the engine or the table
  bool whenShown = false;        // on a page of its own, decoded when first drawn
  std::string shownWith;         // when shown: the number it shares its pages with; none: its own
};

// Each sprite's scenes. A scene draws a sprite when it holds the sprite's name or the name
// of its animation set (frames are "<set>#..."), when its code table or the key of one of
// its components lists a prefix of the name. What any scene may draw, and what nothing
// claims, is kept up in every scene. Throws std::runtime_error for a table entry that
// names a scene outside `scenes` or matches no sprite: it would be a stale or misspelt one.
std::map<std::string, SpriteScenes> spriteScenes(const std::vector<std::string>& sprites,
                                                 const std::map<std::string, SceneContent>& scenes,
                                                 const PagesTable& table);

struct PageGroup {
  std::vector<size_t> images;       // indices of the images packed together
  std::vector<std::string> scenes;  // sorted; empty: kept up in every scene
  bool firstScene = false;          // the first scene draws some of it
  bool onDemand = false;            // shown now and then: decoded when first drawn
};

// Images (each with the union of its names' scenes) grouped for pages of their own, one
// group for each set of scenes (what is kept up everywhere is one group): first the first
// scene's own art, then the groups it shares with other scenes, so that its first picture
// waits for the first pages only, then the others, in a stable order. An image shown now
// and then gets a group of its own, after all the others, to be decoded only when drawn;
// images shown with the same number share one such group.
std::vector<PageGroup> pageGroups(const std::vector<SpriteScenes>& images, const std::string& firstScene);

}  // namespace art
