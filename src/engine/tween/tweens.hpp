#pragma once
#include "engine/math.hpp"
#include "engine/tween/tweener.hpp"

namespace engine {

// A tween of one value of type V, interpolated linearly from `from` to `to`.
template <class V>
class TweenOf : public Tweener {
 public:
  V from{};
  V to{};

  // The value the tween drives, as it is now on the object.
  virtual V value() const = 0;
  virtual void SetValue(const V& v) = 0;

  void SetStartToCurrentValue() override { from = value(); }
  void SetEndToCurrentValue() override { to = value(); }

 protected:
  void OnUpdate(float factor, bool) override { SetValue(Lerp(from, to, factor)); }
};

// The alpha of the object's widget, or of its panel when it has no widget.
class TweenAlpha : public TweenOf<float> {
 public:
  TweenAlpha() { from = to = 1; }
  float value() const override;
  void SetValue(const float& alpha) override;
  // "Fade the object to alpha over duration seconds."
  static TweenAlpha* Begin(GameObject* object, float duration, float alpha);
};

// The object's local position.
class TweenPosition : public TweenOf<Vec3> {
 public:
  Vec3 value() const override;
  void SetValue(const Vec3& position) override;
  static TweenPosition* Begin(GameObject* object, float duration, const Vec3& position);
};

// The object's local scale.
class TweenScale : public TweenOf<Vec3> {
 public:
  TweenScale() { from = to = {1, 1, 1}; }
  Vec3 value() const override;
  void SetValue(const Vec3& scale) override;
  static TweenScale* Begin(GameObject* object, float duration, const Vec3& scale);
};

// The object's local Euler angles in degrees (the UI turns about z).
class TweenRotation : public TweenOf<Vec3> {
 public:
  Vec3 value() const override;
  void SetValue(const Vec3& euler) override;
  static TweenRotation* Begin(GameObject* object, float duration, const Vec3& euler);
};

// The colour of the object's widget (alpha included).
class TweenColor : public TweenOf<Color> {
 public:
  Color value() const override;
  void SetValue(const Color& color) override;
  static TweenColor* Begin(GameObject* object, float duration, const Color& color);
};

}  // namespace engine
