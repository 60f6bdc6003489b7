#pragma once
#include <fstream>
#include <memory>

#include "app/options.h"
#include "app/session.h"

// Starts the session the options ask for: its scene, its timed input, the autoplayer and
// the recording. Returns 0, or the exit code after printing why it could not start.
int startSession(const Options& options, const SessionOptions& sessionOptions, std::unique_ptr<Session>& session, std::ofstream& record);
// Writes out the rest of the recording, if any. Returns 0, or 1 after saying that the file
// could not take all of it (a full disk).
int closeRecording(const Options& options, std::ofstream& record);
