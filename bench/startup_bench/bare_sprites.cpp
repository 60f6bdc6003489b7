// startup_bare_sprites [--seconds S]
//
// The yardstick for the memory of a window that draws: the bare window, and every frame 120
// alpha-blended copies of one 128 px soft disc scattered over the picture (render_bench's
// 120-sprite loop). An empty window never draws a texture, so a software GL never builds
// its textured, blended drawing code; this one does, as any game does on its first frame.
#include <vector>

#include "bare_program.h"
#include "scattered_discs.h"

namespace {

class Discs : public BareDrawing {
 public:
  bool prepare(SDL_Renderer* renderer) override {
    disc_ = bench::makeSoftDisc(renderer, bench::kDiscSize);
    if (!disc_) return false;
    SDL_SetTextureBlendMode(disc_, SDL_BLENDMODE_BLEND);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer, &w, &h);
    places_ = bench::scatterDiscs(bench::kDiscSprites, bench::kDiscSize, w, h);
    return true;
  }
  void draw(SDL_Renderer* renderer) const override {
    for (const SDL_FRect& place : places_) SDL_RenderCopyF(renderer, disc_, nullptr, &place);
  }

 private:
  SDL_Texture* disc_ = nullptr;
  std::vector<SDL_FRect> places_;
};

}  // namespace

int main(int argc, char** argv) {
  Discs discs;
  return runBareProgram("startup_bare_sprites", argc, argv, discs);
}
