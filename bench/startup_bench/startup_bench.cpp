// startup_bench [--rounds N] [--seconds S] [--size WxH] [--game PATH] [--bare PATH]
//               [--bare-sprites PATH] [-- GAME ARGS...]
//
// Start-up and memory of the game's window run against two bare SDL programs that open
// the same window: one that only clears and presents (startup_bare_window), and one that
// also draws 120 blended sprites every frame (startup_bare_sprites). All three are started
// as fresh processes, in turn, in the same run. For each process it times the wall clock
// from the spawn to the moment the program reports its first presented frame on stderr,
// and reads the kernel's peak resident set of the whole run (wait4). Each run lasts S
// seconds of the window (default 7: the splash and into the menu), so the peak includes
// the art loaded while the splash stands. Prints medians, spreads and the per-round ratios
// of the game to each bare program, and the game's summary line of its last run (where it
// ended). Figures only: no pass or fail. Needs a display: run it under
// xvfb-run -a -s "-screen 0 1280x720x24".
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double firstFrameMs = -1;  // -1: never reported
  double peakMiB = 0;
  int status = 0;
  std::string summary;  // the last line on its stdout that starts with '{' (the game's summary)
};

// The last line of `text` that starts with '{': the game ends its run with a JSON summary.
std::string lastSummaryLine(const std::string& text) {
  std::istringstream in(text);
  std::string found;
  for (std::string line; std::getline(in, line);)
    if (!line.empty() && line[0] == '{') found = line;
  return found;
}

// Starts `args`, reads its stderr and stdout (one pipe) for the first-frame line and the
// summary, waits for it to end.
Run runOnce(const std::vector<std::string>& args) {
  Run run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto spawned = Clock::now();
  pid_t pid = 0;
  const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  if (rc != 0) {
    std::fprintf(stderr, "startup_bench: cannot start %s: %s\n", argv[0], std::strerror(rc));
    close(fds[0]);
    run.status = -1;
    return run;
  }
  std::string seen, tail;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
    tail.append(buf, static_cast<size_t>(n));
    if (tail.size() > 16384) tail.erase(0, tail.size() - 8192);
    if (run.firstFrameMs >= 0) continue;  // the rest is kept only for the summary
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("first frame presented") != std::string::npos)
      run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
    else if (seen.size() > 8192)
      seen.erase(0, seen.size() - 64);
  }
  run.summary = lastSummaryLine(tail);
  close(fds[0]);
  rusage usage{};
  wait4(pid, &run.status, 0, &usage);
  run.peakMiB = usage.ru_maxrss / 1024.0;  // Linux reports kilobytes
  return run;
}

struct Spread {
  double min, median, max;
};

Spread spread(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return {0, 0, 0};
  const size_t n = v.size();
  const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  return {v.front(), median, v.back()};
}

// "median (min..max)".
std::string cell(const std::vector<double>& values, int decimals) {
  const Spread s = spread(values);
  char text[96];
  std::snprintf(text, sizeof text, "%.*f (%.*f..%.*f)", decimals, s.median, decimals, s.min, decimals, s.max);
  return text;
}

void printRow(const char* what, const std::vector<std::string>& cells) {
  constexpr size_t kFirstColumn = 34, kColumn = 27;
  std::string row = "  " + std::string(what);
  for (size_t i = 0; i < cells.size(); ++i) {
    row.resize(std::max(row.size() + 1, kFirstColumn + kColumn * i), ' ');
    row += cells[i];
  }
  std::printf("%s\n", row.c_str());
}

std::string cpuName() {
  std::ifstream in("/proc/cpuinfo");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("model name", 0) == 0) return line.substr(line.find(':') + 2);
  return "unknown CPU";
}

std::string besideThisProgram(const char* argv0, const std::string& relative) {
  std::string self = argv0;
  const auto slash = self.rfind('/');
  return (slash == std::string::npos ? std::string(".") : self.substr(0, slash)) + "/" + relative;
}

std::string loadAverage() {
  std::ifstream in("/proc/loadavg");
  std::string one, five, fifteen;
  in >> one >> five >> fifteen;
  return one + " " + five + " " + fifteen;
}

// One program of the comparison and what its measured runs gave.
struct Program {
  const char* label;
  std::vector<std::string> command;
  std::vector<double> firstMs, peakMiB;
  Run last;
};

}  // namespace

