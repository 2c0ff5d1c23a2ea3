/*
 * Works out a widget's drawn alpha, panel and world rectangle from its object's place in the
 * hierarchy.
 */
#include "engine/ui/widget.hpp"

#include <cmath>

#include "engine/game_object.hpp"

namespace engine {

float HierarchyAlpha(const GameObject* object) {
  float a = 1;
  for (const GameObject* o = object; o; o = o->parent()) {
    // A widget at 0.5 under a panel at 0.5 gives 0.25; a null object gives 1.
    if (auto* w = o->GetComponent<Widget>()) a *= w->alpha();
    if (auto* p = o->GetComponent<Panel>()) a *= p->alpha();
  }
  return a;
}

float Widget::DrawnAlpha() const { return HierarchyAlpha(gameObject()); }

Panel* Widget::panel() const { return gameObject()->GetComponentInParent<Panel>(); }

Rect Widget::worldRect() const {
  Vec3 p = gameObject()->worldPosition();
  Vec3 s = gameObject()->lossyScale();
  // A mirrored object (negative scale) still covers the same area.
  float w = std::fabs(width * s.x), h = std::fabs(height * s.y);
  // Width 100 at scale -2 around x = 10 spans -90 to 110.
  return {p.x - w / 2, p.y - h / 2, w, h};
}

}  // namespace engine
