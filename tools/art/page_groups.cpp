/*
 * Works out which scenes draw each sprite and splits the images into groups that are packed on
 * pages of their own. The scene files come from the catalogue and the prefix lists from the pages
 * table; spriteScenes matches both against the sprite names, and pageGroups then gathers images
 * whose scene sets are equal. Nothing is kept between calls, and bad input ends in an exception.
 */
#include "page_groups.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace art {
namespace {

using nlohmann::json;

json load(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  return json::parse(in);
}

// A list of name prefixes that remembers which of them matched a sprite, so that a stale
// or misspelt entry fails the build instead of leaving its art on the wrong pages.
class Prefixes {
 public:
  // The three fields work together: `where` only labels the error message, and used_ runs parallel
  // to list_, one flag for each prefix.
  Prefixes(std::string where, const std::vector<std::string>& list)
      : where_(std::move(where)), list_(list), used_(list.size(), false) {}
  bool match(const std::string& name) { return matchedLength(name) > 0; }
  // The length of the longest prefix of `name` on the list; 0: none.
  size_t matchedLength(const std::string& name) {
    size_t longest = 0;
    // The loop goes on after a hit, because each matching entry has to be marked. With "a" and
    // "ab" on the list, "abc" marks both and gives 2; stopping early could report the other as
    // unused.
    for (size_t i = 0; i < list_.size(); ++i)
      if (name.compare(0, list_[i].size(), list_[i]) == 0) used_[i] = true, longest = std::max(longest, list_[i].size());
    return longest;
  }
  void checkUsed() const {
    for (size_t i = 0; i < list_.size(); ++i)
      if (!used_[i]) throw std::runtime_error("pages table: " + where_ + " \"" + list_[i] + "\" matches no sprite");
  }

 private:
  std::string where_;
  std::vector<std::string> list_;
  std::vector<bool> used_;
};

// Whether a scene holding these strings draws the sprite: by its name, or by the name of
// the animation set whose frame it is.
bool named(const SceneContent& content, const std::string& sprite) {
  if (content.strings.count(sprite)) return true;
  // A frame such as "walk#2" is looked up as "walk", the part before the first '#'.
  const size_t hash = sprite.find('#');
  return hash != std::string::npos && content.strings.count(sprite.substr(0, hash));
}

}  // namespace

std::vector<std::string> catalogueSceneFiles(const std::filesystem::path& catalogue) {
  const json scenes = load(catalogue).at("scenes");
  if (!scenes.contains("")) throw std::runtime_error(catalogue.string() + ": no first scene (the entry named \"\")");
  const std::string first = scenes.at("").at("file").get<std::string>();
  // The set sorts the files and drops repeats, for several entries may share one file. The first
  // scene's file is erased from it so that it is not listed twice.
  std::set<std::string> others;
  for (const auto& [name, entry] : scenes.items()) others.insert(entry.at("file").get<std::string>());
  others.erase(first);
  std::vector<std::string> files{first};
  files.insert(files.end(), others.begin(), others.end());
  return files;
}

PagesTable loadPagesTable(const std::filesystem::path& file) {
  const json doc = load(file);
  using Lists = std::map<std::string, std::vector<std::string>>;
  using List = std::vector<std::string>;
  // A list missing from the file counts as empty. The values fill PagesTable by position, so their
  // order must follow its fields: swapping two of the same type would still compile.
  return {doc.value("drawn_by_code", Lists{}), doc.value("drawn_with", Lists{}), doc.value("any_scene", List{}),
          doc.value("outside_catalogue", List{}), doc.value("when_shown", List{}),
          doc.value("when_shown_by_number", List{})};
}

