#pragma once
#include "engine/component.hpp"

namespace game {

class AdsManager;

// Moves a UI object by the extra height that banners take on screens wider than 320 points.
struct AdObjPos {
  // The distance for this many banner heights; 0 when a nend banner fits the width by itself.
  static float Shift(const AdsManager& manager, int iAdsNum);
};

// Up, a second after it starts.
class AdObjPosUp : public engine::Component {
 public:
  int iAdsNum = 1;
  void Start() override { Invoke("Move", 1.0); }
  void Move();
  const engine::MethodTable& Methods() const override;
};

// Down, as soon as it starts.
class AdObjPosDown : public engine::Component {
 public:
  int iAdsNum = 1;
  void Start() override;
};

}  // namespace game
