// The links settings: either refused in one line naming the file, or every setting reads
// back as the file holds it, on one line, and reads as a link to open only when it is a
// web page.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/services/settings.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/settings/links.json";
  engine::Settings settings;
  std::string error;
  if (!settings.loadGroup("links", fuzz::text(data, size), file, error)) {
    fuzz::refusalNamesTheFile(error, file);
    return 0;
  }
  if (!error.empty()) fuzz::fail("taken settings with a message: " + error);
  const auto j = nlohmann::json::parse(fuzz::text(data, size), nullptr, false);
  if (!j.is_object()) fuzz::fail("settings taken from a text that is no JSON object");
  for (const auto& [name, value] : j.items()) {
    if (name == "comment") continue;
    const std::string& text = settings.text("links", name);
    if (text != value) fuzz::fail("the setting '" + name + "' reads another text");
    if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }))
      fuzz::fail("the setting '" + name + "' was taken with a control character");
    const bool webPage = text.rfind("https://", 0) == 0 && text.size() > 8;
    if (settings.link("links", name) != (webPage ? text : ""))
      fuzz::fail("the setting '" + name + "' reads as a link when it is no web page, or not when it is");
  }
  return 0;
}
