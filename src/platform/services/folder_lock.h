#pragma once
// An advisory lock on a folder, held while it lives, so that two copies of the game do not
// read, merge and write the same file at once. It never waits long: after `patience` a
// writer goes on without it (a copy that hangs holding it must not stop the others saving),
// and where the file system has no locks it goes on at once. Either is said once per run.
#include <chrono>
#include <string>

namespace engine {

class FolderLock {
 public:
  explicit FolderLock(const std::string& dir, std::chrono::milliseconds patience = std::chrono::milliseconds(2000));
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  bool held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace engine
