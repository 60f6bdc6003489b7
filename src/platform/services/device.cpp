/*
 * Logs each request instead of acting on it, and calls done, if given, before share returns, with
 * nothing copied.
 */
#include "platform/services/device.h"

#include "platform/core/log.h"

namespace engine {

void LoggingDevice::openLink(const std::string& url) { logInfo("device: open link " + url); }

void LoggingDevice::share(const ShareRequest& request, ShareDone done) {
  logInfo("device: share \"" + request.subject + "\" \"" + request.text + "\" " + request.link);
  if (done) done({"Logged", "", false});
}

}  // namespace engine
