// Which scenes draw each sprite, on a fixture of four small scene files (tests/data/scenes)
// and a pages table, and how images are grouped for their pages.
#include <gtest/gtest.h>

#include <filesystem>

#include "page_groups.h"

namespace {

namespace fs = std::filesystem;
using Scenes = std::set<std::string>;

// ART_TEST_DATA has to be defined by the build as a string holding the fixture directory, since
// the paths below start from it.
const fs::path kData = ART_TEST_DATA;
// Written relative to the scenes directory, exactly as the catalogue reader returns them. They
// serve as map keys and as expected values, so a different spelling of the same path would not
// match.
const std::string kTitle = "title/title.json", kWard = "ward/ward.json", kLobby = "lobby.json";

// Keys each scene's content by its catalogue path, which is also the form the pages table uses for
// its scenes. The files are read again on each call.
std::map<std::string, art::SceneContent> fixtureScenes() {
  std::map<std::string, art::SceneContent> scenes;
  for (const std::string& f : art::catalogueSceneFiles(kData / "scenes/catalogue.json"))
    scenes[f] = art::sceneContent(kData / "scenes" / f);
  return scenes;
}

TEST(PageGroups, TheCatalogueGivesEachSceneFileOnceTheFirstScenesFirst) {
  // Comparing vectors checks order as well as content: a scene listed twice would lengthen the
  // result and fail, and so would the ward coming before the lobby.
  EXPECT_EQ(art::catalogueSceneFiles(kData / "scenes/catalogue.json"),
            (std::vector<std::string>{kTitle, kLobby, kWard}));
}

// One sprite and the full answer expected for it. The flags everyScene and claimed are
// independent: "ui/sample" has both, while "stray" is unclaimed and falls back to every scene with
// an empty scene set.
struct Case {
  const char* sprite;
  Scenes scenes;
  bool everyScene, claimed;
  const char* why;
  // The defaults describe art that is not shown now and then, so just the rows that differ spell
  // these fields out.
  bool whenShown = false;
  const char* shownWith = "";
};

TEST(PageGroups, ASpriteIsDrawnByTheScenesThatNameItItsSetOrAPrefixOfIt) {
  // The number in shownWith comes from the name after the table's prefix, not from the frame:
  // "looks/walk_12#4" gives "12", not "4". A set name must match up to the "#", which is why
  // "nurseAide#0" does not belong to "nurse".
  const Case cases[] = {
      {"title/logo", {kTitle}, false, true, "a sprite of the first scene"},
      {"shared/badge", {kTitle, kWard}, false, true, "in a file both scenes include"},
      {"nurse#0", {kWard}, false, true, "a frame of an animator's set"},
      {"nurse#walk#3", {kWard}, false, true, "a frame of another state of the set"},
      {"nurseAide#0", {}, true, false, "the set's name is only the start of this one's"},
      {"door/open", {kWard}, false, true, "a script field naming a look"},
      {"ui/play", {kWard}, false, true, "a button's normal look"},
      {"ui/play_down", {kWard}, false, true, "a button's pressed look, shown now and then", true},
      {"looks/seat_3", {kWard}, false, true, "picked by the ward's code by prefix"},
      {"looks/walk_12#4", {kWard}, false, true, "a frame of a character's set, shown with its number", true, "12"},
      {"fx/glow", {kWard}, false, true, "drawn for the ward's light, and the title has none"},
      {"ui/advert_card", {}, true, true, "drawn by a service over any scene, now and then", true},
      {"ui/sample", {}, true, true, "drawn only outside the catalogue"},
      {"lobby/bench", {kLobby}, false, true, "a scene that includes nothing"},
      {"stray", {}, true, false, "claimed by nothing"},
  };
  std::vector<std::string> names;
  for (const Case& c : cases) names.push_back(c.sprite);
  // The names go in as one batch because a table entry that matches no sprite throws, as the next
  // test shows. Asking for one sprite at a time would leave the other entries unmatched.
  const auto got = art::spriteScenes(names, fixtureScenes(), art::loadPagesTable(kData / "pages.json"));
  // Together with the at() lookup below, which throws on an absent name, the equal size shows that
  // the result holds these names and nothing else.
  ASSERT_EQ(got.size(), names.size());
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.sprite) + ": " + c.why);
    const art::SpriteScenes& s = got.at(c.sprite);
    EXPECT_EQ(s.scenes, c.scenes);
    EXPECT_EQ(s.everyScene, c.everyScene);
    EXPECT_EQ(s.claimed, c.claimed);
    EXPECT_EQ(s.whenShown, c.whenShown);
    EXPECT_EQ(s.shownWith, c.shownWith);
  }
}

