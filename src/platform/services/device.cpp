#include "platform/services/device.h"

#include "platform/core/data_file.h"
#include "platform/core/log.h"

namespace engine {

// What the game asks for is outside text: a newline in it would forge a log line of its own.
void LoggingDevice::openLink(const std::string& url) { logInfo("device: open link " + printable(url)); }

void LoggingDevice::share(const ShareRequest& request, ShareDone done) {
  logInfo("device: share \"" + printable(request.subject) + "\" \"" + printable(request.text) + "\" " + printable(request.link));
  if (done) done({"Logged", "", false});
}

}  // namespace engine
