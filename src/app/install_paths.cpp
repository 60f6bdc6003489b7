/*
 * Chooses between an installed share folder and the directories compiled in; each getter looks
 * once, on its first call, and keeps that answer until the process ends.
 */
#include "app/install_paths.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The installed share folder next to the running binary, if there is one.
std::string installedShare() {
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return "";
  // /opt/x/bin/hospital climbs two levels to /opt/x, then goes down into share.
  fs::path share = exe.parent_path().parent_path() / "share" / "kelvora-hospital";
  return fs::is_directory(share / "data", ec) ? share.string() : "";
}

}  // namespace

std::string gameDataDir() {
  static const std::string share = installedShare();
  return share.empty() ? std::string(HOSPITAL_DATA_DIR) : share + "/data";
}

std::string gameAssetsDir() {
  static const std::string share = installedShare();
  return share.empty() ? std::string(HOSPITAL_ASSETS_DIR) : share + "/assets";
}
