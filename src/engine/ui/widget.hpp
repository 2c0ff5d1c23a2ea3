#pragma once
#include <string>

#include "engine/component.hpp"
#include "engine/math.hpp"

namespace engine {

class Panel;

// The base of everything the UI draws (sprites, textures, labels). Its alpha multiplies into the
// widgets and panels below it; draw order is (panel depth, widget depth) across the hierarchy.
class Widget : public Component {
 public:
  int depth = 0;
  float width = 100, height = 100;

  const Color& color() const { return color_; }
  void SetColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }

  // Own alpha times that of every widget and panel above it.
  float DrawnAlpha() const;
  // The nearest panel on this object or its parents; none at the top level.
  Panel* panel() const;
  // Centred on the object's world position, scaled by its world scale.
  Rect worldRect() const;

  // What a screen dump shows of it: its kind and its sprite, texture or text.
  virtual const char* kind() const { return "widget"; }
  virtual std::string content() const { return {}; }

 private:
  Color color_{};
};

// A group of widgets drawn together; its depth orders it against other panels.
class Panel : public Component {
 public:
  int depth = 0;
  float alpha() const { return alpha_; }
  void SetAlpha(float a) { alpha_ = a; }

 private:
  float alpha_ = 1;
};

// The product of the alphas of the widgets and panels on this object and above it.
float HierarchyAlpha(const GameObject* object);

}  // namespace engine
