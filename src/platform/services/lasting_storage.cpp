#include "platform/services/lasting_storage.h"

namespace engine {
namespace {
FileWrittenHook hookInstalled = nullptr;
}

void setFileWrittenHook(FileWrittenHook hook) { hookInstalled = hook; }

void fileWritten() {
  if (hookInstalled) hookInstalled();
}

}  // namespace engine
