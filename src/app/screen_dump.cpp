/*
 * Takes the world's draw list and turns it into a snapshot of the screen, then into JSON.
 * ReadScreen collects the tap centres, tests them in one call, and joins the results with each
 * widget's look and screen rectangle before adding the advert strips. ToJson works from that
 * snapshot alone, without the world.
 */
#include "app/screen_dump.hpp"

#include <cmath>

#include "ads/fake_ad_sdk.hpp"
#include "app/driver.hpp"
#include "engine/game_object.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace app {

namespace {

nlohmann::json Array(const engine::Rect& r) { return {r.x, r.y, r.w, r.h}; }

}  // namespace

Screen ReadScreen(engine::World& world) {
  Screen screen;
  auto& input = world.input();
  screen.input = input.enabled();
  auto list = engine::BuildDrawList(world);
  auto looks = engine::StandInsOf(list);
  auto names = engine::NameBands(list, looks);
  // Only an object with a collider can take a tap; whatever covers it may take it instead.
  std::vector<engine::Vec2> centres;
  // Centres are numbered apart from the list: with taps on items 0 and 2 only, item 2 has centre
  // 1.
  for (const auto& item : list)
    if (item.taps) centres.push_back({item.rect.x + item.rect.w / 2, item.rect.y + item.rect.h / 2});
  auto hits = input.HitTest(centres);
  size_t hit = 0;
  screen.widgets.reserve(list.size());
  for (size_t i = 0; i < list.size(); ++i) {
    ShownWidget shown;
    const auto& item = list[i];
    shown.rect = WorldToScreen(item.rect);
    auto* widget = item.widget.get();
    if (item.taps) shown.tapHere = widget && hits[hit++] == widget->gameObject();
    shown.look = looks[i];
    if (names[i]) shown.name = shown.look.name;
    shown.item = item;
    screen.widgets.push_back(std::move(shown));
  }
  // The cast gives null for another kind of SDK or for none, and the banners then stay empty.
  if (auto* sdk = dynamic_cast<game::FakeAdSdk*>(game::AdSdk::Find(world)))
    for (const auto& strip : sdk->Strips())
      screen.banners.push_back({strip.slot, strip.network, strip.object->path(), WorldToScreen(strip.rect)});
  return screen;
}

nlohmann::json ToJson(const Screen& screen) {
  auto widgets = nlohmann::json::array();
  for (const auto& w : screen.widgets) {
    // The item's own fields go in first, so the keys set below win over any of the same name.
    auto entry = engine::ToJson(w.item);
    entry["rect"] = Array(w.rect);
    entry["tapHere"] = w.tapHere;
    entry["look"] = engine::LookName(w.look.look);
    // Keeps four decimals: 0.123456 becomes 0.1235.
    entry["fill"] = std::round(w.look.fill.a * 1e4) / 1e4;
    entry["name"] = w.name;
    widgets.push_back(std::move(entry));
  }
  auto banners = nlohmann::json::array();
  for (const auto& b : screen.banners)
    banners.push_back({{"slot", b.slot}, {"network", b.network}, {"path", b.path}, {"rect", Array(b.rect)}});
  return {{"widgets", std::move(widgets)}, {"banners", std::move(banners)}, {"input", screen.input}};
}

}  // namespace app
