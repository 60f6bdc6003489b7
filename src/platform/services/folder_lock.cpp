#include "platform/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/log.h"

namespace engine {
namespace {

void sayOnce(std::atomic<bool>& said, const std::string& line) {
  if (!said.exchange(true)) logInfo(line);
}

// A blocking wait for the lock, on a thread of its own so that the writer can stop waiting.
// Polling instead would starve: a copy saving again and again takes the lock back before a
// poller looks. A wait given up on lets the lock go as soon as it gets it.
struct Wait {
  std::mutex m;
  std::condition_variable done;
  bool finished = false, locked = false, abandoned = false;
};

}  // namespace

FolderLock::FolderLock(const std::string& dir, std::chrono::milliseconds patience) {
  static std::atomic<bool> saidNoLocks{false}, saidBusy{false};
  const std::string noLocks = "preferences: the folder " + dir + " cannot be locked (";
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) {
    sayOnce(saidNoLocks, noLocks + std::strerror(errno) + "); saving without the lock");
    return;
  }
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    held_ = true;
    return;
  }
  if (errno != EWOULDBLOCK) {
    sayOnce(saidNoLocks, noLocks + std::strerror(errno) + "); saving without the lock");
    return;
  }
  auto wait = std::make_shared<Wait>();
  try {
    std::thread([wait, fd = fd_] {
      int r;
      do r = ::flock(fd, LOCK_EX);
      while (r != 0 && errno == EINTR);
      std::lock_guard<std::mutex> g(wait->m);
      wait->finished = true;
      wait->locked = r == 0;
      if (wait->abandoned) ::close(fd);
      wait->done.notify_one();
    }).detach();
  } catch (const std::system_error& e) {
    sayOnce(saidNoLocks, noLocks + e.what() + "); saving without the lock");
    return;
  }
  std::unique_lock<std::mutex> g(wait->m);
  if (wait->done.wait_for(g, patience, [&] { return wait->finished; })) {
    held_ = wait->locked;
    return;
  }
  wait->abandoned = true;
  fd_ = -1;  // the waiting thread closes it
  sayOnce(saidBusy, "preferences: another copy of the game held the lock on " + dir + " too long; saving without it");
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing lets the lock go
}

}  // namespace engine
