// The input file: a refusal names the file and the line; what is taken stays within a day.
#include "app/input_script.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = "fuzz/input.txt";
  std::string error;
  auto events = parseInputScript(fuzz::text(data, size), file, error);
  if (!events) {
    fuzz::refusalNamesTheFile(error, file + ":");
    return 0;
  }
  const long long lastFrame = frameAt(kLargestRunSeconds);
  // Each event is read again from its line: it must be the event the file was taken for.
  for (size_t i = 0; i < events->size(); ++i) {
    const InputEvent e = (*events)[i];
    if (e.frame < 0 || e.frames < 0 || e.frame + e.frames > lastFrame) fuzz::fail("an event outside the longest run: frame " + std::to_string(e.frame));
    if (e.frame != events->frameOf(i) || e.line < 1) fuzz::fail("an event read back unlike its line: line " + std::to_string(e.line));
  }
  return 0;
}
