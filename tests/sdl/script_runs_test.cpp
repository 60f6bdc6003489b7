// Cutting labels into runs of one font and one shaping script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/sdl/script_runs.h"

namespace {

using engine::sdl::FontFace;
using engine::sdl::RunScript;
using engine::sdl::TextRun;

// Expected runs are given as text instead of offsets, so a failure prints the characters
// concerned. Joined in order, the pieces of a case give back its whole text.
struct Piece {
  std::string text;
  FontFace face;
  RunScript script;
};

// The Devanagari font of the system lacks the em dash; everything else is covered.
bool devanagariLacksEmDash(FontFace face, char32_t c) {
  // Reports a gap for exactly one pair of face and character, so the same dash is still available
  // from the Latin face.
  return !(face == FontFace::Devanagari && c == U'\u2014');
}

struct Case {
  const char* name;
  std::string text;
  const char* language;
  // Null means the case sets no coverage test, and splitRuns gets a default-made GlyphCoverage.
  bool (*covers)(FontFace, char32_t);
  std::vector<Piece> expected;
};

TEST(ScriptRuns, SplitsByScriptAndKeepsNeutralCharactersWithNeighbours) {
  const auto L = FontFace::Latin;
  // Digits, spaces and punctuation have no script of their own. They join the run before them, or
  // the one after when they open the text: "12 คน" is all Thai. An opening bracket goes forward to
  // the text it opens, and text with nothing else falls to Latin.
  const Case cases[] = {
      {"plain Latin", "Well done, 12!", "en", nullptr, {{"Well done, 12!", L, RunScript::Latin}}},
      {"Latin label then Hindi; punctuation stays with the Hindi",
       "Hindi: हिन्दी!",
       "hi",
       nullptr,
       {{"Hindi: ", L, RunScript::Latin}, {"हिन्दी!", FontFace::Devanagari, RunScript::Devanagari}}},
      {"leading digits join the script that follows",
       "12 คน",
       "th",
       nullptr,
       {{"12 คน", FontFace::Thai, RunScript::Thai}}},
      {"an opening bracket goes with the text it opens",
       "ร้านขายยา (Thai)",
       "th",
       nullptr,
       {{"ร้านขายยา ", FontFace::Thai, RunScript::Thai}, {"(Thai)", L, RunScript::Latin}}},
      {"Cyrillic shares the Latin font but is shaped as Cyrillic",
       "Русский: OK",
       "ru",
       nullptr,
       {{"Русский: ", L, RunScript::Cyrillic}, {"OK", L, RunScript::Latin}}},
      {"Japanese kanji, kana and full-width punctuation in one Japanese run",
       "日本語：薬局です。",
       "ja",
       nullptr,
       {{"日本語：薬局です。", FontFace::CjkJapanese, RunScript::Han}}},
      {"the same Han characters pick the Traditional Chinese face",
       "藥房 12",
       "zh-CHT",
       nullptr,
       {{"藥房 12", FontFace::CjkTraditional, RunScript::Han}}},
      {"Simplified Chinese", "药房", "zh-CHS", nullptr,
       {{"药房", FontFace::CjkSimplified, RunScript::Han}}},
      {"Korean hangul with hanja uses the Korean face throughout",
       "약국 藥局",
       "ko",
       nullptr,
       {{"약국 藥局", FontFace::CjkKorean, RunScript::Han}}},
      {"outside CJK languages hangul and kana still find their own faces",
       "약국 or くすり",
       "en",
       nullptr,
       {{"약국 ", FontFace::CjkKorean, RunScript::Han},
        {"or ", L, RunScript::Latin},
        {"くすり", FontFace::CjkJapanese, RunScript::Han}}},
      {"decomposed Vietnamese marks stay on their letters",
       "Vie\u0323\u0302t",
       "vi",
       nullptr,
       {{"Vie\u0323\u0302t", L, RunScript::Latin}}},
      {"a joiner inside a Devanagari cluster stays in the run",
       "क्\u200Dष",
       "hi",
       nullptr,
       {{"क्\u200Dष", FontFace::Devanagari, RunScript::Devanagari}}},
      {"a neutral character the run's font lacks moves to the Latin font",
       "हिन्दी — 12",
       "hi",
       devanagariLacksEmDash,
       {{"हिन्दी ", FontFace::Devanagari, RunScript::Devanagari},
        {"—", L, RunScript::Latin},
        {" 12", FontFace::Devanagari, RunScript::Devanagari}}},
      {"only neutral characters: the Latin font", "12:30", "th", nullptr,
       {{"12:30", L, RunScript::Latin}}},
      {"malformed UTF-8 is kept, not dropped", "ok\xFF\xC3", "en", nullptr,
       {{"ok\xFF\xC3", L, RunScript::Latin}}},
      {"empty text has no runs", "", "en", nullptr, {}},
  };

  std::vector<TextRun> runs;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::sdl::GlyphCoverage covers;
    if (c.covers) {
      covers = c.covers;
    }
    // The vector is shared by all the cases. Three leftover runs starting at 7 would break the
    // tiling check, or the count check for the empty text.
    runs.assign(3, TextRun{7, 9});  // stale content must not survive
    engine::sdl::splitRuns(c.text, c.language, covers, runs);
    std::vector<Piece> got;
    // Byte offset where the next run must begin. "Hindi: " takes bytes 0 to 7, so the Hindi run
    // has to start at 7; its six three-byte characters and the "!" end it at 26.
    std::uint32_t next = 0;
    for (const TextRun& r : runs) {
      ASSERT_EQ(r.begin, next) << "runs must tile the text";
      // An empty run would pass the tiling check unnoticed, as it moves nothing forward.
      ASSERT_GT(r.end, r.begin);
      next = r.end;
      got.push_back({c.text.substr(r.begin, r.end - r.begin), r.face, r.script});
    }
    if (!c.text.empty()) {
      // Together with the checks on begin, this proves that no byte is lost or used twice,
      // malformed ones included.
      EXPECT_EQ(next, c.text.size());
    }
    // Fatal because the loop below indexes both lists by the same number; it ends the whole test,
    // so later cases do not run.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.expected[i].text) << "run " << i;
      EXPECT_EQ(got[i].face, c.expected[i].face) << "run " << i;
      EXPECT_EQ(got[i].script, c.expected[i].script) << "run " << i;
    }
  }
}

}  // namespace
