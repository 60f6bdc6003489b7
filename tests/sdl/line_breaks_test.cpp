// Wrapping labels inside a box, measured here with every character one unit wide so the
// expected lines can be read off the text.
#include "platform/backend/sdl/line_breaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The measuring function handed to breakLines. It counts the bytes that do not continue a UTF-8
// character (10xxxxxx), so the three bytes of 点 count as 1. Combining marks are characters too:
// ผู้ counts as 3.
float charsWide(std::string_view s) {
  float n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Copies the lines into strings of their own, so they can be compared with the expected list in
// one step.
std::vector<std::string> wrap(std::string_view text, float width) {
  std::vector<std::string> out;
  for (auto line : engine::sdl::breakLines(text, width, charsWide)) out.emplace_back(line);
  return out;
}

struct Case {
  const char* what;
  const char* text;
  float width;
  std::vector<std::string> lines;
};

// A line may fill the width exactly: "Do you want" is 11 wide in a box of 11. In 你想退出吗。好 the first
// five characters would fit, but 。 would then start the next line, so 吗 moves down with it. Where
// no break is allowed the line overflows, as ちょっ does in a box of 1.
TEST(LineBreaks, EachScriptBreaksWhereItsReadersExpect) {
  const Case cases[] = {
      {"fits: unchanged", "Do you want to exit?", 30, {"Do you want to exit?"}},
      {"no width: unchanged", "Do you want to exit?", 0, {"Do you want to exit?"}},
      {"spaces, dropped at the break", "Do you want to exit?", 11, {"Do you want", "to exit?"}},
      {"a word wider than the box stands alone", "Tap supercalifragilistic now", 6, {"Tap", "supercalifragilistic", "now"}},
      {"no-break spaces hold words together", "Tap\u00a0the\u00a0equipment now", 14, {"Tap\u00a0the\u00a0equipment", "now"}},
      {"Chinese between characters", "点击病人然后点击椅子", 4, {"点击病人", "然后点击", "椅子"}},
      {"no line starts with closing punctuation", "你想退出吗。好", 5, {"你想退出", "吗。好"}},
      {"Japanese small kana stay with the letter before", "ちょっと", 1, {"ちょっ", "と"}},
      {"Thai between its words", "แตะที่ผู้ป่วยแล้วแตะที่เก้าอี้", 10, {"แตะที่ผู้", "ป่วยแล้ว", "แตะที่", "เก้าอี้"}},
      {"a Thai word is never cut, marks and leading vowels included", "เก้าอี้ เมนู", 2, {"เก้าอี้", "เมนู"}},
      {"Thai beside Latin, at spaces and between words", "แตะ OK เพื่อเริ่ม", 8, {"แตะ OK", "เพื่อ", "เริ่ม"}},
      {"Devanagari at spaces", "क्या आप बाहर जाना चाहते हैं", 10, {"क्या आप", "बाहर जाना", "चाहते हैं"}},
  };
  for (const Case& c : cases) EXPECT_EQ(wrap(c.text, c.width), c.lines) << c.what;
}

}  // namespace
