#pragma once
// Where a durable write must go one step further: the page keeps its files in memory and
// copies them to the browser's own storage. The store calls `fileWritten()` after each write
// that completed; the page's back end installs what to do then (the desktop needs nothing).
namespace engine {

using FileWrittenHook = void (*)();
void setFileWrittenHook(FileWrittenHook hook);
void fileWritten();

}  // namespace engine
