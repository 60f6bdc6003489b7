// The art manifest, both halves: the sprites the renderer cuts from its atlases (read by the
// SDL front end from a folder of small stand-in atlases) and the animation sets, each of
// which is then played through, since what the loader takes an animator must be able to play.
// A manifest that loads is drawn in two scenes and in none, so pages are let go and taken again.
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>

#include "platform/backend/sdl/backend.h"
#include "platform/core/animation.h"
#include "platform/core/components.h"
#include "refusal.h"

namespace {

std::unique_ptr<engine::sdl::Backend> backend;
std::string assetsDir;

void drawInScenes(const nlohmann::json& manifest) {
  // The set the front end took: on this 720-line picture the first of the screens' own
  // densities (48 px a unit), when the manifest has them.
  const auto densities = manifest.find("screen_densities");
  const bool screenSet = densities != manifest.end() && densities->is_array() && !densities->empty() && (*densities)[0].is_object();
  const nlohmann::json& set = screenSet ? (*densities)[0] : manifest;
  engine::RenderList list;
  if (auto sprites = set.find("sprites"); sprites != set.end() && sprites->is_object())
    for (auto& [name, sprite] : sprites->items()) {
      list.worldSprites.emplace_back();
      list.worldSprites.back().sprite = name;
      if (list.worldSprites.size() == 16) break;
    }
  std::string first;
  if (auto lists = set.find("page_scenes"); lists != set.end() && lists->is_array() && !lists->empty() &&
                                            (*lists)[0].is_array() && !(*lists)[0].empty() && (*lists)[0][0].is_string())
    first = (*lists)[0][0].get<std::string>();
  for (const std::string& scene : {first, std::string("other.json"), first, std::string()}) {
    list.sceneFile = scene;
    backend->render(list);
  }
}

void playEverySet(const nlohmann::json& manifest) {
  for (auto& [path, set] : manifest["animations"].items()) {
    engine::Animator animator;
    engine::SpriteRenderer sprite;
    animator.setController(path);
    const nlohmann::json triggers = set.value("triggers", nlohmann::json::object());
    for (auto& [trigger, state] : triggers.items()) {
      animator.setTrigger(trigger);
      for (float dt : {1 / 60.0f, 1 / 60.0f, 0.5f, 3.0f, 1 / 60.0f}) animator.advance(dt, &sprite);
    }
    for (int i = 0; i < 200; ++i) animator.advance(i % 7 == 0 ? 1.5f : 1 / 60.0f, &sprite);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  engine::sdl::WindowOptions options;
  options.offscreen = true;
  std::string error;
  backend = engine::sdl::Backend::create(options, error);
  if (!backend) fuzz::fail("no offscreen front end: " + error);
  assetsDir = (std::filesystem::temp_directory_path() / ("fuzz-art-" + std::to_string(::getpid()))).string();
  std::filesystem::create_directories(assetsDir);
  // Atlases as the art build names them, small so that each run decodes them quickly.
  for (int i = 0; i < 9; ++i) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    IMG_SavePNG(s, (assetsDir + "/atlas" + std::to_string(i) + ".png").c_str());
    SDL_FreeSurface(s);
  }
  std::atexit([] {
    backend.reset();
    std::error_code ec;
    std::filesystem::remove_all(assetsDir, ec);
  });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string file = assetsDir + "/manifest.json";
  const std::string text = fuzz::text(data, size);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  std::string error;
  if (!backend->loadAssets(assetsDir, error))
    fuzz::refusalNamesTheFile(error, file);
  else
    drawInScenes(nlohmann::json::parse(text));
  error.clear();
  if (!engine::animationLibrary().loadText(text, file, error)) {
    fuzz::refusalNamesTheFile(error, file);
    return 0;
  }
  playEverySet(nlohmann::json::parse(text));
  return 0;
}
