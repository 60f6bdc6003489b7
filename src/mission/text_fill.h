#pragma once
// A localised text with its marks filled in: "Mission {number}" with 12 for "{number}".
#include <string>
#include <string_view>

std::string fillIn(std::string text, std::string_view mark, std::string_view value);
