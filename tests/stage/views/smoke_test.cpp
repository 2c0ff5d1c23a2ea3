/*
 * Checks that the bottom view builds under a plain object and survives one frame.
 */
#include <gtest/gtest.h>
#include "engine/world.hpp"
#include "stage/views/view_templates.hpp"
TEST(ViewsSmoke, Builds) {
  engine::World world;
  game::RegisterViewTemplates(world);
  auto objs = game::BuildBottomView(world.CreateObject("UI Root"));
  EXPECT_NE(objs.controller, nullptr);
  world.Step();
}
