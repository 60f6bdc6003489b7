#pragma once
#include <optional>
#include <string>
#include <vector>

// The command line of the game binary.
struct Options {
  bool headless = false;
  bool sceneGiven = false;
  std::string scene;  // the splash
  int mission = -1;
  double seconds = -1;  // -1: until the window closes (headless: required)
  unsigned seed = 1;
  bool seedGiven = false;
  std::string prefsDir;
  std::string inputFile;
  std::string recordFile;
  std::string screenshotFile;
  std::vector<std::string> dumps;
  bool autoplay = false;
  std::string pace = "expert";  // the autoplayer's pace: "expert" or "casual"
  bool verbose = false;
  bool fullscreen = false;
  int windowWidth = 1280, windowHeight = 720;  // the window's size, and a screenshot's
  bool tapAreas = false;  // outline what a tap can reach
  bool race = false;  // a window run's logic frames as fast as they go, drawn between (--fast)
  bool adverts = false;  // headless: the desktop advert stand-in fills requests
  long long monkey = 0;  // random events to run (headless, no --seconds); 0: none
  std::string dataDir, assetsDir;
  std::string deviceLanguage;  // the device language the game is told, instead of the system's
};

// Parses argv; on a bad argument returns nullopt with a one-line reason in `error`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::string& error);
const char* usageText();
