// The page's yardstick for a drawn frame: SDL in the browser, built as the game is, clearing
// the canvas and drawing 120 alpha-blended 128 px soft discs every animation frame (the
// desktop benches' sprite loop). page_frame_bench.js times it beside the game.
#include <SDL.h>
#include <emscripten.h>

#include <vector>

#include "scattered_discs.h"

namespace {

struct Bare {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* disc = nullptr;
  std::vector<SDL_FRect> places;
};

void frame(void* arg) {
  auto* b = static_cast<Bare*>(arg);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
  SDL_SetRenderDrawColor(b->renderer, 30, 30, 30, 255);
  SDL_RenderClear(b->renderer);
  for (const SDL_FRect& place : b->places) SDL_RenderCopyF(b->renderer, b->disc, nullptr, &place);
  SDL_RenderPresent(b->renderer);
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // As the game's window: resizable, high density, sized by the page's CSS.
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, 1280, 720, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  auto* b = new Bare;
  b->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!b->renderer) return 1;
  b->disc = bench::makeSoftDisc(b->renderer, bench::kDiscSize);
  SDL_SetTextureBlendMode(b->disc, SDL_BLENDMODE_BLEND);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(b->renderer, &w, &h);
  b->places = bench::scatterDiscs(bench::kDiscSprites, bench::kDiscSize, w, h);
  emscripten_set_main_loop_arg(frame, b, 0, 1);
  return 0;
}
