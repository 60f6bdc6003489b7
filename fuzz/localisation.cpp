// One language file: either the language is known with every key's text, or one message
// names the file and the fault.
#include <nlohmann/json.hpp>

#include "platform/services/localisation.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/localisation/xx.json";
  engine::Localisation localisation;
  std::string error;
  if (!localisation.loadLanguage("xx", fuzz::text(data, size), file, error)) {
    fuzz::refusalNamesTheFile(error, file);
    if (localisation.knows("xx")) fuzz::fail("a refused language is known");
    return 0;
  }
  if (!error.empty() || !localisation.knows("xx")) fuzz::fail("a taken language is not known, or has a message: " + error);
  localisation.setCurrentLanguage("xx");
  auto j = nlohmann::json::parse(fuzz::text(data, size));
  for (auto& [key, value] : j.items())
    if (localisation.text(key) != value.get<std::string>()) fuzz::fail("the key '" + key + "' reads another text");
  return 0;
}
