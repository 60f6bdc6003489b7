#include "app/session_setup.h"

#include <iostream>

int startSession(const Options& o, const SessionOptions& so, std::unique_ptr<Session>& session, std::ofstream& record) {
  InputScript events;
  if (!o.inputFile.empty()) {
    std::string error;
    auto parsed = readInputScript(o.inputFile, error);
    if (!parsed) {
      std::cerr << "hospital: " << error << "\n";
      return 2;
    }
    events = std::move(*parsed);
  }
  session = std::make_unique<Session>(so);
  if (!session->ok()) {
    std::cerr << "hospital: " << session->error() << "\n";
    return 2;
  }
  session->schedule(std::move(events));
  if (o.autoplay) session->autoplay(*Autoplayer::paceNamed(o.pace));
  if (!o.recordFile.empty()) {
    record.open(o.recordFile);
    record << "# recorded by hospital --scene " << o.scene << " --mission " << o.mission << " --seed " << so.seed << "\n";
    // Written through at once, so that a device or a disk that takes nothing is named now.
    record.flush();
    if (!record) {
      std::cerr << "hospital: cannot write " << o.recordFile << "\n";
      return 2;
    }
    session->record(&record);
  }
  return 0;
}

int closeRecording(const Options& o, std::ofstream& record) {
  if (!record.is_open()) return 0;
  record.close();
  if (record) return 0;
  std::cerr << "hospital: " << o.recordFile << ": the recording could not be written in full\n";
  return 1;
}
