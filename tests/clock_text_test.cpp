/*
 * Checks how a remaining time in seconds is turned into the text of a clock, including a time just
 * below zero.
 */
#include "mission/clock_text.h"

#include <gtest/gtest.h>

// 59.5 rounds to 60 and then splits into 01 : 00; splitting first could show 00 : 60.
TEST(ClockText, RoundsBeforeSplittingSoSecondsNeverReadSixty) {
  struct Case {
    float left;
    const char* shown;
  } cases[] = {
      {119.6f, "02 : 00"}, {119.4f, "01 : 59"}, {59.4f, "00 : 59"}, {59.5f, "01 : 00"},
      {0.4f, "00 : 00"},   {0.0f, "00 : 00"},   {-0.01f, "00:00"},  {600.0f, "10 : 00"},
  };
  for (const auto& c : cases) EXPECT_EQ(clockText(c.left), c.shown) << c.left;
}
