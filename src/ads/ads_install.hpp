#pragma once
#include <string>
#include <vector>

#include "ads/ads_data.hpp"
#include "ads/ads_manager.hpp"

namespace engine {
class World;
}

namespace game {

// Everything the data file says about the adverts.
struct AdsSetup {
  AdsWWWInfo www;
  bool debugLog = false;
  AdsDisplayMetrics metrics;
  std::vector<AdsPropertyBanner> banners;
  AdsPropertyInters inters;
  std::string videoAppId;
};

// The setup in "config/ads.json"; an empty one (and a log line) when it is missing or broken.
AdsSetup ReadAdsSetup(engine::World& world);
// Builds the services from a setup and runs the advert object's start-up.
AdsManager* BuildAds(engine::World& world, const AdsSetup& setup);

// The advert services as the data file "config/ads.json" sets them up: the networks' SDK (the
// recording fake here), the rewarded-video bridge, the resume hook and the advert object with its
// banner slots and interstitial controller, then its start-up. A non-empty serverUrl turns the
// settings fetch on against that base URL. Also hooks the screens' banner requests to the advert
// object. Returns the advert object's manager (an existing one when called again).
AdsManager* InstallAds(engine::World& world, const std::string& serverUrl = {});

}  // namespace game
