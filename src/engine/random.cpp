#include "engine/random.hpp"

#include <algorithm>

namespace engine {

namespace {

constexpr uint64_t kGolden = 0x9E3779B97F4A7C15ull;

uint64_t Mix(uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

}  // namespace

// The stream walks its state by the golden step, so a state taken straight from the seed would
// make seed s + 1 the stream of seed s one draw on. Mixed once, each seed starts somewhere of its own.
void SeededRandom::Seed(uint64_t seed) { state_ = Mix(seed + kGolden); }

// splitmix64: small, fast and the same everywhere.
uint64_t SeededRandom::Next() { return Mix(state_ += kGolden); }

int SeededRandom::Range(int lo, int hi) {
  ++draws_;
  uint64_t r = Next();
  if (hi <= lo) return lo;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - lo);
  return static_cast<int>(lo + static_cast<int64_t>(r % span));
}

float SeededRandom::Range(float lo, float hi) {
  ++draws_;
  // 24 bits over [0, 2^24 - 1] so both ends can come out.
  double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(lo + (hi - lo) * unit);
}

int ScriptedRandom::Range(int lo, int hi) {
  ++draws_;
  ++intDraws_;
  drawn_.push_back({true, static_cast<double>(lo), static_cast<double>(hi)});
  int v = lo;
  if (!ints_.empty()) {
    v = ints_.front();
    ints_.pop_front();
  }
  if (hi <= lo) return lo;
  return std::clamp(v, lo, hi - 1);
}

float ScriptedRandom::Range(float lo, float hi) {
  ++draws_;
  ++floatDraws_;
  drawn_.push_back({false, lo, hi});
  float v = lo;
  if (!floats_.empty()) {
    v = floats_.front();
    floats_.pop_front();
  }
  return std::clamp(v, std::min(lo, hi), std::max(lo, hi));
}

}  // namespace engine
