// Checks the built manifest against the names the game loads (required_names.json):
// every sprite and animation set is there with its states, frames point at sprites,
// rectangles lie inside their atlas and never overlap another picture; each page says which
// scenes draw from it, and every scene's art lies on the pages it keeps up.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <tuple>

#include "page_groups.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json load(const fs::path& p) {
  std::ifstream in(p);
  if (!in) throw std::runtime_error("cannot read " + p.string());
  return json::parse(in);
}

// Width and height from a page's header: a PNG's IHDR chunk, or a QOI header.
std::pair<int, int> pageSize(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  // 24 bytes reach just past a PNG's height: 8 of signature, 8 of chunk length and type, then 4
  // each for width and height. A shorter file leaves the stream failed and is refused below.
  unsigned char h[24] = {};
  in.read(reinterpret_cast<char*>(h), 24);
  // Both formats store their sizes with the highest byte first.
  auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
  if (in && h[0] == 'q' && h[1] == 'o' && h[2] == 'i' && h[3] == 'f') return {be(4), be(8)};
  // Only two letters are checked for a PNG: the 'P' of its signature and the 'I' that begins IHDR.
  if (!in || h[1] != 'P' || h[12] != 'I') throw std::runtime_error("neither a PNG nor a QOI picture: " + p.string());
  return {be(16), be(20)};
}

// Declared here because a test above its definition calls it. It has to return void, as the ASSERT
// macros in it return without a value.
void expectPagesWellPacked(const json& set);

class Manifest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    manifest = load(ART_MANIFEST);
    required = load(ART_REQUIRED);
  }
  // The authored set, then the screens' own densities.
  static std::vector<const json*> allSets() {
    std::vector<const json*> sets{&manifest};
    for (const json& set : manifest.at("screen_densities")) sets.push_back(&set);
    return sets;
  }
  static std::string setName(const json* set) { return std::to_string(set->at("pixels_per_unit").get<int>()) + " px a unit"; }
  static json manifest, required;
};
json Manifest::manifest, Manifest::required;

TEST_F(Manifest, HasEverySpriteTheGameLoadsAtItsSize) {
  EXPECT_EQ(manifest.at("pixels_per_unit"), 100);
  const json& sprites = manifest.at("sprites");
  for (auto& [name, size] : required.at("sprites").items()) {
    // An ASSERT and not an EXPECT: operator[] on a const json needs the key to exist, so the test
    // must stop here when it does not.
    ASSERT_TRUE(sprites.contains(name)) << name;
    const json& s = sprites[name];
    for (int axis = 0; axis < 2; ++axis) {
      // A null leaves that axis unchecked.
      if (size[axis].is_null()) continue;
      // Required sizes are in units: 1.5 asks for 150 pixels, and 149 to 151 pass.
      double want = size[axis].get<double>() * 100, got = s.at(axis == 0 ? "w" : "h").get<double>();
      EXPECT_NEAR(got, want, 1.0) << name << (axis == 0 ? " width" : " height");
    }
  }
}

