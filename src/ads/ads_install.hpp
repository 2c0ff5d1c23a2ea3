#pragma once
#include <string>

namespace engine {
class World;
}

namespace game {

class AdsManager;

// The advert services as the data file "config/ads.json" sets them up: the networks' SDK (the
// recording fake here), the rewarded-video bridge, the resume hook and the advert object with its
// banner slots and interstitial controller, then its start-up. A non-empty serverUrl turns the
// settings fetch on against that base URL. Also hooks the screens' banner requests to the advert
// object. Returns the advert object's manager (an existing one when called again).
AdsManager* InstallAds(engine::World& world, const std::string& serverUrl = {});

}  // namespace game
