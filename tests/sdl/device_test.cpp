// The desktop device: the links it hands to the system's opener, and what a share leaves
// on the clipboard.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/backend/sdl/sdl_device.h"
#include "platform/core/log.h"
#include "test_support.h"

namespace {

// An opener in place of the system's, first on PATH: it writes each argument it is given
// on a line of its own.
class FakeOpener {
 public:
  FakeOpener() {
    const std::string script = dir_.file("xdg-open");
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\" >>'" << record() << "'; done\n";
    ::chmod(script.c_str(), 0755);
    const char* path = std::getenv("PATH");
    oldPath_ = path ? path : "";
    ::setenv("PATH", (dir_.path() + ":" + oldPath_).c_str(), 1);
  }
  ~FakeOpener() { ::setenv("PATH", oldPath_.c_str(), 1); }
  std::string record() const { return dir_.file("opened"); }
  // What it was given, once `last` is there: it runs apart from the game, a moment later.
  std::string openedUpTo(const std::string& last) const {
    std::string text;
    for (int i = 0; i < 500 && text.find(last + "\n") == std::string::npos; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      std::ifstream in(record());
      std::ostringstream all;
      all << in.rdbuf();
      text = all.str();
    }
    return text;
  }

 private:
  sdltest::TempDir dir_;
  std::string oldPath_;
};

TEST(SdlDevice, OnlyAWebPageReachesTheSystemsOpenerAndARefusalIsLogged) {
  sdltest::useDummyDrivers();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  FakeOpener opener;
  engine::sdl::SdlDevice device;
  std::vector<std::string> log;
  engine::setLogObserver([&](std::string_view line) { log.emplace_back(line); });
  const char* refused[] = {"-x", "--help", "file:///etc/passwd", "http://kelvora.example", "https://kelvora.example/\nforged", ""};
  for (const char* url : refused) device.openLink(url);
  const std::string page = "https://kelvora.example/store?a=1;b='$(true)'";
  device.openLink(page);
  engine::setLogObserver(nullptr);
  EXPECT_EQ(opener.openedUpTo(page), page + "\n") << "only the page, whole, as one argument";
  ASSERT_EQ(log.size(), std::size(refused));
  for (const std::string& line : log) EXPECT_EQ(line.find('\n'), std::string::npos) << line;
  EXPECT_NE(log[4].find("https://kelvora.example/\\x0aforged"), std::string::npos) << log[4];
  SDL_Quit();
}

TEST(SdlDevice, AShareKeepsEverythingAfterAControlCharacterOnTheClipboard) {
  sdltest::useDummyDrivers();
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  engine::sdl::SdlDevice device;
  engine::ShareOutcome outcome;
  device.share({"Subject", std::string("Hey,\0 Play\x01 this", 16), "https://kelvora.example"},
               [&](const engine::ShareOutcome& o) { outcome = o; });
  ASSERT_TRUE(outcome.onClipboard) << outcome.result;
  char* pasted = SDL_GetClipboardText();
  EXPECT_STREQ(pasted, "Subject\nHey, Play this\nhttps://kelvora.example");
  SDL_free(pasted);
  SDL_Quit();
}

}  // namespace
