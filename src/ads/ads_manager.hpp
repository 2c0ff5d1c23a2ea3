#pragma once
#include <string>
#include <vector>

#include "ads/ads_data.hpp"
#include "engine/component.hpp"

namespace game {

class AdfurikunMovieRewardUtility;

// The display as the platform's bridge reports it; headless and desktop runs configure it.
struct AdsDisplayMetrics {
  float density = 2.0f;
  float xdpi = 320, ydpi = 320;
};

struct AdsDeviceInfo {
  int iWDensity = 0, iHDensity = 0;
  float fWDIP = 0, fHDIP = 0;
  float fRatioCalc = 1;
  enumLanguage language = enumLanguage::English;
  double dInch = 0;
};

// The one advert object: banner slots, the interstitial controller, the rewarded video's set-up
// and the device's screen. Kept across scene loads.
class AdsManager : public engine::Component {
 public:
  int AdsViewFlg = 1;
  std::string webViewUrl;
  AdsWWWInfo C_AdsWWWInfo;
  AdsDeviceInfo C_AdsDeviceInfo;
  AdsDisplayMetrics metrics;
  bool bAdAwake = false;
  std::vector<bool> bAwakeLastShowBanner;
  int iBannerNumInspector = 0;
  std::vector<AdsPropertyBanner> CArr_AdsBanner;
  AdsPropertyInters C_AdsInters;
  bool bBannerFit = false;
  engine::Ref<AdfurikunMovieRewardUtility> AdfuriMovie;
  std::string VideoID;
  bool MoviReward = false;
  engine::Ref<engine::GameObject> goNendAdNative;
  int iNendAdNativeRefleshRate = 0;
  // A canvas made again every frame would be all the device does: refreshes wait at least this.
  static constexpr int kMinNativeRefresh = 5;
  static constexpr const char* kNativeCanvas = "Ads/NativeAd/NendAdNative_Canvas";

  static AdsManager* instance();

  // The start-up, once the fields are in place: a second advert object destroys itself.
  void Begin();
  void Start() override;

  void ctrlShowBanner(int slot, bool show);
  void AdAwake();
  void Get_AdsView();
  void Set_AdsView(int value);
  void setDeviceInfo();
  int getDensitySizePub(int pixels) const;
  float getDIP(int pixels) const;
  double getInch() const;

  void NendAdNative_View(bool show);
  void NendAdNative_Reflesh();

  void ctrlShowInters(bool useFrequency, float interval);
  void Video_Init();
  void ReloadMovie();
  bool CheckShowVideo() const;
  void ctrlShowVideo();
  void ctrlShowVideo_OnReward();

  // For a debug console: args "Show"/"Hide" and the slot number.
  void testCtrlBanner(std::vector<std::string> args);
  void testMoveScene(std::vector<std::string> args);
  void testCtrlWV(std::vector<std::string>) {}
  void testIntersFrequencyOn() { ctrlShowInters(true, 9999); }
  void testIntersFrequencyOff() { ctrlShowInters(false, 9999); }

  // How many times AdAwake has run (once per launch).
  int awakeCount() const { return awakeCount_; }

  const engine::MethodTable& Methods() const override;

 private:
  void ShowVideo(bool reward);
  float Density() const;

  static inline engine::Ref<AdsManager> AdsManagerInstance;
  int awakeCount_ = 0;
};

}  // namespace game
