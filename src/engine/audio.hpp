#pragma once
namespace engine {
class World;
// Placeholder: filled in by the audio work.
class AudioManager {
 public:
  explicit AudioManager(World& world) : world_(world) {}
  void Frame() {}
 private:
  World& world_;
};
}  // namespace engine
