#pragma once
// For the skip sweeps: what a play leaves on screen, compared between a skipped and a full reading
// of a shipped table's conversations.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/draw_list.hpp"
#include "engine/world.hpp"
#include "foundation/csv.hpp"

namespace test_support {

// The indices of a shipped table in the order they first appear, as the game reads the table.
inline std::vector<std::string> TableIndices(const std::string& table) {
  std::ifstream file(std::filesystem::path(HOTSPRING_ASSETS_DIR) / "CsvJP" / (table + ".csv"), std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return game::ConversationTable::FromRows(game::CsvReader::Parse(text.str())).keys();
}

// Whether the path lies in one of the named parts of the conversation window.
inline bool InWindowPart(const std::string& path, const std::vector<std::string>& parts) {
  for (const auto& part : parts)
    if (path.find("/Conversation/" + part) != std::string::npos) return true;
  return false;
}

// What is drawn outside those window parts: path, kind and picture (a label by its place only).
inline std::multiset<std::string> Screen(engine::World& world, const std::vector<std::string>& windowParts) {
  std::multiset<std::string> out;
  for (const auto& item : engine::BuildDrawList(world)) {
    if (InWindowPart(item.path, windowParts)) continue;
    out.insert(item.path + " [" + item.kind + (item.kind == "label" ? std::string() : " " + item.content) + "]");
  }
  return out;
}

// What `a` has beyond `b`, one per line.
inline std::string Minus(const std::multiset<std::string>& a, const std::multiset<std::string>& b) {
  std::vector<std::string> only;
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(only));
  std::string out;
  for (const auto& s : only) out += "\n    " + s;
  return out;
}

}  // namespace test_support
