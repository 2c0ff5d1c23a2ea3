#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/world.hpp"

namespace game::testkit {

// A scratch folder, removed at the end of the test.
class TempDir {
 public:
  TempDir() {
    root_ = std::filesystem::temp_directory_path() /
            ("hs_foundation_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(root_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  void Write(const std::string& relative, const std::string& text) const {
    auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string path(const std::string& relative = {}) const { return (root_ / relative).string(); }
  std::string root() const { return root_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};
using TempAssets = TempDir;

// A world whose save file, data and cache folders live in a scratch folder, never the user's.
inline engine::WorldConfig ScratchConfig(const TempDir& dir) {
  engine::WorldConfig config;
  config.savePath = dir.path("save/prefs.json");
  config.dataFolder = dir.path("data");
  config.cacheFolder = dir.path("cache");
  return config;
}

// A fresh headless world per test.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(std::make_unique<engine::World>(ScratchConfig(scratch))) {}
  engine::World& w() { return *world; }
  // Throws the world away and starts another on the same save file: the next launch.
  void Relaunch() {
    world.reset();
    world = std::make_unique<engine::World>(ScratchConfig(scratch));
  }
  TempDir scratch;
  std::unique_ptr<engine::World> world;
};

}  // namespace game::testkit
