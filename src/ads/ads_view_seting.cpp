/*
 * Keeps one set of banner and icon flags, picks its values from the current scene's name half a
 * second after Ads_Refresh, and pushes them to the advert manager. Separately, a return from the
 * background becomes an interstitial request unless ShowIntersView was raised beforehand. Awake
 * must have measured the screen before the scene routine runs, because the routine takes its icon
 * flag from that result.
 */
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
  // A 720x1280 screen gives 1.78 and fits; 640x960 gives 1.5 and does not.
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
  // Both flags are spent here, so ShowIntersView suppresses one return and the next one asks for
  // an interstitial again.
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

namespace game {

void AdsViewSeting::SetFlags(bool b1, bool b2, bool b3, bool icon) {
  Banner_1 = b1, Banner_2 = b2, Banner_3 = b3, Icon_1 = icon;
}

void AdsViewSeting::adsView() {
  auto* manager = AdsManager::instance();
  if (!manager) {
    world().log().Error("ERROR NullReferenceException >> no advert object");
    return;
  }
  manager->NendAdNative_View(Icon_1);
  manager->ctrlShowBanner(1, Banner_1);
  manager->ctrlShowBanner(2, Banner_2);
  manager->ctrlShowBanner(3, Banner_3);
}

// The stored flags stay as they are, so a later adsView brings the same set back.
void AdsViewSeting::adsDontView() {
  auto* manager = AdsManager::instance();
  if (!manager) {
    world().log().Error("ERROR NullReferenceException >> no advert object");
    return;
  }
  manager->NendAdNative_View(false);
  for (int slot = 1; slot <= 3; ++slot) manager->ctrlShowBanner(slot, false);
}

void AdsViewSeting::InitadsView(bool b1, bool b2, bool b3, bool icon) {
  SetFlags(b1, b2, b3, icon);
  adsView();
}

void AdsViewSeting::Ads_Refresh() {
  // Stopping first restarts the half second, so a burst of calls ends in one update.
  StopRoutine("LoadSceneAds");
  StartRoutine("LoadSceneAds");
}

engine::Routine AdsViewSeting::LoadSceneAds() {
  co_await engine::WaitSeconds(0.5);
  auto* manager = AdsManager::instance();
  if (manager && manager->AdsViewFlg == 0) {
    if (auto* self = Instance()) {
      self->SetFlags(false, false, false, false);
      self->adsView();
    }
    co_return;
  }
  const std::string& scene = world().sceneName();
  bool icon = AdsIconDisplaySizeViewFlg;
  // A scene with another name changes neither flags nor banners.
  if (scene == "SceneTop") {
    SetFlags(true, false, true, icon);
    adsView();
  } else if (scene == "ScenePlay") {
    // The play scene ends with everything hidden, yet slot 1 and the icon flag stay stored, ready
    // for a later adsView.
    SetFlags(true, false, false, icon);
    adsView();
    adsDontView();
  } else if (scene == "SceneResults") {
    SetFlags(true, false, false, icon);
    adsView();
  }
}

const engine::MethodTable& AdsViewSeting::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("adsView", &AdsViewSeting::adsView);
    t.Add("adsDontView", &AdsViewSeting::adsDontView);
    t.Add("Ads_Refresh", &AdsViewSeting::Ads_Refresh);
    // Ads_Refresh starts and stops the routine by this exact string.
    t.Add("LoadSceneAds", &AdsViewSeting::LoadSceneAds);
    return t;
  }();
  return table;
}

}  // namespace game
