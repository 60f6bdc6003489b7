#include "app/quit_signals.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t signalled = 0;

void onQuitSignal(int) { signalled = 1; }

}  // namespace

void catchQuitSignals() {
  for (int sig : {SIGINT, SIGTERM}) {
    struct sigaction was {};
    if (sigaction(sig, nullptr, &was) != 0 || was.sa_handler != SIG_DFL) continue;
    struct sigaction quit {};
    quit.sa_handler = onQuitSignal;
    sigemptyset(&quit.sa_mask);
    // SA_RESTART: a preference file being written is not cut short by EINTR.
    quit.sa_flags = SA_RESETHAND | SA_RESTART;
    sigaction(sig, &quit, nullptr);
  }
}

bool quitSignalled() { return signalled != 0; }
