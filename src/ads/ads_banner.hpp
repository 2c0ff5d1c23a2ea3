#pragma once
#include <memory>
#include <string>

#include "ads/ad_sdk.hpp"
#include "ads/ads_data.hpp"
#include "engine/component.hpp"

namespace game {

class AdsManager;

// One banner slot: prepares each network it has ids for and, on Japanese devices, rotates between
// them by weighted draws without replacement, one draw every fSwitchTime seconds.
class AdsManagerBanner : public engine::Component {
 public:
  AdsDataBanner C_AdsDataBanner;
  bool bFirstDisp = false;
  int slot = 0;  // 1-based, for the SDK's record

  void AwakeBanner();
  void setDispersion();
  void setShowExec();
  void setShow(const std::string& network, bool show);
  void setHide();
  void NendPrepara();
  void ZucksPrepara();
  void AdfuriPrepara();

  // The margins the SDK gets: (top, bottom).
  std::pair<float, float> Margins() const;

  const engine::MethodTable& Methods() const override;

 private:
  BannerSetup Setup(const std::string& network, std::string id, std::string idIos, int width, int height) const;

  std::shared_ptr<BannerView> nend_, zucks_, adfuri_;
};

}  // namespace game
