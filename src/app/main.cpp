#include <iostream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/options.h"
#include "app/window_run.h"
#include "platform/core/log.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << usageText();
      return 0;
    }
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    std::cerr << "hospital: " << error << "\n" << usageText();
    return 2;
  }
  engine::setVerboseLog(options->verbose);
  if (options->headless) return runHeadless(*options);
  return runWindow(*options);
}