TEST_F(Manifest, HasEveryAnimationSetWithItsStatesAndTriggers) {
  const json& anims = manifest.at("animations");
  const json& sprites = manifest.at("sprites");
  for (auto& [name, want] : required.at("animations").items()) {
    ASSERT_TRUE(anims.contains(name)) << name;
    const json& a = anims[name];
    EXPECT_EQ(a.at("default"), want.at("default")) << name;
    for (auto& st : want.at("states")) {
      ASSERT_TRUE(a.at("states").contains(st)) << name << " " << st;
      const json& state = a["states"][st.get<std::string>()];
      EXPECT_GE(state.at("frames").size(), 2u) << name << " " << st;
      EXPECT_GT(state.at("fps").get<double>(), 0) << name;
    }
    // The triggers are optional in the required names; without them the loop below has nothing to
    // do.
    const json triggers = want.value("triggers", json::object());
    for (auto& [trigger, state] : triggers.items())
      EXPECT_EQ(a.at("triggers").value(trigger, ""), state) << name << " trigger " << trigger;
    // Goes over all the states the manifest has, not just the required ones, so an extra state
    // with a missing frame fails as well.
    for (auto& [st, state] : a.at("states").items()) {
      for (auto& f : state.at("frames")) EXPECT_TRUE(sprites.contains(f)) << name << " frame " << f;
      // A looping state may carry a "next" without its being checked, and a state that plays once
      // may have none.
      if (!state.at("loop").get<bool>() && state.contains("next")) {
        EXPECT_TRUE(a["states"].contains(state["next"].get<std::string>())) << name;
      }
    }
  }
  // The hand-over plays once and returns to idle.
  const json& handover = anims.at("pharmacist").at("states").at("pharmacy");
  EXPECT_FALSE(handover.at("loop").get<bool>());
  EXPECT_EQ(handover.at("next"), "idle");
  // Walk cycles are 4 to 6 frames.
  for (int id = 1; id <= 12; ++id)
    for (const char* v : {"front", "side", "back"}) {
      std::string set = std::string("animations/") + v + "_" + std::to_string(id);
      // Takes the set's first state, whatever its name is.
      size_t n = anims.at(set).at("states").begin()->at("frames").size();
      EXPECT_TRUE(n >= 4 && n <= 6) << set << " has " << n << " frames";
    }
}

TEST_F(Manifest, RectanglesLieInsideTheirAtlasAndDoNotOverlapAtEveryDensity) {
  for (const json* set : allSets()) {
    SCOPED_TRACE(setName(set));
    expectPagesWellPacked(*set);
  }
}

// 720 and 1080 lines show 48 and 72 px a world unit: there a sprite is drawn at scale 1.
TEST_F(Manifest, TheScreensDensitiesDrawEverySpriteAtItsSizeAndAtScaleOne) {
  const json units = load(ART_UNITS);
  const std::set<std::string> full = units.at("full_density").get<std::set<std::string>>();
  const json& sets = manifest.at("screen_densities");
  ASSERT_EQ(sets.size(), 2u);
  for (const json& set : sets) {
    const int density = set.at("pixels_per_unit").get<int>();
    SCOPED_TRACE(setName(&set));
    for (auto& [name, s] : manifest.at("sprites").items()) {
      ASSERT_TRUE(set.at("sprites").contains(name)) << name;
      const json& d = set["sprites"][name];
      // A sprite's pixels a unit are exactly its share of the authored ones: a sprite of
      // 100 px a unit is then drawn 48 px a unit wide on a screen showing 48. What is drawn
      // at scale 2 keeps twice that, at most the authored pixels.
      const double ppu = s.value("ppu", 100.0), share = std::min(1.0, (full.count(name) ? 2.0 : 1.0) * density / 100.0);
      EXPECT_DOUBLE_EQ(d.at("ppu").get<double>(), ppu * share) << name;
      for (const char* axis : {"w", "h"})
        EXPECT_EQ(d.at(axis).get<int>(), std::max(1L, std::lround(s.at(axis).get<int>() * share))) << name << " " << axis;
      EXPECT_EQ(d.value("opaque", false), s.value("opaque", false)) << name << ": drawn without blending at one density only";
      EXPECT_EQ(d.value("solid", json()), s.value("solid", json())) << name << ": drawn as a filled rectangle at one density only";
    }
  }
  EXPECT_EQ(sets[0].at("pixels_per_unit"), 48);
  EXPECT_EQ(sets[1].at("pixels_per_unit"), 72);
}

