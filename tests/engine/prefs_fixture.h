#pragma once
// A preference folder of a test's own, removed after it, and the files in it as text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

class PrefsFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("hospital-prefs-" + std::to_string(::getpid()) + "-" +
                                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string dir() const { return dir_.string(); }
  std::string file() const { return (dir_ / "prefs.json").string(); }
  static void write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  nlohmann::json saved() const { return nlohmann::json::parse(read(file())); }
  // The copies of damaged files set aside in the folder, by their text.
  std::vector<std::string> setAside() const {
    std::vector<std::string> texts;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
      if (e.path().filename().string().find("damaged") != std::string::npos) texts.push_back(read(e.path().string()));
    return texts;
  }
  std::filesystem::path dir_;
};
