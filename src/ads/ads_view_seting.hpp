#pragma once
#include "engine/component.hpp"

namespace game {

// Asks for an interstitial whenever the app comes back from the background, except after a
// full-screen advert of the app's own.
class AdsViewSeting : public engine::Component {
  void SetFlags(bool b1, bool b2, bool b3, bool icon);


 public:
  bool AdsIconDisplaySizeViewFlg = false;
  bool ApplicationPauseFLg = false;
  bool ApplicationPauseAdView = true;
  bool ShowIntersView = false;
  bool Banner_1 = false, Banner_2 = false, Banner_3 = false;
  bool Icon_1 = false;

  // The first live one; later ones stay passive.
  static AdsViewSeting* Instance();

  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void AdsIconDisplaySizeRatio();

  // The per-scene banner and icon flags, for scene-bound controls.
  void adsView();
  void adsDontView();
  void InitadsView(bool b1, bool b2, bool b3, bool icon);
  void Ads_Refresh();
  engine::Routine LoadSceneAds();
  const engine::MethodTable& Methods() const override;
  // Tall enough for the icon advert: height / width >= 1.64. A zero width is never tall enough.
  static bool IconFits(int width, int height);

 private:
  static inline engine::Ref<AdsViewSeting> myInstance;
};

}  // namespace game
