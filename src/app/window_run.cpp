#include "app/window_run.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/session_setup.h"
#include "app/window_pacing.h"
#include "platform/backend/sdl/backend.h"
#include "platform/backend/sdl/main_loop.h"
#include "platform/backend/sdl/sdl_device.h"

namespace {

using Clock = std::chrono::steady_clock;

SessionOptions sessionOptions(const Options& o, engine::AudioSink* audio, engine::Device* device) {
  SessionOptions so;
  so.scene = o.scene;
  so.mission = o.mission;
  so.seed = o.seedGiven ? o.seed : static_cast<uint32_t>(Clock::now().time_since_epoch().count());
  so.prefsDir = o.prefsDir.empty() ? engine::Prefs::defaultDir() : o.prefsDir;
  if (!o.dataDir.empty()) so.useDataDir(o.dataDir);
  if (!o.assetsDir.empty()) so.assetsDir = o.assetsDir;
  so.audio = audio;
  so.device = device;
  so.deviceLanguage = o.deviceLanguage;
  // The desktop and the page have no advert network: the stand-in fills requests only when
  // asked for (--adverts, or "enabled" in the adverts settings' desktop section).
  so.advertsFill = o.adverts;
  return so;
}

// What the display frames use. It lives on the heap: in the page, runWindow's stack is given
// up once the browser drives the frames.
struct WindowLoop {
  std::unique_ptr<engine::sdl::Backend> backend;
  engine::sdl::SdlDevice device;
  std::unique_ptr<Session> session;
  std::ofstream record;
  engine::RenderList list;
  engine::InputBatch batch;
  WindowPacing pacing;
  long long lastFrame = -1;
  bool race = false;
  int exitCode = 0;  // once the run is over
  bool inBackground = false, firstPresented = false;
  Clock::time_point launched, last;

  // One display frame; false once the run is over.
  bool frame();
};

bool WindowLoop::frame() {
  backend->pollEvents(batch);
  if (batch.quit) return false;
  session->engine().setWorldOnGrid(backend->worldOnGrid());
  if (batch.appPaused || batch.appResumed) {
    inBackground = batch.appPaused && !batch.appResumed;
    // The scripts hear of it in a frame of its own; logic then stops until the return.
    engine::InputBatch note;
    note.appPaused = batch.appPaused;
    note.appResumed = batch.appResumed;
    session->frame(note);
    last = Clock::now();
    pacing.forgetOwed();
  }
  auto now = Clock::now();
  double real = std::chrono::duration<double>(now - last).count();
  last = now;
  if (inBackground) {
    pacing.forgetOwed();
    // The page is called again by the browser; the desktop loop sleeps here.
    if (!engine::sdl::kBrowserDrivesFrames) SDL_Delay(50);
    return true;
  }
  if (race)
    pacing.race(*session, batch, lastFrame);
  else
    pacing.displayFrame(*session, batch, real);
  session->engine().buildRenderList(list);
  if (!backend->renderIfChanged(list) && !race && !engine::sdl::kBrowserDrivesFrames) {
    // Nothing to present, so no vsync to wait on: the loop sleeps until the next logic
    // step is due or the player does something.
    SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(std::ceil(pacing.secondsToNextStep() * 1000))));
  }
  if (!firstPresented) {
    firstPresented = true;
    engine::logDebug("first frame presented after " +
                     std::to_string(std::chrono::duration<double, std::milli>(Clock::now() - launched).count()) + " ms");
  }
  if (lastFrame >= 0 && session->engine().frame() >= lastFrame) return false;
  return !session->engine().quitRequested();
}

}  // namespace

int runWindow(const Options& o) {
  auto loop = std::make_shared<WindowLoop>();
  loop->launched = Clock::now();
#ifdef M_MMAP_THRESHOLD
  // Decoded atlas pages and text pictures are large blocks freed soon after; glibc would
  // otherwise raise its mmap threshold after the first and keep the later ones in the heap.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
  bool shot = !o.screenshotFile.empty();
  engine::sdl::WindowOptions wo;
  wo.title = "Kelvora Hospital Simulator";
  wo.fullscreen = o.fullscreen;
  wo.width = o.windowWidth;
  wo.height = o.windowHeight;
  // A screenshot needs no display: without one it renders offscreen.
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  wo.offscreen = shot && !(display && *display) && !(wayland && *wayland);
  wo.audio.openInBackground = true;
  std::string error;
  loop->backend = engine::sdl::Backend::create(wo, error);
  if (!loop->backend) {
    std::cerr << "hospital: " << error << " (the --headless option runs without a display)\n";
    return 1;
  }
  engine::sdl::Backend& backend = *loop->backend;
  SessionOptions so = sessionOptions(o, &backend.audio(), &loop->device);
  // The art decodes while the first scene starts; its first picture waits for its own pages only.
  if (!backend.loadAssets(so.assetsDir, error, true)) std::cerr << "hospital: art not loaded: " << error << "\n";

  if (int code = startSession(o, so, loop->session, loop->record)) return code;
  Session& session = *loop->session;
  session.engine().showTapAreas = o.tapAreas;

  if (shot) {
    // As fast as the machine goes: the picture is of game time, not of the wall clock.
    session.runSecondsUnlessQuit(o.seconds);
    session.engine().buildRenderList(loop->list);
    if (!backend.renderToPng(loop->list, o.screenshotFile, error)) {
      std::cerr << "hospital: " << error << "\n";
      return 1;
    }
    std::cout << session.summary().dump() << std::endl;
    return closeRecording(o, loop->record);
  }

  loop->lastFrame = o.seconds < 0 ? -1 : frameAt(o.seconds);
  loop->race = o.race;
  loop->last = Clock::now();
  engine::sdl::runMainLoop([loop] { return loop->frame(); },
                           [loop, o] {
                             std::cout << loop->session->summary().dump() << std::endl;
                             loop->exitCode = closeRecording(o, loop->record);
                           });
  return loop->exitCode;
}
