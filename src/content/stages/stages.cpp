#include "content/content.hpp"

namespace game {

void RegisterStages(engine::World&) {}
void StagesOpened(std::vector<OpenedIndex>&) {}

}  // namespace game