TEST_F(Manifest, OnlyArtOfOneColourThroughoutIsMarkedToBeDrawnAsAFilledRectangle) {
  const json& sprites = manifest.at("sprites");
  // The dimming veil under the pause and result panels: #0b1014 at 72 %, as rasterised
  // (straight alpha loses a step of each channel on the way).
  const json veil = sprites.at("ui/black").value("solid", json());
  ASSERT_TRUE(veil.is_array() && veil.size() == 4) << veil;
  const int want[] = {0x0b, 0x10, 0x14, 184};
  for (int c = 0; c < 4; ++c) EXPECT_NEAR(veil[c].get<int>(), want[c], 1) << "channel " << c;
  for (const char* shaded : {"panels/panel_success", "ui/pause_button", "ui/glow"})
    EXPECT_FALSE(sprites.at(shaded).contains("solid")) << shaded;
}

// Keyed by the catalogue's own spelling of each file, the one the page lists are compared with;
// the folder is added only to open the file.
std::map<std::string, art::SceneContent> catalogueScenes() {
  std::map<std::string, art::SceneContent> scenes;
  for (const std::string& f : art::catalogueSceneFiles(ART_CATALOGUE))
    scenes[f] = art::sceneContent(fs::path(ART_CATALOGUE).parent_path() / f);
  return scenes;
}

TEST_F(Manifest, EachPageListsTheSceneFilesOfTheCatalogueThatDrawFromIt) {
  const std::vector<std::string> files = art::catalogueSceneFiles(ART_CATALOGUE);
  const std::set<std::string> known(files.begin(), files.end());
  for (const json* set : allSets()) {
    SCOPED_TRACE(setName(set));
    const json& pages = set->at("page_scenes");
    ASSERT_EQ(pages.size(), set->at("atlases").size());
    for (const json& scenes : pages) {
      const std::vector<std::string> list = scenes.get<std::vector<std::string>>();
      EXPECT_TRUE(std::is_sorted(list.begin(), list.end())) << scenes;
      EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << scenes;
      for (const std::string& f : list) EXPECT_TRUE(known.count(f)) << f;
    }
  }
  for (const json& set : manifest.at("screen_densities")) {
    const json& pages = set.at("page_scenes");
    EXPECT_TRUE(std::any_of(pages.begin(), pages.end(), [](const json& p) { return p.size() == 1; }))
        << "no page is one scene's alone: " << pages;
  }
}

TEST_F(Manifest, TheFirstScenesArtComesOnTheFirstPagesAtEitherDensity) {
  const std::string first = art::catalogueSceneFiles(ART_CATALOGUE).front();
  std::vector<std::string> names;
  for (auto& [name, s] : manifest.at("sprites").items()) names.push_back(name);
  const auto drawn = art::spriteScenes(names, catalogueScenes(), art::loadPagesTable(ART_PAGES));
  for (const json* set : allSets()) {
    SCOPED_TRACE(setName(set));
    // The first picture waits for the pages its sprites lie on: those come before any
    // page that holds none of them.
    std::set<int> firstPages;
    for (auto& [name, s] : set->at("sprites").items())
      if (drawn.at(name).scenes.count(first)) firstPages.insert(s.at("atlas").get<int>());
    ASSERT_FALSE(firstPages.empty());
    EXPECT_EQ(*firstPages.rbegin(), static_cast<int>(firstPages.size()) - 1) << "pages " << testing::PrintToString(firstPages);
    // The first of them is the first scene's alone: nothing of any other scene is packed there.
    EXPECT_EQ(set->at("page_scenes").at(0), json::array({first}));
  }
}

