#include "platform/backend/sdl/atlas_loader.h"

#include <SDL_image.h>

#include "platform/backend/sdl/qoi_read.h"

#include <fstream>

namespace engine::sdl {

namespace {

bool isQoi(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".qoi") == 0; }

}  // namespace

bool pageSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  if (!in) return false;
  // Bytes 00 00 02 00 give 512; a top byte of 0x80 or more turns the int negative, which the last
  // line refuses.
  auto bigEndian = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
  if (head[0] == 'q' && head[1] == 'o' && head[2] == 'i' && head[3] == 'f') {
    w = bigEndian(4);
    h = bigEndian(8);
  } else if (head[1] == 'P' && head[2] == 'N' && head[3] == 'G' && head[12] == 'I') {
    w = bigEndian(16);
    h = bigEndian(20);
  } else {
    return false;
  }
  return w > 0 && h > 0;
}

AtlasLoader::AtlasLoader(std::vector<std::string> paths, DecodeStart onDecodeStart)
    : paths_(std::move(paths)), onDecodeStart_(std::move(onDecodeStart)), slots_(paths_.size()), background_(paths_.size(), false), wanted_(paths_.size()) {
  thread_ = SDL_CreateThread(
      [](void* self) {
        static_cast<AtlasLoader*>(self)->run();
        return 0;
      },
      "atlas pages", this);
}

AtlasLoader::~AtlasLoader() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // A decode under way is finished first; only then can the slots be read without the lock.
  if (thread_) SDL_WaitThread(thread_, nullptr);
  for (Slot& s : slots_)
    if (s.state == Slot::Done && s.decoded.surface) SDL_FreeSurface(s.decoded.surface);
}

std::size_t AtlasLoader::nextToDecode() const {
  const std::size_t none = paths_.size();
  // Checked before the limits below: with page 0 Done and untaken, take(3) would otherwise wait
  // forever.
  if (wanted_ < none && slots_[wanted_].state == Slot::Waiting) return wanted_;
  if (held_ > 0) return none;  // a page being uploaded and a decoded one would be two at once
  for (const Slot& s : slots_)
    if (s.state == Slot::Done) return none;  // one page ahead at most
  for (std::size_t i = 0; i < slots_.size(); ++i)
    if (slots_[i].state == Slot::Waiting && background_[i]) return i;
  return none;
}

AtlasLoader::Decoded AtlasLoader::decode(const std::string& path) {
  Decoded d;
  if (isQoi(path)) {
    d.surface = loadQoi(path, d.error);
  } else {
    d.surface = IMG_Load(path.c_str());
    if (!d.surface) d.error = path + ": " + IMG_GetError();  // SDL's error text is per thread
  }
  return d;
}

void AtlasLoader::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    std::size_t i = paths_.size();
    changed_.wait(lock, [&] { return stopping_ || (i = nextToDecode()) < paths_.size(); });
    if (stopping_) return;
    slots_[i].state = Slot::Decoding;
    lock.unlock();
    if (onDecodeStart_) onDecodeStart_(i);
    Decoded d = decode(paths_[i]);
    lock.lock();
    if (!background_[i] && wanted_ != i) {
      // No longer wanted while it decoded: kept, it would stop the thread and hold its pixels.
      if (d.surface) SDL_FreeSurface(d.surface);
      slots_[i] = Slot{};
    } else {
      slots_[i].decoded = std::move(d);
      slots_[i].state = Slot::Done;
    }
    changed_.notify_all();
  }
}

void AtlasLoader::want(const std::vector<bool>& pages) {
  {
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < slots_.size(); ++i) {
      background_[i] = i < pages.size() && pages[i];
      Slot& s = slots_[i];
      // A page still Decoding is left to run(), which drops it when done; a Taken one's pixels
      // belong to the taker.
      if (s.state == Slot::Done && !background_[i] && wanted_ != i) {
        if (s.decoded.surface) SDL_FreeSurface(s.decoded.surface);
        s = Slot{};
      }
    }
  }
  changed_.notify_all();
}

void AtlasLoader::letGo(std::size_t i) {
  {
    std::lock_guard lock(mutex_);
    if (i < slots_.size() && slots_[i].state == Slot::Taken) slots_[i] = Slot{};
  }
  changed_.notify_all();
}

AtlasLoader::Decoded AtlasLoader::take(std::size_t i) {
  std::unique_lock lock(mutex_);
  if (i >= slots_.size() || slots_[i].state == Slot::Taken) return {nullptr, "atlas page " + std::to_string(i) + " taken twice"};
  if (!thread_) {
    slots_[i].state = Slot::Taken;
    Decoded d = decode(paths_[i]);
    if (d.surface) ++held_;
    return d;
  }
  // Asked for while it decodes, too: a page decoding ahead that stops being wanted is
  // dropped when done, unless a taker waits for it.
  wanted_ = i;
  changed_.notify_all();
  changed_.wait(lock, [&] { return slots_[i].state == Slot::Done; });
  Decoded d = std::move(slots_[i].decoded);
  // The move leaves the surface pointer in the slot; the state Taken keeps want() and the
  // destructor from freeing it.
  slots_[i].state = Slot::Taken;
  // A failed page is not counted, since no giveBack() would follow to lower held_ again.
  if (d.surface) ++held_;
  if (wanted_ == i) wanted_ = paths_.size();
  changed_.notify_all();
  return d;
}

void AtlasLoader::giveBack(SDL_Surface* surface) {
  SDL_FreeSurface(surface);
  {
    std::lock_guard lock(mutex_);
    --held_;
  }
  changed_.notify_all();
}

bool AtlasLoader::ready(std::size_t i) {
  std::lock_guard lock(mutex_);
  // Done includes a failed decode: take() then returns at once with the error.
  return i < slots_.size() && slots_[i].state == Slot::Done;
}

bool AtlasLoader::awaited(std::size_t i) {
  std::lock_guard lock(mutex_);
  return wanted_ == i && slots_[i].state != Slot::Done;
}

}  // namespace engine::sdl
