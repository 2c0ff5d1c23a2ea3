#pragma once
namespace engine {
class World;
// Placeholder: filled in by the platform work.
class Platform {
 public:
  explicit Platform(World& world) : world_(world) {}
 private:
  World& world_;
};
}  // namespace engine