std::map<std::string, SpriteScenes> spriteScenes(const std::vector<std::string>& sprites,
                                                 const std::map<std::string, SceneContent>& scenes,
                                                 const PagesTable& table) {
  // These lists outlive the loop over the sprites, since an entry counts as stale only after every
  // sprite has been tried against it.
  std::map<std::string, Prefixes> byCode, with;
  for (const auto& [file, list] : table.drawnByCode) {
    if (!scenes.count(file)) throw std::runtime_error("pages table: " + file + " is not a scene of the catalogue");
    byCode.emplace(file, Prefixes("drawn_by_code " + file, list));
  }
  for (const auto& [key, list] : table.drawnWith) with.emplace(key, Prefixes("drawn_with " + key, list));
  Prefixes anyScene("any_scene", table.anyScene), outside("outside_catalogue", table.outsideCatalogue),
      whenShown("when_shown", table.whenShown), byNumber("when_shown_by_number", table.whenShownByNumber);

  std::map<std::string, SpriteScenes> out;
  for (const std::string& sprite : sprites) {
    SpriteScenes& r = out[sprite];
    for (const auto& [file, content] : scenes) {
      bool draws = named(content, sprite);
      if (auto it = byCode.find(file); it != byCode.end() && it->second.match(sprite)) draws = true;
      // The match comes before the key test on purpose: it marks the prefix as used even when this
      // scene has no such key.
      for (auto& [key, prefixes] : with)
        if (prefixes.match(sprite) && content.keys.count(key)) draws = true;
      if (draws) r.scenes.insert(file);
    }
    // Both lists are asked before the results are combined; a short-circuiting || could skip the
    // second and leave its entries unmarked.
    const bool overAny = anyScene.match(sprite), elsewhere = outside.match(sprite);
    r.claimed = !r.scenes.empty() || overAny || elsewhere;
    // A sprite found only by outside_catalogue has no scenes here, so it is claimed and yet kept
    // up in every scene.
    r.everyScene = overAny || r.scenes.empty();
    r.whenShown = whenShown.match(sprite);
    if (const size_t at = byNumber.matchedLength(sprite)) {
      // With the prefix "p_", "p_12_front" has at = 2 and end = 4, which makes shownWith "12".
      size_t end = at;
      while (end < sprite.size() && std::isdigit(static_cast<unsigned char>(sprite[end]))) ++end;
      if (end == at) throw std::runtime_error("pages table: when_shown_by_number: " + sprite + " has no number after its prefix");
      r.whenShown = true;
      r.shownWith = sprite.substr(at, end - at);
    }
  }
  for (const auto* lists : {&byCode, &with})
    for (const auto& [name, prefixes] : *lists) prefixes.checkUsed();
  anyScene.checkUsed();
  outside.checkUsed();
  whenShown.checkUsed();
  byNumber.checkUsed();
  return out;
}

std::vector<PageGroup> pageGroups(const std::vector<SpriteScenes>& images, const std::string& firstScene) {
  std::map<std::set<std::string>, PageGroup> bySet;  // keyed by scenes; every scene: none
  std::vector<PageGroup> onDemand;
  // Indices are stored, not pointers, because onDemand may move its elements as it grows.
  std::map<std::pair<std::string, std::set<std::string>>, size_t> byNumber;  // index in onDemand
  for (size_t i = 0; i < images.size(); ++i) {
    const SpriteScenes& s = images[i];
    const std::set<std::string> key = s.everyScene ? std::set<std::string>{} : s.scenes;
    auto shownGroup = [&]() -> PageGroup& {
      if (s.shownWith.empty()) return onDemand.emplace_back();
      // The scene set is part of the key: images of one number drawn by different sets of scenes
      // land in separate groups.
      const auto [at, added] = byNumber.emplace(std::pair{s.shownWith, key}, onDemand.size());
      if (added) onDemand.emplace_back();
      return onDemand[at->second];
    };
    PageGroup& g = s.whenShown ? shownGroup() : bySet[key];
    g.images.push_back(i);
    g.scenes.assign(key.begin(), key.end());
    // This reads s.scenes and not the key, which is empty for an image kept up everywhere, so the
    // shared group still ranks ahead when the first scene draws from it.
    g.firstScene = g.firstScene || s.scenes.count(firstScene);
    g.onDemand = s.whenShown;
  }
  // The first scene's own art first, then what it shares with others, then the rest.
  auto rank = [&](const PageGroup& g) { return !g.firstScene ? 2 : g.scenes == std::vector<std::string>{firstScene} ? 0 : 1; };
  std::vector<PageGroup> groups;
  // One pass for each rank over the sorted map keeps the order within a rank the same from run to
  // run.
  for (int r = 0; r < 3; ++r)
    for (auto& [key, g] : bySet)
      if (rank(g) == r) groups.push_back(g);
  groups.insert(groups.end(), onDemand.begin(), onDemand.end());
  return groups;
}

}  // namespace art
