/*
 * Writes log lines and faults to stderr, steered by process-wide settings for verbosity,
 * strictness and an observer; faults do not reach the observer.
 */
#include "platform/core/log.h"

#include <cstdio>

namespace engine {
namespace {
bool verbose = false;
bool strict = false;
std::function<void(std::string_view)> observer;
}  // namespace

void setVerboseLog(bool on) { verbose = on; }
void setStrictFaults(bool on) { strict = on; }
void setLogObserver(std::function<void(std::string_view)> o) { observer = std::move(o); }
bool strictFaults() { return strict; }

void logInfo(std::string_view line) {
  if (observer) observer(line);
  std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}

void logDebug(std::string_view line) {
  // logInfo already calls the observer, so the two branches are exclusive and it sees a line once.
  if (verbose)
    logInfo(line);
  else if (observer)
    observer(line);
}

void fault(std::string_view what) {
  if (strict) throw FaultError(std::string(what));
  std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(what.size()), what.data());
}

}  // namespace engine
