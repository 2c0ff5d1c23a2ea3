#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio.hpp"
#include "engine/random.hpp"
#include "engine/ui/ui.hpp"
#include "engine/world.hpp"

namespace bars_test {

// A fresh headless world (its preferences in memory only), the UI root, the sounds the bars
// play, and one frame run so that the frame time is the default one.
class BarsTest : public ::testing::Test {
 protected:
  BarsTest() {
    for (const char* name : {"item", "itemselect"}) world.audio().RegisterItem(name, 0.5);
    ui = engine::CreateUIRoot(world);
    world.RunFrames(1);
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
