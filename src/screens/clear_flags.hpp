#pragma once
#include <cstdint>
#include <vector>

namespace game {

// The cleared-stage flags of the save data, one per stage in stage order (1 = cleared).
std::vector<int32_t> ReadClearStages();

}  // namespace game
