#pragma once
// What the game asks of the device beyond the screen: opening a link in the browser or
// store, the share sheet, and the device's language. The headless device only writes what
// it was asked to the log and knows no language; the SDL backend has one that really opens
// links, copies shares and reads the system's preferred locales.
#include <functional>
#include <string>

namespace engine {

struct ShareRequest {
  std::string subject, text, link;
};

// How a share ended, as the device tells it.
struct ShareOutcome {
  std::string result;         // "Copied", "Logged", "Failed: <why>"
  std::string app;            // the app that took it ("Clipboard"), empty when none
  bool onClipboard = false;   // the player can now paste it
};

using ShareDone = std::function<void(const ShareOutcome&)>;

class Device {
 public:
  virtual ~Device() = default;
  virtual void openLink(const std::string& url) = 0;
  // `done` is called on the main thread, at the latest before the next frame starts.
  virtual void share(const ShareRequest& request, ShareDone done) = 0;
  // The device's language as languageNameOf (device_language.h) names it; empty when the
  // device tells none.
  virtual std::string language() const { return {}; }
};

class LoggingDevice final : public Device {
 public:
  void openLink(const std::string& url) override;
  void share(const ShareRequest& request, ShareDone done) override;
};

}  // namespace engine
