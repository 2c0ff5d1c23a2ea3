#pragma once
#include "engine/component.hpp"

namespace game {

// Asks for an interstitial whenever the app comes back from the background, except after a
// full-screen advert of the app's own.
class AdsViewSeting : public engine::Component {
 public:
  bool AdsIconDisplaySizeViewFlg = false;
  bool ApplicationPauseFLg = false;
  bool ApplicationPauseAdView = true;
  bool ShowIntersView = false;

  // The first live one; later ones stay passive.
  static AdsViewSeting* Instance();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void AdsIconDisplaySizeRatio();
  // Tall enough for the icon advert: height / width >= 1.64. A zero width is never tall enough.
  static bool IconFits(int width, int height);

 private:
  static inline engine::Ref<AdsViewSeting> myInstance;
};

}  // namespace game
