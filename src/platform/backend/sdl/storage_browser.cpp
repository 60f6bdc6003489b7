#include <emscripten.h>

#include "platform/backend/sdl/storage_browser.h"
#include "platform/services/lasting_storage.h"

namespace engine::sdl {
namespace {

// The page's script (web/storage.js) copies the files to IndexedDB after the frame, once
// for all the writes the frame made.
void copyToBrowserStorage() {
  EM_ASM({ if (Module.filesWritten) Module.filesWritten(); });
}

}  // namespace

void keepFilesInBrowserStorage() { setFileWrittenHook(copyToBrowserStorage); }

}  // namespace engine::sdl
