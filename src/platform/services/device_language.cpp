/*
 * Maps a language tag from the system to an English language name. The tag is cut into lower-case
 * parts, and a region given apart is added as one more. The first part then picks the name from a
 * sorted table, except for Chinese, where the parts decide the script.
 */
#include "platform/services/device_language.h"

#include <algorithm>
#include <cctype>
#include <vector>

namespace engine {
namespace {

struct Named {
  std::string_view code, name;
};

// Sorted by code. Old codes some systems still give ("iw", "in") name the same languages.
constexpr Named kNames[] = {
    {"af", "Afrikaans"}, {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},  {"ca", "Catalan"},
    {"cs", "Czech"},     {"da", "Danish"},     {"de", "German"},     {"el", "Greek"},      {"en", "English"},
    {"es", "Spanish"},   {"et", "Estonian"},   {"eu", "Basque"},     {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},    {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},   {"hu", "Hungarian"},
    {"id", "Indonesian"}, {"in", "Indonesian"}, {"is", "Icelandic"}, {"it", "Italian"},    {"iw", "Hebrew"},
    {"ja", "Japanese"},  {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},    {"ms", "Malay"},
    {"nb", "Norwegian"}, {"nl", "Dutch"},      {"nn", "Norwegian"},  {"no", "Norwegian"},  {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ro", "Romanian"},  {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},
    {"sr", "Serbian"},   {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"},
};

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// An empty tag still yields one empty part, because the end of the text counts as a separator;
// languageNameOf relies on that when it takes front(). "pt_BR" gives "pt" and "br".
std::vector<std::string> subtags(std::string_view tag) {
  std::vector<std::string> out;
  size_t begin = 0;
  for (size_t i = 0; i <= tag.size(); ++i)
    if (i == tag.size() || tag[i] == '-' || tag[i] == '_') {
      out.push_back(lower(tag.substr(begin, i - begin)));
      begin = i + 1;
    }
  return out;
}

bool traditionalChinese(const std::vector<std::string>& tags) {
  for (const std::string& t : tags)
    if (t == "hant" || t == "tw" || t == "hk" || t == "mo") return true;
  return false;
}

}  // namespace

std::string languageNameOf(std::string_view language, std::string_view region) {
  std::vector<std::string> tags = subtags(language);
  if (!region.empty()) tags.push_back(lower(region));
  // Taken only after the push_back above, which may move the elements and leave an earlier
  // reference dangling.
  const std::string& code = tags.front();
  if (code == "zh") return traditionalChinese(tags) ? "ChineseTraditional" : "ChineseSimplified";
  // Binary search, so a new entry in kNames must go in code order. It stops at the first code not
  // less than the one sought: "deu" lands on "el", fails the equality test and gives "Unknown".
  auto it = std::lower_bound(std::begin(kNames), std::end(kNames), code, [](const Named& n, const std::string& c) { return n.code < c; });
  return it != std::end(kNames) && it->code == code ? std::string(it->name) : "Unknown";
}

}  // namespace engine
