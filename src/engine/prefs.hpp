#pragma once
#include <string>
namespace engine {
class World;
// Placeholder: filled in by the preference-store work.
class PrefStore {
 public:
  PrefStore(World& world, std::string file) : world_(world), file_(std::move(file)) {}
 private:
  World& world_;
  std::string file_;
};
}  // namespace engine
