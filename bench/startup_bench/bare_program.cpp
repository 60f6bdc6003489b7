#include "bare_program.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "process_cpu.h"

using bench::processCpuSeconds;

int runBareProgram(const char* name, int argc, char** argv, BareDrawing& drawing) {
  double seconds = 0;
  int frames = 0, width = 1280, height = 720;
  bool vsync = true;
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--seconds") && hasValue) seconds = std::atof(argv[++i]);
    else if (!std::strcmp(argv[i], "--frames") && hasValue) frames = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--size") && hasValue) std::sscanf(argv[++i], "%dx%d", &width, &height);
    else if (!std::strcmp(argv[i], "--no-vsync")) vsync = false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)) : nullptr;
  if (!renderer || !drawing.prepare(renderer)) {
    std::fprintf(stderr, "%s: %s\n", name, SDL_GetError());
    return 1;
  }
  // A GL frame is done when the GPU (llvmpipe's threads) has drawn it, as render_bench
  // counts the game's.
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  using GlFinish = void (*)();
  auto glFinish = std::strcmp(info.name, "opengl") == 0 ? reinterpret_cast<GlFinish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
  auto frame = [&] {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(renderer, 40, 60, 70, 255);
    SDL_RenderClear(renderer);
    drawing.draw(renderer);
    SDL_RenderPresent(renderer);
  };
  if (frames > 0) {
    // --frames N: a warm-up frame, then N timed ones; the CPU time per frame on stdout.
    frame();
    const double t0 = processCpuSeconds();
    for (int f = 0; f < frames; ++f) {
      frame();
      if (glFinish) glFinish();
    }
    std::printf("%.4f\n", (processCpuSeconds() - t0) * 1000 / frames);
  } else {
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000);
    bool first = true;
    do {
      frame();
      if (first) std::fprintf(stderr, "first frame presented\n");
      first = false;
    } while (SDL_GetTicks64() < end);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
