/*
 * Sets up SDL, lets the caller's drawing prepare once, then clears, draws and presents until the
 * deadline; a failed setup step returns 1.
 */
#include "bare_program.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int runBareProgram(const char* name, int argc, char** argv, BareDrawing& drawing) {
  double seconds = 0;
  for (int i = 1; i + 1 < argc; ++i)
    if (!std::strcmp(argv[i], "--seconds")) seconds = std::atof(argv[i + 1]);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  // A failed window leaves the renderer null too, so this one test covers window, renderer and
  // prepare.
  if (!renderer || !drawing.prepare(renderer)) {
    std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
    return 1;
  }
  // Taken after prepare, so setup does not use up the time; 1.5 seconds adds 1500 ticks.
  const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
  bool first = true;
  do {
    SDL_Event e;
    // Events are drained and dropped, a quit request included, so only the deadline ends the loop.
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 60, 70, 255);
    SDL_RenderClear(renderer);
    drawing.draw(renderer);
    SDL_RenderPresent(renderer);
    if (first) std::fprintf(stderr, "first frame presented\n");
    first = false;
  } while (SDL_GetTicks64() < end);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
