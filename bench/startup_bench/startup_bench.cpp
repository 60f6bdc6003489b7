// startup_bench [--rounds N] [--seconds S] [--game PATH] [--bare PATH] [-- GAME ARGS...]
//
// Start-up and memory of the game's window run against a bare SDL program that opens the
// same window and presents (startup_bare_window), both started as fresh processes, in
// turn, in the same run. For each process it times the wall clock from the spawn to the
// moment the program reports its first presented frame on stderr, and reads the kernel's
// peak resident set of the whole run (wait4). Each run lasts S seconds of the window
// (default 7: the splash and into the menu), so the peak includes the art loaded while the
// splash stands. Prints medians, spreads and the per-round ratios. Figures only: no pass
// or fail. Needs a display: run it under xvfb-run -a -s "-screen 0 1280x720x24".
#include <fcntl.h>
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
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double firstFrameMs = -1;  // -1: never reported
  double peakMiB = 0;
  int status = 0;
};

// Starts `args`, reads its stderr for the first-frame line, waits for it to end.
Run runOnce(const std::vector<std::string>& args) {
  Run run;
  int fds[2];
  if (pipe(fds) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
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
  std::string seen;
  char buf[4096];
  for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
    if (run.firstFrameMs >= 0) continue;  // the rest is only drained
    seen.append(buf, static_cast<size_t>(n));
    if (seen.find("first frame presented") != std::string::npos)
      run.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - spawned).count();
    else if (seen.size() > 8192)
      seen.erase(0, seen.size() - 64);
  }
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

void printRow(const char* what, const std::vector<double>& values, const char* unit) {
  const Spread s = spread(values);
  std::printf("  %-34s %9.3f %s   (min %.3f, max %.3f)\n", what, s.median, unit, s.min, s.max);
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

}  // namespace

int main(int argc, char** argv) {
  int rounds = 7;
  double seconds = 7;
  std::string game = besideThisProgram(argv[0], "../../hospital");
  std::string bare = besideThisProgram(argv[0], "startup_bare_window");
  std::vector<std::string> gameArgs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const bool hasValue = i + 1 < argc;
    if (a == "--rounds" && hasValue) rounds = std::max(1, std::atoi(argv[++i]));
    else if (a == "--seconds" && hasValue) seconds = std::max(0.0, std::atof(argv[++i]));
    else if (a == "--game" && hasValue) game = argv[++i];
    else if (a == "--bare" && hasValue) bare = argv[++i];
    else if (a == "--") {
      gameArgs.assign(argv + i + 1, argv + argc);
      break;
    } else {
      std::fprintf(stderr, "usage: startup_bench [--rounds N] [--seconds S] [--game PATH] [--bare PATH] [-- GAME ARGS...]\n");
      return 2;
    }
  }
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr, "startup_bench: no display; run it under xvfb-run -a -s \"-screen 0 1280x720x24\"\n");
    return 2;
  }
  const std::string secondsText = std::to_string(seconds);
  std::vector<std::string> gameCommand{game, "--seconds", secondsText, "--verbose"};
  gameCommand.insert(gameCommand.end(), gameArgs.begin(), gameArgs.end());
  const std::vector<std::string> bareCommand{bare, "--seconds", secondsText};

  // One unmeasured run of each first: the page cache then holds both programs' files.
  runOnce(gameCommand);
  runOnce(bareCommand);
  std::vector<double> gameFirst, bareFirst, gamePeak, barePeak, firstRatio, peakRatio;
  for (int r = 0; r < rounds; ++r) {
    // ABBA order, so that a drifting machine weighs on both alike.
    Run g, b;
    if (r % 2 == 0) {
      g = runOnce(gameCommand);
      b = runOnce(bareCommand);
    } else {
      b = runOnce(bareCommand);
      g = runOnce(gameCommand);
    }
    if (g.firstFrameMs < 0 || b.firstFrameMs < 0) {
      std::fprintf(stderr, "startup_bench: round %d: %s reported no first frame (exit status %d)\n", r + 1,
                   g.firstFrameMs < 0 ? "the game" : "the bare program", g.firstFrameMs < 0 ? g.status : b.status);
      return 1;
    }
    gameFirst.push_back(g.firstFrameMs);
    bareFirst.push_back(b.firstFrameMs);
    gamePeak.push_back(g.peakMiB);
    barePeak.push_back(b.peakMiB);
    firstRatio.push_back(g.firstFrameMs / b.firstFrameMs);
    peakRatio.push_back(g.peakMiB / b.peakMiB);
  }
  std::printf("startup_bench: %s, %ld cores, DISPLAY=%s; %d rounds of %.1f s windows\n", cpuName().c_str(),
              sysconf(_SC_NPROCESSORS_ONLN), display, rounds, seconds);
  std::printf("  game: %s", game.c_str());
  for (const std::string& a : gameArgs) std::printf(" %s", a.c_str());
  std::printf("\n  bare: %s\n", bare.c_str());
  printRow("first presented frame, game", gameFirst, "ms");
  printRow("first presented frame, bare", bareFirst, "ms");
  printRow("first frame ratio game/bare", firstRatio, "x ");
  printRow("peak RSS, game", gamePeak, "MiB");
  printRow("peak RSS, bare", barePeak, "MiB");
  printRow("peak RSS ratio game/bare", peakRatio, "x ");
  return 0;
}
