// The preference file: what is read is written back and reads again the same, so a save
// never loses a value, readable or not.
#include "platform/services/prefs.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/prefs.json";
  engine::Prefs prefs;
  prefs.open("");
  std::string problem;
  if (!prefs.readText(fuzz::text(data, size), file, problem)) {
    if (problem.empty() || problem.find('\n') != std::string::npos) fuzz::fail("an unclear problem: '" + problem + "'");
    return 0;
  }
  const std::string saved = prefs.text();
  engine::Prefs again;
  again.open("");
  if (!again.readText(saved, file, problem)) fuzz::fail("a saved file does not read again: " + problem + "\n" + saved);
  if (again.text() != saved) fuzz::fail("a saved file reads back otherwise:\n" + saved + "\n" + again.text());
  return 0;
}
