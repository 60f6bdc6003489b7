// The deployment settings: texts on one line, and only web pages read as links to open;
// what the headless device logs of them stays on its own line.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/services/device.h"
#include "platform/services/settings.h"

namespace {

const std::string kFile = "settings/links.json";

// Every log line while it lives.
class LogLines {
 public:
  LogLines() {
    engine::setLogObserver([this](std::string_view line) { lines.emplace_back(line); });
  }
  ~LogLines() { engine::setLogObserver(nullptr); }
  std::vector<std::string> lines;
};

struct LinkCase {
  const char* name;  // of the setting, so that each case is logged on its own
  const char* value;
  bool opens;
};

TEST(Settings, OnlyAWebPageReadsAsALinkAndARefusalNamesTheSetting) {
  const LinkCase cases[] = {
      {"page", "https://kelvora.example/store?id=1&x='$(reboot)'", true},
      {"option", "-x", false},
      {"optionLikeUrl", "--help https://kelvora.example", false},
      {"file", "file:///etc/passwd", false},
      {"plainWeb", "http://kelvora.example/store", false},
      {"otherScheme", "javascript:alert(1)", false},
      {"schemeAlone", "https://", false},
      {"leadingSpace", " https://kelvora.example", false},
      {"phoneStore", "market://details?id=kelvora.hospital", false},
  };
  nlohmann::json j = nlohmann::json::object();
  for (const LinkCase& c : cases) j[c.name] = c.value;
  engine::Settings s;
  std::string error;
  ASSERT_TRUE(s.loadGroup("probe", j.dump(), kFile, error)) << error;
  for (const LinkCase& c : cases) {
    SCOPED_TRACE(c.name);
    LogLines log;
    EXPECT_EQ(s.link("probe", c.name), c.opens ? c.value : "");
    if (c.opens) {
      EXPECT_TRUE(log.lines.empty());
    } else {
      ASSERT_EQ(log.lines.size(), 1u);
      EXPECT_NE(log.lines[0].find(std::string("'") + c.name + "'"), std::string::npos) << log.lines[0];
    }
    EXPECT_EQ(s.text("probe", c.name), c.value) << "as a text the setting is what the file says";
  }
}

TEST(Settings, AFileThatIsNoObjectOfOneLineTextsIsRefusedNamingItAndTheSetting) {
  struct Case {
    const char* text;
    const char* named;  // besides the file
  } cases[] = {
      {R"({"storePage": "https://a.example", "shareText": "Hey\u0000 rest"})", "'shareText'"},
      {R"({"storePage": "https://a.example", "shareText": "Hey\nsettings: forged"})", "'shareText'"},
      {R"({"storePage": "https://a.example", "makerListing": 3})", "'makerListing'"},
      {R"({"storePage": 1e999})", ""},
      {R"({"storePage": "https://a.example")", ""},
      {"[1]", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    engine::Settings s;
    std::string error;
    EXPECT_FALSE(s.loadGroup("links", c.text, kFile, error));
    EXPECT_EQ(error.rfind(kFile + ": ", 0), 0u) << error;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_EQ(s.link("links", "storePage"), "") << "a refused file holds no settings";
  }
}

TEST(LoggingDevice, WhatItLogsOfALinkOrAShareStaysOnOneLine) {
  engine::LoggingDevice device;
  LogLines log;
  device.openLink("https://kelvora.example\nsettings: forged");
  device.share({"Subject\r\n", "Hey\nfaked: line", std::string("https://a.example\0b", 19)}, nullptr);
  ASSERT_EQ(log.lines.size(), 2u);
  for (const std::string& line : log.lines) {
    EXPECT_EQ(line.find_first_of(std::string("\n\r\0", 3)), std::string::npos) << line;
  }
  EXPECT_NE(log.lines[0].find("https://kelvora.example\\x0asettings: forged"), std::string::npos) << log.lines[0];
  EXPECT_NE(log.lines[1].find("https://a.example\\x00b"), std::string::npos) << "nothing after a NUL is lost: " << log.lines[1];
}

}  // namespace
