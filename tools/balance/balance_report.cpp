// The balance report: the autoplayer plays missions 2 to 60 with several seeds, at the
// expert's pace and at a casual player's, and the table shows per mission the target, the
// mean score, the wins and the stars of each pace; the totals follow.
//   balance_report [--seeds N] [--from M] [--to M] [--late M] [--data DIR]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/session.h"
#include "mission/mission_table.h"

namespace {

// Running totals for one pace over the whole report. The late fields count just the missions from
// the --late number onwards.
struct Tally {
  int runs = 0, wins = 0, lateRuns = 0, lateThreeStars = 0;
};

// Result of one mission at one pace. The stars are kept as text, such as "3 2 3", one number per
// seed in seed order.
struct Played {
  long total = 0;
  int wins = 0;
  std::string stars;
};

bool play(int mission, const MissionRow& row, int seeds, AutoplayPace pace, const SessionOptions& base, Played& out) {
  char scene[8];
  std::snprintf(scene, sizeof scene, "%02d", mission);
  for (int s = 1; s <= seeds; ++s) {
    SessionOptions o = base;
    o.scene = scene;
    o.mission = mission;
    o.seed = static_cast<uint32_t>(s);
    Session session(o);
    if (!session.ok()) {
      std::fprintf(stderr, "balance_report: %s\n", session.error().c_str());
      return false;
    }
    session.autoplay(pace);
    session.runSeconds(row.levelTime + 3);
    auto sum = session.summary();
    out.total += sum["score"].get<int>();
    out.wins += sum["ended"] == "success";
    out.stars += (out.stars.empty() ? "" : " ") + std::to_string(sum["stars"].get<int>());
  }
  return true;
}

// Gives 0 when there were no runs, as happens for the late figures if --late is above --to.
double percent(int part, int whole) { return whole ? 100.0 * part / whole : 0.0; }

}  // namespace

int main(int argc, char** argv) {
  int seeds = 5, from = 2, to = kMissionCount, late = 51;  // late: the last ten missions
  std::string dataDir;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--seeds") seeds = std::atoi(argv[i + 1]);
    if (a == "--from") from = std::atoi(argv[i + 1]);
    if (a == "--to") to = std::atoi(argv[i + 1]);
    if (a == "--late") late = std::atoi(argv[i + 1]);
    if (a == "--data") dataDir = argv[i + 1];
  }
  engine::setVerboseLog(false);
  SessionOptions base;
  if (!dataDir.empty()) base.useDataDir(dataDir);
  std::string error;
  if (!useMissionFile(base.missionsFile, error)) {
    std::fprintf(stderr, "balance_report: %s\n", error.c_str());
    return 1;
  }
  const std::vector<AutoplayPace> paces = {Autoplayer::kExpert, Autoplayer::kCasual};
  std::printf("| Mission | Target |");
  for (const auto& p : paces) std::printf(" %s: mean score | wins | stars per seed |", p.name);
  std::printf("\n|---|---|");
  for (size_t i = 0; i < paces.size(); ++i) std::printf("---|---|---|");
  std::printf("\n");
  std::vector<Tally> tallies(paces.size());
  for (int m = from; m <= to; ++m) {
    const MissionRow* row = missionRow(m);
    if (!row) continue;
    std::printf("| %d | %d |", m, row->targetScore);
    for (size_t i = 0; i < paces.size(); ++i) {
      Played played;
      if (!play(m, *row, seeds, paces[i], base, played)) return 1;
      Tally& t = tallies[i];
      t.runs += seeds;
      t.wins += played.wins;
      if (m >= late) {
        t.lateRuns += seeds;
        for (char c : played.stars) t.lateThreeStars += c == '3';
      }
      std::printf(" %ld | %d/%d | %s |", played.total / seeds, played.wins, seeds, played.stars.c_str());
    }
    std::printf("\n");
    std::fflush(stdout);
  }
  std::printf("\n");
  for (size_t i = 0; i < paces.size(); ++i) {
    const Tally& t = tallies[i];
    std::printf("%s pace (a tap every %.2f s at most, %.2f s to react): won %d of %d runs (%.1f %%); three stars in %d of %d runs of missions %d to %d (%.1f %%).\n",
                paces[i].name, paces[i].tapGapFrames / 60.0, paces[i].reactionFrames / 60.0, t.wins, t.runs, percent(t.wins, t.runs), t.lateThreeStars,
                t.lateRuns, late, to, percent(t.lateThreeStars, t.lateRuns));
  }
  return 0;
}
