#pragma once
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

// The engine's one random source. Whole numbers come from [lo, hi) (lo when hi <= lo); reals
// from [lo, hi], both ends included. Tests swap in a scripted source and count the draws.
class Random {
 public:
  virtual ~Random() = default;
  virtual int Range(int lo, int hi) = 0;
  virtual float Range(float lo, float hi) = 0;
  // A real in [0, 1].
  float Value() { return Range(0.f, 1.f); }
  long long draws() const { return draws_; }

 protected:
  long long draws_ = 0;
};

// Deterministic for a given seed on every machine (no library distributions involved).
class SeededRandom : public Random {
 public:
  explicit SeededRandom(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  int Range(int lo, int hi) override;
  float Range(float lo, float hi) override;

 private:
  uint64_t Next();
  uint64_t state_ = 0;
};

// Hands out queued values; an empty queue falls back to lo. Whole numbers are clamped into their
// range so a script cannot produce what the real source never would. Each draw's bounds are kept
// as asked, so a test can pin the range and not only the value.
class ScriptedRandom : public Random {
 public:
  struct Draw {
    bool whole;     // Range(int, int): hi excluded; otherwise reals with both ends included
    double lo, hi;  // as asked, before any clamping
    bool operator==(const Draw&) const = default;
  };

  void PushInt(int v) { ints_.push_back(v); }
  void PushFloat(float v) { floats_.push_back(v); }
  int Range(int lo, int hi) override;
  float Range(float lo, float hi) override;
  long long intDraws() const { return intDraws_; }
  long long floatDraws() const { return floatDraws_; }
  // Every draw so far, in order.
  const std::vector<Draw>& drawn() const { return drawn_; }

 private:
  std::deque<int> ints_;
  std::deque<float> floats_;
  long long intDraws_ = 0, floatDraws_ = 0;
  std::vector<Draw> drawn_;
};

}  // namespace engine
