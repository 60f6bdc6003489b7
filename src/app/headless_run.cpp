#include "app/headless_run.h"

#include <fstream>
#include <iostream>

#include "app/session_setup.h"

SessionOptions headlessSessionOptions(const Options& o) {
  SessionOptions so;
  so.scene = o.scene;
  so.mission = o.mission;
  so.seed = o.seed;
  so.prefsDir = o.prefsDir;
  if (!o.dataDir.empty()) so.useDataDir(o.dataDir);
  if (!o.assetsDir.empty()) so.assetsDir = o.assetsDir;
  so.deviceLanguage = o.deviceLanguage;
  so.advertsFill = o.adverts;  // without it headless timings are the game's alone
  return so;
}

int runHeadless(const Options& o) {
  SessionOptions so = headlessSessionOptions(o);
  std::unique_ptr<Session> session;
  std::ofstream record;
  if (int code = startSession(o, so, session, record)) return code;
  // The game may end the program (the menu's exit dialog) before the time is up.
  session->runSecondsUnlessQuit(o.seconds);
  for (const auto& name : o.dumps) std::cout << session->dump(name).dump() << "\n";
  std::cout << session->summary().dump() << std::endl;
  return closeRecording(o, record);
}
