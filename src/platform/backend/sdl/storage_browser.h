#pragma once
// The page's files live in memory; those written durably are copied to the browser's
// storage (IndexedDB), which the page loads them from at its next start.
namespace engine::sdl {

void keepFilesInBrowserStorage();

}  // namespace engine::sdl
