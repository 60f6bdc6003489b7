// The command line, one argument per NUL-separated piece of the input: a refusal is one
// line; a headless run taken always knows when it ends.
#include "app/options.h"
#include "refusal.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args;
  std::string all = fuzz::text(data, size);
  for (std::size_t start = 0; start <= all.size();) {
    std::size_t end = all.find('\0', start);
    if (end == std::string::npos) end = all.size();
    args.push_back(all.substr(start, end - start));
    start = end + 1;
  }
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    if (error.empty() || error.find('\n') != std::string::npos) fuzz::fail("an unclear refusal: '" + error + "'");
    return 0;
  }
  if (options->headless && options->seconds < 0 && options->monkey == 0) fuzz::fail("a headless run with no end");
  if (options->monkey > 0 && !options->headless) fuzz::fail("a monkey run in a window");
  return 0;
}
