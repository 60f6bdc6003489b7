#pragma once
// Decodes atlas pages (PNG, or QOI for those named .qoi) on a thread of its own, in order:
// those it is told are wanted, ahead of being asked, and any page the taker asks for. It runs
// at most one page ahead of what has been taken, and waits while the taker still holds
// a page's pixels, so decoded pixels never pile up: the renderer uploads a page and gives
// its pixels back before the next is decoded. A page let go can be decoded again.
#include <SDL.h>

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdl {

// Width and height from a page's header (PNG or QOI), without decoding it; false if it is
// neither.
bool pageSize(const std::string& path, int& w, int& h);

class AtlasLoader {
 public:
  struct Decoded {
    SDL_Surface* surface = nullptr;  // the taker hands it to giveBack()
    std::string error;               // when there is no surface
  };

  // Called on the loader's thread, unlocked, as page i starts to decode: a test holds a
  // decode there to act while it runs.
  using DecodeStart = std::function<void(std::size_t i)>;
  explicit AtlasLoader(std::vector<std::string> paths, DecodeStart onDecodeStart = {});
  ~AtlasLoader();
  AtlasLoader(const AtlasLoader&) = delete;
  AtlasLoader& operator=(const AtlasLoader&) = delete;

  // The pages the thread decodes on its own, in order (none at first). A decoded page that
  // is wanted no more is freed undelivered.
  void want(const std::vector<bool>& pages);
  // Page i, decoded; waits for it. Pages are taken in any order, each once until let go;
  // the thread decodes a page asked for before the others.
  Decoded take(std::size_t i);
  // A taken page may be taken again (its texture was let go): it is decoded anew.
  void letGo(std::size_t i);
  // Frees a surface that take() handed over, once its pixels are no longer needed.
  void giveBack(SDL_Surface* surface);
  // Page i is decoded and not yet taken.
  bool ready(std::size_t i);
  // A taker waits in take(i).
  bool awaited(std::size_t i);
  const std::string& path(std::size_t i) const { return paths_[i]; }

 private:
  struct Slot {
    enum State { Waiting, Decoding, Done, Taken } state = Waiting;
    Decoded decoded;
  };
  static Decoded decode(const std::string& path);
  void run();
  std::size_t nextToDecode() const;  // with the lock held; paths_.size() when none

  std::vector<std::string> paths_;
  DecodeStart onDecodeStart_;
  std::vector<Slot> slots_;
  std::vector<bool> background_;  // decoded without being asked for
  std::size_t wanted_;  // a page a taker waits for, or paths_.size()
  int held_ = 0;  // pages whose pixels the taker has not given back
  bool stopping_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  // An SDL thread, as SDL frees the per-thread error text of its own threads only; null if
  // none could start, and then each page decodes when it is taken.
  SDL_Thread* thread_ = nullptr;
};

}  // namespace engine::sdl
