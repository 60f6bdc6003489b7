#include "app/window_run.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/session_setup.h"
#include "app/window_pacing.h"
#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/sdl_device.h"

namespace {

using Clock = std::chrono::steady_clock;

SessionOptions sessionOptions(const Options& o, engine::AudioSink* audio, engine::Device* device) {
  SessionOptions so;
  so.scene = o.scene;
  so.mission = o.mission;
  so.seed = o.seedGiven ? o.seed : static_cast<uint32_t>(Clock::now().time_since_epoch().count());
  so.prefsDir = o.prefsDir.empty() ? engine::Prefs::defaultDir() : o.prefsDir;
  if (!o.dataDir.empty()) so.dataDir = o.dataDir;
  if (!o.assetsDir.empty()) so.assetsDir = o.assetsDir;
  so.audio = audio;
  so.device = device;
  so.deviceLanguage = o.deviceLanguage;
  // A screenshot is of game time, like a headless run: adverts only when asked for, so an
  // input file reaches the same frame in both.
  so.advertsFill = o.screenshotFile.empty() || o.adverts;
  return so;
}

}  // namespace

int runWindow(const Options& o) {
  const auto launched = Clock::now();
  // Decoded atlas pages and text pictures are large blocks freed soon after; glibc would
  // otherwise raise its mmap threshold after the first and keep the later ones in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  bool shot = !o.screenshotFile.empty();
  engine::sdl::WindowOptions wo;
  wo.title = "Kelvora Hospital Simulator";
  wo.fullscreen = o.fullscreen;
  // A screenshot needs no display: without one it renders offscreen.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  wo.offscreen = shot && !(display && *display) && !(wayland && *wayland);
  wo.audio.openInBackground = true;
  std::string error;
  auto backend = engine::sdl::Backend::create(wo, error);
  if (!backend) {
    std::cerr << "hospital: " << error << " (the --headless option runs without a display)\n";
    return 1;
  }
  engine::sdl::SdlDevice device;
  SessionOptions so = sessionOptions(o, &backend->audio(), &device);
  // The art decodes while the first scene starts; its first picture waits for its own pages only.
  if (!backend->loadAssets(so.assetsDir, error, true)) std::cerr << "hospital: art not loaded: " << error << "\n";

  std::unique_ptr<Session> owned;
  std::ofstream record;
  if (int code = startSession(o, so, owned, record)) return code;
  Session& session = *owned;
  session.engine().showTapAreas = o.tapAreas;

  engine::RenderList list;
  if (shot) {
    // As fast as the machine goes: the picture is of game time, not of the wall clock.
    session.runSecondsUnlessQuit(o.seconds);
    session.engine().buildRenderList(list);
    if (!backend->renderToPng(list, o.screenshotFile, error)) {
      std::cerr << "hospital: " << error << "\n";
      return 1;
    }
    std::cout << session.summary().dump() << std::endl;
    return closeRecording(o, record);
  }

  long long lastFrame = o.seconds < 0 ? -1 : frameAt(o.seconds);
  engine::InputBatch batch;
  WindowPacing pacing;
  bool inBackground = false, firstPresented = false;
  auto last = Clock::now();
  for (;;) {
    backend->pollEvents(batch);
    if (batch.quit) break;
    if (batch.appPaused || batch.appResumed) {
      inBackground = batch.appPaused && !batch.appResumed;
      // The scripts hear of it in a frame of its own; logic then stops until the return.
      engine::InputBatch note;
      note.appPaused = batch.appPaused;
      note.appResumed = batch.appResumed;
      session.frame(note);
      last = Clock::now();
      pacing.forgetOwed();
    }
    auto now = Clock::now();
    double real = std::chrono::duration<double>(now - last).count();
    last = now;
    if (inBackground) {
      pacing.forgetOwed();
      SDL_Delay(50);
      continue;
    }
    pacing.displayFrame(session, batch, real);
    session.engine().buildRenderList(list);
    backend->render(list);
    if (!firstPresented) {
      firstPresented = true;
      engine::logDebug("first frame presented after " +
                       std::to_string(std::chrono::duration<double, std::milli>(Clock::now() - launched).count()) + " ms");
    }
    if (lastFrame >= 0 && session.engine().frame() >= lastFrame) break;
    if (session.engine().quitRequested()) break;
  }
  std::cout << session.summary().dump() << std::endl;
  return closeRecording(o, record);
}
