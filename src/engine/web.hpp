#pragma once
namespace engine {
class World;
// Placeholder: filled in by the web-request work.
class WebClient {
 public:
  explicit WebClient(World& world) : world_(world) {}
  void Frame() {}
 private:
  World& world_;
};
}  // namespace engine
