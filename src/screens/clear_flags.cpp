#include "screens/clear_flags.hpp"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/prefs.hpp"
#include "engine/world.hpp"

namespace game {

std::vector<int32_t> ReadClearStages() {
  std::vector<int32_t> flags;
  auto* world = engine::World::Current();
  if (!world) return flags;
  // A fresh save has all eight stages uncleared.
  std::string list = world->prefs().GetString("User.Stage_Clear", "0:0:0:0:0:0:0:0");
  if (list.empty()) return flags;
  std::string_view rest = list;
  while (true) {
    auto cut = rest.find(':');
    std::string_view item = rest.substr(0, cut);
    int32_t v = 0;
    // An entry that is not a number reads as not cleared.
    auto [end, ec] = std::from_chars(item.data(), item.data() + item.size(), v);
    if (ec != std::errc() || end != item.data() + item.size()) v = 0;
    flags.push_back(v);
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  return flags;
}

}  // namespace game
