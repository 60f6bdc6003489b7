#include "platform/backend/sdl/atlas_loader.h"

#include <SDL_image.h>

#include <fstream>

namespace engine::sdl {

bool pngSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (!in || head[1] != 'P' || head[2] != 'N' || head[3] != 'G' || head[12] != 'I') return false;
  auto bigEndian = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  w = bigEndian(16);
  h = bigEndian(20);
  return w > 0 && h > 0;
}

AtlasLoader::AtlasLoader(std::vector<std::string> paths)
    : paths_(std::move(paths)), slots_(paths_.size()), wanted_(paths_.size()), thread_([this] { run(); }) {}

AtlasLoader::~AtlasLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  for (Slot& s : slots_)
    if (s.state == Slot::Done && s.decoded.surface) SDL_FreeSurface(s.decoded.surface);
}

std::size_t AtlasLoader::nextToDecode() const {
  const std::size_t none = paths_.size();
  if (wanted_ < none && slots_[wanted_].state == Slot::Waiting) return wanted_;
  for (const Slot& s : slots_)
    if (s.state == Slot::Done) return none;  // one page ahead at most
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].state == Slot::Waiting) return i;
  return none;
}

void AtlasLoader::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::size_t i = paths_.size();
    changed_.wait(lock, [&] { return stopping_ || (i = nextToDecode()) < paths_.size(); });
    if (stopping_) return;
    slots_[i].state = Slot::Decoding;
    lock.unlock();
    Decoded d;
    d.surface = IMG_Load(paths_[i].c_str());
    if (!d.surface) d.error = paths_[i] + ": " + IMG_GetError();  // SDL's error text is per thread
    lock.lock();
    slots_[i].decoded = std::move(d);
    slots_[i].state = Slot::Done;
    changed_.notify_all();
  }
}

AtlasLoader::Decoded AtlasLoader::take(std::size_t i) {
  std::unique_lock lock(mutex_);
  if (i >= slots_.size() || slots_[i].state == Slot::Taken) return {nullptr, "atlas page " + std::to_string(i) + " taken twice"};
  if (slots_[i].state == Slot::Waiting) {
    wanted_ = i;
    changed_.notify_all();
  }
  changed_.wait(lock, [&] { return slots_[i].state == Slot::Done; });
  Decoded d = std::move(slots_[i].decoded);
  slots_[i].state = Slot::Taken;
  if (wanted_ == i) wanted_ = paths_.size();
  changed_.notify_all();
  return d;
}

bool AtlasLoader::ready(std::size_t i) {
  std::lock_guard lock(mutex_);
  return i < slots_.size() && slots_[i].state == Slot::Done;
}

}  // namespace engine::sdl
