#include "mission/looks.h"

#include <deque>

#include "mission/walk_chain.h"

namespace looks {

namespace {

constexpr int kCharacters = 12;
// Every prefix a character's look is named with.
constexpr std::string_view kPrefixes[] = {chain::kFront, chain::kSide, chain::kBack, kAtCounter, kSeated, kAsleep};

struct Name {
  std::string_view prefix;  // one of kPrefixes, or a copy kept in `text`'s own row
  int id;
  std::string text;
};

// A deque: rows added later leave the earlier names where they are.
std::deque<Name> everyName() {
  std::deque<Name> names;
  for (std::string_view prefix : kPrefixes)
    for (int id = 1; id <= kCharacters; ++id) names.push_back({prefix, id, std::string(prefix) + std::to_string(id)});
  return names;
}

std::deque<Name> names = everyName();

}  // namespace

const std::string& numbered(std::string_view prefix, int id) {
  for (const Name& n : names)
    if (n.id == id && n.prefix == prefix) return n.text;
  // A number or a prefix no character has (a test's odd patient): named the first time.
  Name& n = names.emplace_back(Name{{}, id, std::string(prefix) + std::to_string(id)});
  n.prefix = std::string_view(n.text).substr(0, prefix.size());
  return n.text;
}

}  // namespace looks
