#include "app/headless_run.h"

#include <fstream>
#include <iostream>

#include "app/session.h"

int runHeadless(const Options& o) {
  SessionOptions so;
  so.scene = o.scene;
  so.mission = o.mission;
  so.seed = o.seed;
  so.prefsDir = o.prefsDir;
  if (!o.dataDir.empty()) so.dataDir = o.dataDir;
  if (!o.assetsDir.empty()) so.assetsDir = o.assetsDir;
  std::vector<InputEvent> events;
  if (!o.inputFile.empty()) {
    std::string error;
    auto parsed = readInputScript(o.inputFile, error);
    if (!parsed) {
      std::cerr << "hospital: " << error << "\n";
      return 2;
    }
    events = std::move(*parsed);
  }
  Session session(so);
  if (!session.ok()) {
    std::cerr << "hospital: " << session.error() << "\n";
    return 2;
  }
  session.schedule(std::move(events));
  if (o.autoplay) session.autoplay();
  std::ofstream record;
  if (!o.recordFile.empty()) {
    record.open(o.recordFile);
    if (!record) {
      std::cerr << "hospital: cannot write " << o.recordFile << "\n";
      return 2;
    }
    record << "# recorded by hospital --scene " << o.scene << " --mission " << o.mission << " --seed " << o.seed << "\n";
    session.record(&record);
  }
  session.runSeconds(o.seconds);
  for (const auto& name : o.dumps) std::cout << session.dump(name).dump() << "\n";
  std::cout << session.summary().dump() << std::endl;
  return 0;
}
