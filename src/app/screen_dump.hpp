#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/ui/draw_list.hpp"
#include "engine/ui/stand_in.hpp"

namespace engine {
class World;
}

namespace app {

// What the screen shows now. Rectangles are on the screen: [left, top, width, height] in pixels of
// the 640x1136 screen the game is laid out for.
struct ShownWidget {
  engine::DrawItem item;
  engine::Rect rect;
  bool tapHere = false;  // a tap at its centre reaches its own object (the input switch aside)
  engine::StandIn look;  // how the window draws it
  std::string name;      // the name written across a picture's middle; empty when none is
};
struct ShownBanner {
  int slot = 0;
  std::string network;
  std::string path;  // the strip's object
  engine::Rect rect;
};
struct Screen {
  bool input = true;                 // the UI input switch: while it is off no tap arrives
  std::vector<ShownWidget> widgets;  // in draw order
  std::vector<ShownBanner> banners;  // every advert strip on screen, in slot order
};
Screen ReadScreen(engine::World& world);

// The "screen" event of the "dump" command:
//   "widgets": every drawn widget in draw order with "path", "kind", "content", "alpha", "taps"
//     (it has a collider), "panel", "depth", "rect", "tapHere", and how the window draws it:
//     "look" ("text", "picture", "blank", "solid" or "none"), "fill" (the opacity of its colour)
//     and "name";
//   "banners": the advert strips with "slot", "network", "path" and "rect";
//   "input": whether the UI input switch is on.
nlohmann::json ToJson(const Screen& screen);
inline nlohmann::json ScreenDump(engine::World& world) { return ToJson(ReadScreen(world)); }

}  // namespace app
