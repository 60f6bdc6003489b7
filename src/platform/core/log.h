#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The debug log. Info lines are for people (always shown); debug lines carry no behaviour
// and are shown only when verbose.
void logInfo(std::string_view line);
void logDebug(std::string_view line);
void setVerboseLog(bool on);
// Sees every info and debug line, shown or not (tests count lines through it); empty: none.
void setLogObserver(std::function<void(std::string_view)> observer);

// A broken assumption of the game or its data: a handle that reads none, a step name no
// script declares, a character's move replaced. Logged in play; thrown in strict mode
// (tests), so the test fails where it happened.
void fault(std::string_view what);
void setStrictFaults(bool on);
bool strictFaults();

struct FaultError : std::exception {
  std::string message;
  explicit FaultError(std::string m) : message(std::move(m)) {}
  const char* what() const noexcept override { return message.c_str(); }
};

}  // namespace engine
