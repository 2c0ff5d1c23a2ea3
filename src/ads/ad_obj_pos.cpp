/*
 * Turns the device ratio held by the AdsManager instance into a vertical offset and applies it
 * once to an object's y, upward through a delayed call by name or downward directly in Start.
 */
#include "ads/ad_obj_pos.hpp"

#include "ads/ads_manager.hpp"
#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

// With ratio 1.5 and one banner this gives (75 - 50) / 1.5 * 2, about 33.3.
float AdObjPos::Shift(const AdsManager& manager, int iAdsNum) {
  float ratio = manager.C_AdsDeviceInfo.fRatioCalc;
  if (manager.bBannerFit || ratio <= 1) return 0;
  return (ratio * 50 - 50) / ratio * 2 * static_cast<float>(iAdsNum);
}

void AdObjPosUp::Move() {
  if (auto* manager = AdsManager::instance()) gameObject()->localPosition.y += AdObjPos::Shift(*manager, iAdsNum);
}

const engine::MethodTable& AdObjPosUp::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("Move", &AdObjPosUp::Move);
    return t;
  }();
  return table;
}

void AdObjPosDown::Start() {
  auto* manager = AdsManager::instance();
  if (!manager) {
    world().log().Error("ERROR NullReferenceException >> no advert object");
    return;
  }
  gameObject()->localPosition.y -= AdObjPos::Shift(*manager, iAdsNum);
}

}  // namespace game
