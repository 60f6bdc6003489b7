// Says whether a PNG shows a picture: exit 0 when it has at least --min-colours distinct
// colours over a sample grid, and no more than --max-share of it in one colour.
//   png_check FILE [--min-colours N] [--max-share F]
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: png_check FILE [--min-colours N] [--max-share F]\n");
    return 2;
  }
  int minColours = 50;
  double maxShare = 0.6;
  for (int i = 2; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--min-colours") minColours = std::atoi(argv[i + 1]);
    if (a == "--max-share") maxShare = std::atof(argv[i + 1]);
  }
  SDL_Surface* raw = IMG_Load(argv[1]);
  if (!raw) {
    std::fprintf(stderr, "png_check: %s: %s\n", argv[1], IMG_GetError());
    return 2;
  }
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  std::map<uint32_t, int> counts;
  int samples = 0;
  for (int y = 0; y < s->h; y += 4)
    for (int x = 0; x < s->w; x += 4) {
      uint32_t px = static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x];
      ++counts[px];
      ++samples;
    }
  int top = 0;
  for (auto& [c, n] : counts) top = n > top ? n : top;
  double share = samples ? double(top) / samples : 1.0;
  std::printf("%s: %dx%d, %zu colours, commonest %.0f%%\n", argv[1], s->w, s->h, counts.size(), share * 100);
  SDL_FreeSurface(s);
  return static_cast<int>(counts.size()) >= minColours && share <= maxShare ? 0 : 1;
}
