/*
 * Walks the world once to record each visible widget with its content, alpha, rectangle and sort
 * keys, then sorts the records into draw order and drops the helper key. A separate function turns
 * one record into JSON.
 */
#include "engine/ui/draw_list.hpp"

#include <algorithm>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/world.hpp"
#include "engine/ui/input.hpp"

namespace engine {

std::vector<DrawItem> BuildDrawList(World& world) {
  struct Entry {
    DrawItem item;
    int order;
  };
  std::vector<Entry> entries;
  int order = 0;
  world.ForEachObject([&](GameObject& o) {
    auto widgets = o.GetComponents<Widget>();
    if (widgets.empty()) return;
    bool taps = false;
    // One enabled collider is enough, and the result goes to every widget of the object.
    for (auto* c : o.GetComponents<BoxCollider>()) taps = taps || c->enabled();
    for (auto* w : widgets) {
      ++order;
      if (!w->enabled()) continue;
      float alpha = w->DrawnAlpha();
      // Written as a negation so that a NaN alpha is left out too.
      if (!(alpha > 0)) continue;
      auto* panel = w->panel();
      DrawItem item{o.path(), w->kind(), w->content(), alpha, taps, panel ? panel->depth : 0,
                    w->depth, w->worldRect(), Ref<Widget>(w)};
      entries.push_back({std::move(item), order});
    }
  }, false);
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
    if (a.item.panelDepth != b.item.panelDepth) return a.item.panelDepth < b.item.panelDepth;
    if (a.item.depth != b.item.depth) return a.item.depth < b.item.depth;
    // The walk gives each widget its own number, so widgets of equal depths keep tree order.
    return a.order < b.order;
  });
  std::vector<DrawItem> out;
  out.reserve(entries.size());
  for (auto& e : entries) out.push_back(std::move(e.item));
  return out;
}

// The rectangle and the widget reference are not written. An alpha of 0.33333 becomes 0.3333.
nlohmann::json ToJson(const DrawItem& item) {
  return {{"path", item.path},   {"kind", item.kind},       {"content", item.content},
          {"alpha", std::round(item.alpha * 1e4) / 1e4},    {"taps", item.taps},
          {"panel", item.panelDepth}, {"depth", item.depth}};
}

}  // namespace engine
