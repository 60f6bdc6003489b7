#include "mission/text_fill.h"

std::string fillIn(std::string text, std::string_view mark, std::string_view value) {
  if (mark.empty()) return text;
  for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) text.replace(at, mark.size(), value);
  return text;
}
