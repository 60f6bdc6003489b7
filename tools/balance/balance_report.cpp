// The balance report: the autoplayer plays missions 2 to 60 with several seeds and the
// table shows, per mission, the target, the mean score, the wins and the stars.
//   balance_report [--seeds N] [--from M] [--to M]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/session.h"
#include "mission/mission_table.h"

int main(int argc, char** argv) {
  int seeds = 5, from = 2, to = 60;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--seeds") seeds = std::atoi(argv[i + 1]);
    if (a == "--from") from = std::atoi(argv[i + 1]);
    if (a == "--to") to = std::atoi(argv[i + 1]);
  }
  engine::setVerboseLog(false);
  std::printf("| Mission | Target | Mean score | Wins | Stars (per seed) | Won at seed 1 |\n|---|---|---|---|---|---|\n");
  int missionsWonAtSeed1 = 0, missionsWonAlways = 0, played = 0;
  for (int m = from; m <= to; ++m) {
    const MissionRow* row = missionRow(m);
    if (!row) continue;
    char scene[8];
    std::snprintf(scene, sizeof scene, "%02d", m);
    long total = 0;
    int wins = 0;
    bool seed1 = false;
    std::string stars;
    for (int s = 1; s <= seeds; ++s) {
      SessionOptions o;
      o.scene = scene;
      o.mission = m;
      o.seed = static_cast<uint32_t>(s);
      Session session(o);
      if (!session.ok()) {
        std::fprintf(stderr, "balance_report: %s\n", session.error().c_str());
        return 1;
      }
      session.autoplay();
      session.runSeconds(row->levelTime + 3);
      auto sum = session.summary();
      total += sum["score"].get<int>();
      bool won = sum["ended"] == "success";
      wins += won;
      if (s == 1) seed1 = won;
      stars += (stars.empty() ? "" : " ") + std::to_string(sum["stars"].get<int>());
    }
    ++played;
    missionsWonAtSeed1 += seed1;
    missionsWonAlways += wins == seeds;
    std::printf("| %d | %d | %ld | %d/%d | %s | %s |\n", m, row->targetScore, total / seeds, wins, seeds, stars.c_str(), seed1 ? "yes" : "no");
    std::fflush(stdout);
  }
  std::printf("\nWon at seed 1: %d of %d missions; won at every seed: %d of %d.\n", missionsWonAtSeed1, played, missionsWonAlways, played);
  return 0;
}