TEST(PageGroups, AStaleOrMisspeltTableEntryFailsTheBuild) {
  // Chosen so that each entry of the good table matches at least one name. A new entry in
  // pages.json needs a matching name here, or the check that the good table passes will fail.
  const std::vector<std::string> names = {"looks/seat_1", "looks/walk_2", "fx/glow", "ui/advert_card", "ui/sample", "ui/play_down"};
  const art::PagesTable good = art::loadPagesTable(kData / "pages.json");
  // Without this baseline the throws below would prove little, because the untouched table might
  // already be the cause.
  EXPECT_NO_THROW(art::spriteScenes(names, fixtureScenes(), good));
  struct Bad {
    const char* why;
    // A plain function pointer is enough since the lambdas below capture nothing.
    void (*spoil)(art::PagesTable&);
  };
  // Each row makes a single change. "ward.json" lacks its directory, so it is no catalogue key;
  // the last row's "looks/" does match sprites, but what follows it, as in "seat_1", is no number.
  const Bad bad[] = {
      {"a scene outside the catalogue", [](art::PagesTable& t) { t.drawnByCode["ward.json"] = {"looks/"}; }},
      {"a code prefix matching nothing", [](art::PagesTable& t) { t.drawnByCode[kWard].push_back("looks/bed_"); }},
      {"a component's art matching nothing", [](art::PagesTable& t) { t.drawnWith["light"] = {"fx/glare"}; }},
      {"a service's art matching nothing", [](art::PagesTable& t) { t.anyScene.push_back("ui/toast"); }},
      {"art shown now and then matching nothing", [](art::PagesTable& t) { t.whenShown.push_back("ui/dialog"); }},
      {"art shown by number matching nothing", [](art::PagesTable& t) { t.whenShownByNumber.push_back("looks/bed_"); }},
      {"art shown by number with no number", [](art::PagesTable& t) { t.whenShownByNumber.push_back("looks/"); }},
  };
  for (const Bad& b : bad) {
    // A fresh copy for each row keeps one spoiled entry from causing the next row's throw.
    art::PagesTable t = good;
    b.spoil(t);
    EXPECT_THROW(art::spriteScenes(names, fixtureScenes(), t), std::runtime_error) << b.why;
  }
}

// Builds a claimed sprite that is not shown now and then. The initialiser is positional, so it
// depends on the field order of SpriteScenes.
art::SpriteScenes drawnBy(Scenes scenes, bool everyScene = false) { return {std::move(scenes), everyScene, true, false, ""}; }

struct WantGroup {
  // Indices into the vector handed to pageGroups, not sprite names.
  std::vector<size_t> images;
  std::vector<std::string> scenes;
  bool firstScene, onDemand;
};

void expectGroups(const std::vector<art::PageGroup>& groups, const std::vector<WantGroup>& want) {
  // Stops here on a mismatch, before the loop could index past the end of the expected groups.
  ASSERT_EQ(groups.size(), want.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    EXPECT_EQ(groups[g].images, want[g].images) << "group " << g;
    EXPECT_EQ(groups[g].scenes, want[g].scenes) << "group " << g;
    EXPECT_EQ(groups[g].firstScene, want[g].firstScene) << "group " << g;
    EXPECT_EQ(groups[g].onDemand, want[g].onDemand) << "group " << g;
  }
}

TEST(PageGroups, OneGroupForEachSetOfScenesTheFirstScenesOwnFirstThenWhatItShares) {
  const std::vector<art::SpriteScenes> images = {
      drawnBy({kWard}),                  // 0
      drawnBy({kTitle}),                 // 1
      drawnBy({}, true),                 // 2: kept up everywhere
      drawnBy({kLobby, kWard}),          // 3
      drawnBy({kTitle, kWard}),          // 4: the first scene's, which the ward draws too
      drawnBy({kWard}),                  // 5
  };
  // Images 0 and 5 have the same scene set and so share a group. Image 4 counts as the first
  // scene's although the ward draws it too, and image 2, drawn everywhere, has an empty scene
  // list.
  expectGroups(art::pageGroups(images, kTitle), {{{1}, {kTitle}, true, false},
                                                 {{4}, {kTitle, kWard}, true, false},
                                                 {{2}, {}, false, false},
                                                 {{3}, {kLobby, kWard}, false, false},
                                                 {{0, 5}, {kWard}, false, false}});
}

TEST(PageGroups, EachPictureShownNowAndThenHasAGroupOfItsOwnAfterTheOthers) {
  art::SpriteScenes dialog = drawnBy({kWard}), card = drawnBy({}, true);
  dialog.whenShown = card.whenShown = true;
  // The dialog is passed twice, as images 0 and 3, and still gets two groups: equal scenes do not
  // merge pictures that carry no number.
  expectGroups(art::pageGroups({dialog, drawnBy({kWard}), card, dialog, drawnBy({kTitle})}, kTitle),
               {{{4}, {kTitle}, true, false},
                {{1}, {kWard}, false, false},
                {{0}, {kWard}, false, true},
                {{2}, {}, false, true},
                {{3}, {kWard}, false, true}});
}

TEST(PageGroups, PicturesShownWithTheSameNumberShareOneGroup) {
  auto shown = [](Scenes scenes, const char* number) {
    art::SpriteScenes s = drawnBy(std::move(scenes));
    s.whenShown = true;
    s.shownWith = number;
    return s;
  };
  // Both the number and the scenes must agree: images 0 and 2 merge, while image 3 has the same
  // "3" but belongs to the lobby. Image 4 has no number and stays alone.
  expectGroups(art::pageGroups({shown({kWard}, "3"), shown({kWard}, "12"), shown({kWard}, "3"), shown({kLobby}, "3"),
                                shown({kWard}, "")},
                               kTitle),
               {{{0, 2}, {kWard}, false, true},
                {{1}, {kWard}, false, true},
                {{3}, {kLobby}, false, true},
                {{4}, {kWard}, false, true}});
}

TEST(PageGroups, ArtOfAnySceneThatTheFirstSceneDrawsComesBeforeTheOtherScenes) {
  const std::vector<art::PageGroup> groups =
      art::pageGroups({drawnBy({kWard}), drawnBy({kTitle}, true), drawnBy({kTitle})}, kTitle);
  ASSERT_EQ(groups.size(), 3u);
  EXPECT_EQ(groups[0].images, std::vector<size_t>{2});
  EXPECT_EQ(groups[1].images, std::vector<size_t>{1});
  EXPECT_TRUE(groups[1].scenes.empty()) << "kept up everywhere";
  EXPECT_EQ(groups[2].scenes, std::vector<std::string>{kWard});
}

}  // namespace
