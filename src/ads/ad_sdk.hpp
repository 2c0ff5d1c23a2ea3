#pragma once
#include <memory>
#include <string>

#include "ads/ads_data.hpp"
#include "engine/component.hpp"

namespace engine {
class GameObject;
}

namespace game {

// What a slot sets on one network's banner before it shows it.
struct BannerSetup {
  int slot = 0;
  std::string network;  // "Nend", "Zucks", "Adfuri"
  std::string id, idIos;  // nend: api key and spot id as "key/spot"; Zucks: media id; Adfurikun: app id
  int width = 320, height = 50;
  enumAdsPosH edge = enumAdsPosH::BOTTOM;
  float marginTop = 0, marginBottom = 0;
  bool adjust = false;
};

// A network's banner for one slot, made by the SDK.
class BannerView {
 public:
  virtual ~BannerView() = default;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The outside advert networks, exactly the calls the game makes. Answers come back on the main
// thread as messages by name: the Adfurikun interstitial reports "AdfurikunIntersAdShown",
// "AdfurikunIntersAdFailed" and "AdfurikunIntersAdClose" (int index) to the object it was given;
// the rewarded video sends "MovieRewardCallback" (state text) to the bridge object.
class AdSdk : public engine::Component {
 public:
  // None when the template carries no component of that network.
  virtual std::shared_ptr<BannerView> MakeBanner(const BannerSetup& setup) = 0;

  virtual bool NendIntersLoad(const std::string& apiKey, const std::string& spotId) = 0;
  virtual void NendIntersShow(const std::string& spotId) = 0;
  virtual bool ZucksIntersPrepare(const std::string& mediaId) = 0;
  virtual void ZucksIntersShow(const std::string& mediaId) = 0;
  virtual bool AdfuriIntersStart(const std::string& appIdAndroid, const std::string& appIdIos) = 0;
  virtual void AdfuriIntersShow(int index, engine::GameObject* notify) = 0;

  virtual void VideoInit(const std::string& appId, engine::GameObject* bridge) = 0;
  virtual bool VideoPrepared(const std::string& appId) const = 0;
  virtual void VideoPlay(const std::string& appId) = 0;

  // The SDK on a live object, or none.
  static AdSdk* Find(engine::World& world);
};

}  // namespace game
