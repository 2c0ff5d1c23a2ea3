#include "ads/ads_view_seting.hpp"

#include "ads/ads_inters.hpp"
#include "ads/ads_manager.hpp"
#include "engine/platform.hpp"
#include "engine/world.hpp"

namespace game {

AdsViewSeting* AdsViewSeting::Instance() { return myInstance.get(); }

void AdsViewSeting::Awake() {
  if (!myInstance) myInstance = this;
  AdsIconDisplaySizeRatio();
}

bool AdsViewSeting::IconFits(int width, int height) {
  // The ratio of the reduced fraction is the plain ratio; dividing directly cannot loop on 0.
  if (width <= 0 || height <= 0) return false;
  return static_cast<float>(height) / static_cast<float>(width) >= 1.64f;
}

void AdsViewSeting::AdsIconDisplaySizeRatio() {
  auto& platform = world().platform();
  AdsIconDisplaySizeViewFlg = IconFits(platform.screenWidth(), platform.screenHeight());
}

void AdsViewSeting::OnApplicationPause(bool paused) {
  if (Instance() != this || !ApplicationPauseAdView) return;
  if (paused) {
    ApplicationPauseFLg = true;
    return;
  }
  auto* manager = AdsManager::instance();
  // Whatever comes next, a blocker from before the pause has nothing left to cover.
  if (manager)
    if (auto* inters = manager->C_AdsInters.gcAdsInters.get()) inters->HideBlocker();
  if (!ApplicationPauseFLg || ShowIntersView) {
    ApplicationPauseFLg = false;
    ShowIntersView = false;
    return;
  }
  ApplicationPauseFLg = false;
  if (!manager) {
    world().log().Error("ERROR NullReferenceException >> no advert object");
    return;
  }
  manager->ctrlShowInters(false, 9999);
}

}  // namespace game
