/*
 * Turns GotoTarget values into their names and back through one table, whose order follows the
 * enum's numbers.
 */
#include "foundation/types.hpp"

#include <array>

namespace game {

namespace {
// Entry i names the enum value i, so a new target takes the same position in both lists.
constexpr std::array<std::string_view, 9> kGotoNames = {
    "Goto_Floor2_Outside", "Goto_Floor2_Inside", "Goto_Floor1_FromF2",
    "Goto_Floor1_FromGarden", "Goto_Garden", "Goto_Onsen",
    "Goto_TopRoof", "Goto_Secret", "Goto_Floor1_From_Secret",
};
}  // namespace

std::optional<GotoTarget> GotoTargetFromName(std::string_view name) {
  for (size_t i = 0; i < kGotoNames.size(); ++i)
    if (kGotoNames[i] == name) return static_cast<GotoTarget>(i);
  return std::nullopt;
}

std::string_view GotoTargetName(GotoTarget target) {
  // A value beyond the table gives an empty name.
  auto i = static_cast<size_t>(target);
  return i < kGotoNames.size() ? kGotoNames[i] : std::string_view{};
}

}  // namespace game