// Read straight from the scene files and the manifest's animation sets: a name a scene
// holds (a sprite, a set whose frames it plays), or a prefix its code draws by, lies on a
// page that scene keeps up.
TEST_F(Manifest, EveryScenesArtLiesOnAPageItKeepsUp) {
  const json pagesTable = load(ART_PAGES);
  const json& anims = manifest.at("animations");
  for (const std::string& file : art::catalogueSceneFiles(ART_CATALOGUE)) {
    std::set<std::string> drawn;
    for (const std::string& name : art::sceneContent(fs::path(ART_CATALOGUE).parent_path() / file).strings) {
      if (manifest.at("sprites").contains(name)) drawn.insert(name);
      if (!anims.contains(name)) continue;
      for (auto& [state, st] : anims[name].at("states").items())
        for (const json& f : st.at("frames")) drawn.insert(f.get<std::string>());
    }
    for (const json& prefix : pagesTable.at("drawn_by_code").value(file, json::array()))
      for (auto& [name, s] : manifest.at("sprites").items())
        if (name.rfind(prefix.get<std::string>(), 0) == 0) drawn.insert(name);
    ASSERT_FALSE(drawn.empty()) << file;
    for (const json* set : allSets()) {
      const json& pages = set->at("page_scenes");
      for (const std::string& name : drawn) {
        const json& scenes = pages.at(set->at("sprites").at(name).at("atlas").get<size_t>());
        EXPECT_TRUE(scenes.empty() || std::find(scenes.begin(), scenes.end(), file) != scenes.end())
            << setName(set) << ": " << file << " draws " << name << " from a page of " << scenes;
      }
    }
  }
  // What the engine draws over any scene is on pages kept up in every scene.
  for (const json& prefix : pagesTable.at("any_scene"))
    for (const json* set : allSets())
      for (auto& [name, s] : set->at("sprites").items())
        if (name.rfind(prefix.get<std::string>(), 0) == 0) {
          EXPECT_TRUE(set->at("page_scenes").at(s.at("atlas").get<size_t>()).empty()) << setName(set) << ": " << name;
        }
}

// What shows now and then lies on pages decoded only when it is drawn: one picture a page,
// each name on it one the table calls so, and nothing else on them.
TEST_F(Manifest, WhatShowsNowAndThenHasPagesOfItsOwnDecodedWhenDrawn) {
  const json table = load(ART_PAGES);
  auto prefixOf = [](const json& list, const std::string& name) -> std::string {
    for (const json& p : list)
      if (name.rfind(p.get<std::string>(), 0) == 0) return p.get<std::string>();
    return "";
  };
  // What a sprite shares its page with: its own picture, or its number's pictures.
  auto ownerOf = [&](const std::string& name, const json& s) -> std::string {
    const std::string byNumber = prefixOf(table.at("when_shown_by_number"), name);
    if (!byNumber.empty()) {
      const std::string rest = name.substr(byNumber.size());
      return "number " + rest.substr(0, rest.find_first_not_of("0123456789"));
    }
    if (prefixOf(table.at("when_shown"), name).empty()) return "";
    return "picture " + s.at("x").dump() + "," + s.at("y").dump() + "," + s.at("w").dump() + "," + s.at("h").dump();
  };
  for (const json* set : allSets()) {
    SCOPED_TRACE(setName(set));
    const json& onDemand = set->at("page_on_demand");
    ASSERT_EQ(onDemand.size(), set->at("atlases").size());
    std::map<size_t, std::set<std::string>> owners;
    std::map<std::string, std::set<size_t>> pagesOfNumber;
    for (auto& [name, s] : set->at("sprites").items()) {
      const size_t page = s.at("atlas").get<size_t>();
      const std::string owner = ownerOf(name, s);
      if (owner.rfind("number ", 0) == 0) pagesOfNumber[owner].insert(page);
      if (!onDemand.at(page).get<bool>()) continue;
      EXPECT_FALSE(owner.empty()) << name << " lies on a page decoded only when drawn";
      owners[page].insert(owner);
    }
    ASSERT_FALSE(owners.empty());
    for (const auto& [page, who] : owners) EXPECT_EQ(who.size(), 1u) << "page " << page << " is shared";
    for (const auto& [number, pages] : pagesOfNumber) {
      ASSERT_EQ(pages.size(), 1u) << number << " is spread over pages";
      EXPECT_TRUE(onDemand.at(*pages.begin()).get<bool>()) << number;
    }
    EXPECT_EQ(pagesOfNumber.size(), 12u) << "the patients' characters";
    for (size_t p = 0; p < onDemand.size(); ++p) {
      if (onDemand[p].get<bool>()) {
        EXPECT_TRUE(owners.count(p)) << "page " << p << " holds nothing";
      }
    }
  }
}

