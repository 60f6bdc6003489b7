#include <gtest/gtest.h>

#include <map>

#include "template.h"

namespace {

using art::expandTemplate;
using art::TemplateError;
using art::Vars;

const std::map<std::string, std::string> kParts = {
    {"leg", "<leg {{legc}}/>"},
    {"hair_short", "<short {{hair}}/>"},
    {"outer", "[{{>inner}}]"},
    {"inner", "({{x}})"},
    {"loopA", "{{>loopB}}"},
    {"loopB", "{{>loopA}}"},
};

art::PartLoader loader() {
  return [](const std::string& n) -> std::optional<std::string> {
    auto it = kParts.find(n);
    if (it == kParts.end()) return std::nullopt;
    return it->second;
  };
}

const Vars kVars = {{"legc", "#111111"}, {"legc_d", "#000000"}, {"hair", "#aa0000"},
                    {"style", "short"},   {"x", "7"},            {"none", "none"}};

struct Case {
  const char* text;
  const char* expected;
};

TEST(Template, ExpandsVariablesIncludesAndBindings) {
  const Case cases[] = {
      {"plain text", "plain text"},
      {"a{{x}}b{{ x }}c", "a7b7c"},
      {"{{>leg}}", "<leg #111111/>"},
      {"{{>hair_$style}}", "<short #aa0000/>"},
      {"{{>outer}}", "[(7)]"},
      {"{{>?hair_$none}}|", "|"},                            // optional layer absent
      {"{{>leg legc=legc_d}} {{legc}}", "<leg #000000/> #111111"},  // binding is local to the include
      {"{{>inner x='lit'}}", "(lit)"},
  };
  for (const Case& c : cases) EXPECT_EQ(expandTemplate(c.text, kVars, loader()), c.expected) << c.text;
}

TEST(Template, RejectsMistakesInsteadOfDrawingNothing) {
  const char* bad[] = {
      "{{nosuch}}",          // typo in a colour name
      "{{>nosuch}}",         // missing part
      "{{>hair_$nosuch}}",   // unknown variable in a part name
      "{{>leg legc=nosuch}}",  // binding to an unknown variable
      "{{>leg legc}}",       // malformed binding
      "{{x",                 // unclosed
      "{{}}",                // empty
      "{{>loopA}}",          // parts including each other forever
  };
  for (const char* b : bad) EXPECT_THROW(expandTemplate(b, kVars, loader()), TemplateError) << b;
}

}  // namespace
