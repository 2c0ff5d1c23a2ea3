#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

class World;

// One widget as it is drawn this frame.
struct DrawItem {
  std::string path;     // "UI Root/Title/Logo"
  std::string kind;     // "sprite", "texture", "label", ...
  std::string content;  // sprite name, texture path or plain text
  float alpha = 1;      // drawn alpha: the product down the tree
  bool taps = false;    // its object has an enabled collider
  int panelDepth = 0;   // of the nearest panel; 0 without one
  int depth = 0;
  Rect rect;            // world units
  Ref<Widget> widget;   // for a renderer: colour, fill, label runs
};

// Every widget that is drawn (live, active in the hierarchy, enabled, drawn alpha above 0), in
// draw order: panel depth, then widget depth, then tree order.
std::vector<DrawItem> BuildDrawList(World& world);

// {"path", "kind", "content", "alpha", "taps", "panel", "depth"}, alpha rounded to 4 places.
nlohmann::json ToJson(const DrawItem& item);

}  // namespace engine
