#pragma once
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

namespace bars_test {

// A fresh headless world with a save file of its own (never the user's), the UI root, the
// sounds the bars play, and one frame run so that the frame time is the default one.
class BarsTest : public ::testing::Test {
 protected:
  BarsTest() : world(Config()) {
    for (const char* name : {"item", "itemselect"}) world.audio().RegisterItem(name, 0.5);
    ui = engine::CreateUIRoot(world);
    world.RunFrames(1);
  }

  static engine::WorldConfig Config() {
    static std::atomic<int> counter{0};
    engine::WorldConfig c;
    c.savePath = (std::filesystem::temp_directory_path() /
                  ("hs_bars_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".json"))
                     .string();
    return c;
  }

  // Scripted draws; the world keeps ownership.
  engine::ScriptedRandom& Script() {
    auto r = std::make_unique<engine::ScriptedRandom>();
    auto* raw = r.get();
    world.SetRandom(std::move(r));
    return *raw;
  }

  std::vector<std::string> Sounds() {
    std::vector<std::string> out;
    for (auto& e : world.events().Of("sound")) out.push_back(e["name"]);
    return out;
  }

  // Runs frames until the game clock has reached t (seconds since the world began).
  void RunUntil(double t) {
    while (world.time() + 1e-9 < t) world.Step();
  }

  engine::World world;
  engine::GameObject* ui = nullptr;
};

}  // namespace bars_test
