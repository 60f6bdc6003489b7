#include "platform/core/data_file.h"

#include <filesystem>

namespace engine {

std::string notADataFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (fs::is_directory(status)) return "a folder, not a data file";
  if (fs::exists(status) && !fs::is_regular_file(status)) return "not a regular file";
  return "";
}

}  // namespace engine
