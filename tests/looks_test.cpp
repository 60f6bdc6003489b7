// A patient's look names: made once, so a walk that changes looks copies no text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mission/looks.h"
#include "mission/walk_chain.h"

namespace {

// Checks that looks::numbered joins a prefix and a number into a name and hands back the same
// stored string on each later call, so callers may hold on to the reference.
struct LookCase {
  const char* prefix;
  int id;
  const char* name;
};

TEST(Looks, EachNameIsThePrefixAndTheNumberAndTheSameStringEveryTime) {
  const LookCase cases[] = {
      {chain::kSide, 3, "animations/side_3"},      {chain::kFront, 12, "animations/front_12"},
      {chain::kBack, 1, "animations/back_1"},      {looks::kAtCounter, 7, "single/backsp_7"},
      {looks::kSeated, 10, "single/seat_10"},      {looks::kAsleep, 5, "sleep/sleep_5"},
      {chain::kSide, 13, "animations/side_13"},    {chain::kSide, 0, "animations/side_0"},
      {"odd/prefix_", 2, "odd/prefix_2"},
  };
  for (const LookCase& c : cases) {
    const std::string& first = looks::numbered(c.prefix, c.id);
    EXPECT_EQ(first, c.name);
    // Compares addresses, not text: an equal string built afresh would pass the check above but
    // fail here.
    EXPECT_EQ(&looks::numbered(c.prefix, c.id), &first) << c.name << " was made again";
  }
}

TEST(Looks, NamesMadeLaterLeaveTheEarlierOnesInPlace) {
  const std::string& side = looks::numbered(chain::kSide, 4);
  const std::string& odd = looks::numbered(chain::kFront, 40);
  std::vector<const std::string*> later;
  // Three hundred new names, 100 to 399, give the store reason to grow. Storage that moved its
  // strings while growing would leave side and odd dangling, so their text and address are checked
  // afterwards.
  for (int id = 100; id < 400; ++id) later.push_back(&looks::numbered(chain::kBack, id));
  EXPECT_EQ(side, "animations/side_4");
  EXPECT_EQ(odd, "animations/front_40");
  EXPECT_EQ(&looks::numbered(chain::kFront, 40), &odd);
  EXPECT_EQ(*later.front(), "animations/back_100");
  EXPECT_EQ(*later.back(), "animations/back_399");
}

}  // namespace
