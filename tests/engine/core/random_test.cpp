#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <vector>

#include "engine/random.hpp"

using namespace engine;

namespace {

std::vector<int> Draws(uint64_t seed, int count) {
  SeededRandom r(seed);
  std::vector<int> out;
  for (int i = 0; i < count; ++i) out.push_back(r.Range(0, INT_MAX));
  return out;
}

}  // namespace

// A walkthrough or a random player tried under "another seed" must meet other draws, not the
// same ones one step later: no stream of a nearby seed is another's shifted by a few draws.
TEST(Random, NearbySeedsGiveStreamsOfTheirOwn) {
  constexpr int kDraws = 32;
  for (uint64_t seed : {0ull, 1ull, 2ull, 7ull, 77ull, 1000ull, 23000072ull, 0xFFFFFFFFFFFFFFFEull}) {
    auto base = Draws(seed, kDraws);
    for (uint64_t other : {seed + 1, seed + 2, seed + 3, seed ^ 1}) {
      if (other == seed) continue;
      auto next = Draws(other, kDraws);
      for (int shift = 0; shift <= 4; ++shift) {
        int same = 0;
        for (int k = 0; k + shift < kDraws; ++k) same += next[k] == base[k + shift];
        EXPECT_LE(same, 1) << "seed " << other << " repeats seed " << seed << " " << shift << " draws on";
        int back = 0;
        for (int k = 0; k + shift < kDraws; ++k) back += base[k] == next[k + shift];
        EXPECT_LE(back, 1) << "seed " << seed << " repeats seed " << other << " " << shift << " draws on";
      }
    }
  }
}

// What a one-in-seventy check sees: seeds next to each other meet it at times of their own, not
// each one draw before the seed under it.
TEST(Random, NearbySeedsMeetARareDrawAtDifferentTimes) {
  std::vector<int> firstHit;
  for (uint64_t seed = 1; seed <= 60; ++seed) {
    SeededRandom r(seed);
    int k = 0;
    while (r.Range(1, 71) != 1 && k < 100000) ++k;
    firstHit.push_back(k);
  }
  int oneOn = 0;
  for (size_t i = 1; i < firstHit.size(); ++i) oneOn += firstHit[i] + 1 == firstHit[i - 1];
  EXPECT_LE(oneOn, 3) << "of 59 neighbouring seeds";
  std::sort(firstHit.begin(), firstHit.end());
  EXPECT_GT(std::unique(firstHit.begin(), firstHit.end()) - firstHit.begin(), 40);
}
