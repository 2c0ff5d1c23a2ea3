#pragma once
namespace engine {
class World;
// Placeholder: filled in by the UI toolkit work.
class UIInput {
 public:
  explicit UIInput(World& world) : world_(world) {}
  void Frame() {}
 private:
  World& world_;
};
}  // namespace engine
