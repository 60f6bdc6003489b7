#include <iostream>
#include <string>
#include <vector>

#include "app/headless_run.h"
#include "app/install_paths.h"
#include "app/monkey.h"
#include "app/options.h"
#include "app/quit_signals.h"
#include "app/window_run.h"
#include "platform/core/log.h"
#include "platform/core/scene_catalogue.h"

namespace {

// The scenes that exist in this build, one a line.
int listScenes() {
  engine::SceneCatalogue catalogue;
  std::string error;
  if (!catalogue.load(gameDataDir() + "/scenes/catalogue.json", error)) {
    std::cerr << "hospital: " << error << "\n";
    return 2;
  }
  for (const auto& [name, entry] : catalogue.entries())
    if (!entry.file.empty()) std::cout << name << "\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const auto& a : args)
    if (a == "--help" || a == "-h") {
      std::cout << usageText();
      return 0;
    }
  for (const auto& a : args)
    if (a == "--list-scenes") return listScenes();
  std::string error;
  auto options = parseOptions(args, error);
  if (!options) {
    std::cerr << "hospital: " << error << "\n" << usageText();
    return 2;
  }
  engine::setVerboseLog(options->verbose);
  // A window hears of them from SDL, as its quit event.
  if (options->headless) catchQuitSignals();
  if (options->monkey > 0) return runMonkey(*options);
  if (options->headless) return runHeadless(*options);
  return runWindow(*options);
}
