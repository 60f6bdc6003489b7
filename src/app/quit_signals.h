#pragma once
// SIGINT and SIGTERM as a request to quit, for the runs without a window: they stop after the
// frame under way and end as at their last frame (the recording written out, the summary
// line), as a window does when SDL turns the signal into its quit event.

// Catches both signals from now on, unless the program was started with them ignored (a
// background job's SIGINT, nohup), as SDL leaves them. A second one ends the program at once.
void catchQuitSignals();
// Whether one has come.
bool quitSignalled();
