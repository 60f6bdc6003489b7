// In a run without a window, the exit dialog's yes ends the run at once: the summary line
// is printed and the exit code is 0, though the asked-for time is not up.
#include <filesystem>
#include <fstream>

#include "app/headless_run.h"
#include "menu_fixture.h"

namespace {

class HeadlessExit : public MenuTest {};

TEST_F(HeadlessExit, YesEndsTheRunWithItsSummary) {
  std::filesystem::create_directories(prefsDir());
  const std::string input = prefsDir() + "/taps.txt";
  std::ofstream(input) << "0.5 tap Exit\n1 tap yes\n";
  Options o;
  o.headless = true;
  o.scene = "menu";
  o.sceneGiven = true;
  o.seconds = 10;
  o.prefsDir = prefsDir();
  o.inputFile = input;
  testing::internal::CaptureStdout();
  int code = runHeadless(o);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(code, 0);
  ASSERT_FALSE(out.empty());
  auto summary = nlohmann::json::parse(out.substr(out.rfind('\n', out.size() - 2) + 1));
  EXPECT_EQ(summary["scene"], "menu");
  EXPECT_EQ(summary["frames"], 61) << "the frame of the tap at 1 s is the last";
}

}  // namespace
