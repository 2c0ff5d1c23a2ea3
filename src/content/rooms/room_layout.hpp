#pragma once
#include <optional>
#include <span>

#include "foundation/types.hpp"

namespace engine {
class World;
}

namespace game::room {

// What a part of a room's template is.
enum class Kind {
  Holder,  // an empty object that holds other parts (arrows, pictures made later)
  Area,    // an invisible tap area: a bare widget, drawn as nothing, whose depth orders its taps
  Sprite,  // a picture from an atlas
};

// One row of a room's layout table: a part of its template. Rows are made in table order, which
// is also the parts' order under their parent. A row names its go-to and its notice only when
// the part has one.
struct Part {
  const char* name;     // the path under the room's root; a parent is a row above
  Kind kind;
  const char* atlas;    // "" but for a Sprite
  const char* sprite;   // "" but for a Sprite
  int depth;            // an Area's or a Sprite's draw and hit order
  float x, y;           // local position
  float width, height;  // an Area's or a Sprite's size
  bool taps;            // carries a collider
  bool shown;           // starts active
  std::optional<GotoTarget> go = {};  // the go-to its taps send to "SceneManager"
  const char* notice = "";            // the notice of table "Common" its taps show
};

using Parts = std::span<const Part>;

// A room's whole layout: the root, tagged with the room and showing "BG/" + room full screen,
// then the parts that the rooms of its kind share (the secret floor's ways), then its own.
struct Layout {
  const char* room;
  Parts shared;
  Parts own;
};

// A room as its group lists it: what registers its template, and the template's layout.
struct Entry {
  void (*registers)(engine::World&);
  const Layout& (*layout)();
};

}  // namespace game::room