int main(int argc, char** argv) {
  int rounds = 7;
  double seconds = 7;
  std::string game = besideThisProgram(argv[0], "../../hospital");
  std::string bare = besideThisProgram(argv[0], "startup_bare_window");
  std::string bareSprites = besideThisProgram(argv[0], "startup_bare_sprites");
  std::vector<std::string> gameArgs;
  std::string size = "1280x720";  // every program's window
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--rounds" && hasValue) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--seconds" && hasValue) seconds = std::max(0.0, std::atof(argv[++i]));
    else if (a == "--size" && hasValue) size = argv[++i];
    else if (a == "--game" && hasValue) game = argv[++i];
    else if (a == "--bare" && hasValue) bare = argv[++i];
    else if (a == "--bare-sprites" && hasValue) bareSprites = argv[++i];
    else if (a == "--") {
      gameArgs.assign(argv + i + 1, argv + argc);
      break;
    } else {
      std::fprintf(stderr,
                   "usage: startup_bench [--rounds N] [--seconds S] [--size WxH] [--game PATH] [--bare PATH] [--bare-sprites PATH] "
                   "[-- GAME ARGS...]\n");
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr, "startup_bench: no display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
    return 2;
  }
  const std::string secondsText = std::to_string(seconds);
  std::vector<std::string> gameCommand{game, "--seconds", secondsText, "--verbose", "--window", size};
  gameCommand.insert(gameCommand.end(), gameArgs.begin(), gameArgs.end());
  // The game first: the ratios are the game's over each of the others.
  std::vector<Program> programs{{"game", gameCommand, {}, {}, {}},
                                {"bare window", {bare, "--seconds", secondsText, "--size", size}, {}, {}, {}},
                                {"bare sprites", {bareSprites, "--seconds", secondsText, "--size", size}, {}, {}, {}}};
  const size_t count = programs.size();

  // One unmeasured run of each first: the page cache then holds all the programs' files.
  for (Program& p : programs) runOnce(p.command);
  std::vector<std::vector<double>> firstRatio(count), peakRatio(count);
  for (int r = 0; r < rounds; ++r) {
    // The order turns by one each round, so that a drifting machine weighs on all alike.
    for (size_t k = 0; k < count; ++k) {
      Program& p = programs[(size_t(r) + k) % count];
      p.last = runOnce(p.command);
      if (p.last.firstFrameMs < 0) {
        std::fprintf(stderr, "startup_bench: round %d: the %s program reported no first frame (exit status %d)\n", r + 1,
                     p.label, p.last.status);
        return 1;
      }
      p.firstMs.push_back(p.last.firstFrameMs);
      p.peakMiB.push_back(p.last.peakMiB);
    }
    for (size_t y = 1; y < count; ++y) {
      firstRatio[y].push_back(programs[0].last.firstFrameMs / programs[y].last.firstFrameMs);
      peakRatio[y].push_back(programs[0].last.peakMiB / programs[y].last.peakMiB);
    }
  }
  std::printf("startup_bench: %s, %ld cores, DISPLAY=%s; %d rounds of %.1f s windows of %s; load average after: %s\n",
              cpuName().c_str(), sysconf(_SC_NPROCESSORS_ONLN), display, rounds, seconds, size.c_str(), loadAverage().c_str());
  std::printf("  game:         %s", game.c_str());
  for (const std::string& a : gameArgs) std::printf(" %s", a.c_str());
  std::printf("\n  bare window:  %s (clears and presents)\n", bare.c_str());
  std::printf("  bare sprites: %s (clears, draws 120 blended 128 px sprites, presents)\n", bareSprites.c_str());
  std::vector<std::string> labels, first, peak, firstRatioCells{""}, peakRatioCells{""};
  for (size_t i = 0; i < count; ++i) {
    labels.push_back(programs[i].label);
    first.push_back(cell(programs[i].firstMs, 1));
    peak.push_back(cell(programs[i].peakMiB, 1));
    if (i > 0) {
      firstRatioCells.push_back(cell(firstRatio[i], 2));
      peakRatioCells.push_back(cell(peakRatio[i], 2));
    }
  }
  std::printf("  median (min..max), %d rounds\n", rounds);
  printRow("", labels);
  printRow("first presented frame, ms", first);
  printRow("peak RSS, MiB", peak);
  printRow("first frame, game / this", firstRatioCells);
  printRow("peak RSS, game / this", peakRatioCells);
  const std::string& summary = programs[0].last.summary;
  std::printf("  the game's last run ended: %s\n", summary.empty() ? "(no summary line)" : summary.c_str());
  return 0;
}
