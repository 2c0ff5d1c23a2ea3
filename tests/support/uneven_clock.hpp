#pragma once
#include <array>
#include <cstddef>

#include "engine/world.hpp"

namespace test_support {

// Frame times of a real 60 Hz display: about 1/60 s each, never exactly, some a good deal longer
// or shorter. The same sequence on every run.
inline double UnevenFrame(std::size_t n) {
  static constexpr std::array<double, 9> kFrames = {0.0150, 0.0183, 0.0162, 0.0171, 0.0149,
                                                    0.0188, 0.0158, 0.0166, 0.0175};
  return kFrames[n % kFrames.size()];
}
inline constexpr double kLongestUnevenFrame = 0.0188;

// Steps the world on the uneven clock until the condition holds or the time runs out (real time,
// which is game time while the app runs). The game time at which it held, or -1.
template <class Done>
double StepUnevenUntil(engine::World& world, Done done, double within = 60) {
  double end = world.realtime() + within;
  for (std::size_t n = 0; world.realtime() < end; ++n) {
    world.Step(UnevenFrame(n));
    if (done()) return world.time();
  }
  return -1;
}

}  // namespace test_support
