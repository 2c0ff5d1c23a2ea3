#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "engine/world.hpp"

namespace game::testkit {

// A fresh headless world per test.
class WorldTest : public ::testing::Test {
 protected:
  WorldTest() : world(std::make_unique<engine::World>()) {}
  engine::World& w() { return *world; }
  std::unique_ptr<engine::World> world;
};

// A scratch folder for text resources, removed at the end of the test.
class TempAssets {
 public:
  TempAssets() {
    root_ = std::filesystem::temp_directory_path() /
            ("hs_foundation_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
    std::filesystem::create_directories(root_);
  }
  ~TempAssets() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  void Write(const std::string& relative, const std::string& text) const {
    auto file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }
  std::string root() const { return root_.string(); }

 private:
  static inline int counter_ = 0;
  std::filesystem::path root_;
};

}  // namespace game::testkit