// Smaller pages cost less while one is put up.
TEST_F(Manifest, TheScreensPagesAreAtMost1024PixelsUnlessASpriteNeedsMore) {
  const fs::path dir = fs::path(ART_MANIFEST).parent_path();
  for (const json& set : manifest.at("screen_densities")) {
    SCOPED_TRACE(setName(&set));
    std::vector<std::pair<int, int>> largest(set.at("atlases").size(), {0, 0});
    for (auto& [name, s] : set.at("sprites").items()) {
      auto& l = largest.at(s.at("atlas").get<size_t>());
      l = {std::max(l.first, s.at("w").get<int>()), std::max(l.second, s.at("h").get<int>())};
    }
    for (size_t p = 0; p < largest.size(); ++p) {
      auto [w, h] = pageSize(dir / set["atlases"][p].get<std::string>());
      EXPECT_LE(w, std::max(1024, largest[p].first + 4)) << set["atlases"][p];
      EXPECT_LE(h, std::max(1024, largest[p].second + 4)) << set["atlases"][p];
    }
  }
}

// Inside their atlas, a border all round, and no two pictures on the same pixels.
void expectPagesWellPacked(const json& set) {
  const fs::path dir = fs::path(ART_MANIFEST).parent_path();
  std::vector<std::pair<int, int>> sizes;
  for (auto& a : set.at("atlases")) sizes.push_back(pageSize(dir / a.get<std::string>()));
  ASSERT_FALSE(sizes.empty());
  // Several names may share one picture. Keying by page and corner keeps it once, or such names
  // would be reported as overlapping themselves.
  std::map<std::tuple<int, int, int>, std::pair<int, int>> distinct;  // (atlas, x, y) -> (w, h)
  for (auto& [name, s] : set.at("sprites").items()) {
    int atlas = s.at("atlas"), x = s.at("x"), y = s.at("y"), w = s.at("w"), h = s.at("h");
    // These two stop the helper because the index is used on sizes just below.
    ASSERT_GE(atlas, 0);
    ASSERT_LT(atlas, static_cast<int>(sizes.size())) << name;
    EXPECT_GT(w, 0);
    EXPECT_GT(h, 0);
    EXPECT_GE(x, 1) << name;  // a transparent border all round
    EXPECT_GE(y, 1) << name;
    // With x = 1 and w = 62 the page must be at least 64 wide, which leaves one free pixel on the
    // right.
    EXPECT_LE(x + w + 1, sizes[atlas].first) << name;
    EXPECT_LE(y + h + 1, sizes[atlas].second) << name;
    auto [it, fresh] = distinct.insert({{atlas, x, y}, {w, h}});
    if (!fresh) {
      // Names that share a corner must agree on the size; only the first size is kept for the
      // overlap test, so a second one would go unseen there.
      EXPECT_EQ(it->second, std::make_pair(w, h)) << name << " shares a corner with another size";
    }
  }
  std::vector<std::tuple<int, int, int, int, int>> r;
  for (auto& [k, v] : distinct) r.push_back({std::get<0>(k), std::get<1>(k), std::get<2>(k), v.first, v.second});
  // Starting b after a tests each pair once and never a picture against itself.
  for (size_t a = 0; a < r.size(); ++a)
    for (size_t b = a + 1; b < r.size(); ++b) {
      auto [pa, xa, ya, wa, ha] = r[a];
      auto [pb, xb, yb, wb, hb] = r[b];
      // The comparisons are strict, so pictures that merely touch do not overlap: one at x = 1
      // with width 10 ends where another at x = 11 begins.
      bool overlap = pa == pb && xa < xb + wb && xb < xa + wa && ya < yb + hb && yb < ya + ha;
      EXPECT_FALSE(overlap) << "atlas " << pa << " at " << xa << "," << ya << " and " << xb << "," << yb;
    }
}

}  // namespace
