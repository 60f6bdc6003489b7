#include "platform/services/links.h"

#include <algorithm>

#include "platform/core/data_file.h"

namespace engine {

std::string linkRefusal(const std::string& url) {
  static const std::string kWeb = "https://";
  if (url.compare(0, kWeb.size(), kWeb) != 0 || url.size() == kWeb.size()) return "it is no https:// page";
  if (std::any_of(url.begin(), url.end(), isControlCharacter))
    return "it holds a control character";
  return "";
}

}  // namespace engine
