#pragma once
// The device's language as the game is told it: the language's English name ("German"),
// with Chinese named by its writing ("ChineseSimplified", "ChineseTraditional"), or
// "Unknown" for a language this list does not name.
#include <string>
#include <string_view>

namespace engine {

// `language` is an ISO 639 code, perhaps followed by a script or region after '-' or '_'
// ("zh-Hant", "pt_BR", "sr-Latn-RS"); `region` is the country when the system gives it
// apart ("TW"). Chinese is Traditional when written in Hant or used in Taiwan, Hong Kong
// or Macau, and Simplified otherwise.
std::string languageNameOf(std::string_view language, std::string_view region);

}  // namespace engine
