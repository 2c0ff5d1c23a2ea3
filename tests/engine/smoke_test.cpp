/*
 * Steps a fresh world three frames and checks that its frame counter reads 3.
 */
#include <gtest/gtest.h>
#include "engine/world.hpp"
TEST(Smoke, Frames) { engine::World w; w.RunFrames(3); EXPECT_EQ(w.frame(), 3); }
