#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "ads/ad_sdk.hpp"
#include "engine/math.hpp"

namespace game {

// The advert networks as a player would see them, recorded instead of drawn: the banner shown per
// slot, each interstitial and the rewarded video's states. Fill, no-fill and closes are scripted
// here and arrive on the main thread a frame or more later. Each change is an "ad" event.
//
// The SDK lives in the platform's time: it goes on while the app is paused. As on a phone, an
// advert with a screen of its own (the rewarded video, and the interstitials of the networks in
// `ownScreen`) pauses the app while it is up and resumes it when it closes, and what the SDK tells
// the game while the app is paused reaches it once the app runs again, in order.
class FakeAdSdk : public AdSdk {
 public:
  FakeAdSdk() { KeepPlatformTime(); }

  // ---- the script
  std::set<std::string> noFill;           // networks that fail to show
  std::set<std::string> missing;          // networks whose component the templates lack
  float answerDelay = 0.1f;               // seconds until an interstitial reports shown or failed
  float closeAfter = 2.0f;                // seconds an interstitial stays up; < 0: until closed by hand
  // Networks whose interstitial opens a screen of its own; the others draw theirs over the running
  // app (Adfurikun's under the game's own touch blocker).
  std::set<std::string> ownScreen = {"Zucks"};
  bool videoFill = true;                  // the SDK prepares a rewarded video when asked
  // The states a played video sends, videoStep seconds apart. Its screen closes with "AdClose" or
  // "FailedPlaying", else after the last state (at once for none).
  std::vector<std::string> videoScript = {"StartPlaying", "FinishedPlaying", "AdClose"};
  float videoStep = 1.0f;                 // seconds between two video states

  // ---- what the player sees
  struct Banner {
    BannerSetup setup;
    bool visible = false;
  };
  // Per slot and network, the banners the slots have made.
  std::map<int, std::map<std::string, Banner>> banners;
  // Every show and hide that reached a banner: "show Nend 1", "hide Zucks 2".
  std::vector<std::string> calls;
  // Interstitials asked for, by network, in order.
  std::vector<std::string> interstitials;
  bool intersOpen = false;
  int videoPlays = 0;
  // An advert's own screen covers the app.
  bool screenTaken() const { return screenTaken_; }

  // The networks visible in a slot now, in name order.
  std::vector<std::string> Visible(int slot) const;
  // The strip of each slot that shows a banner now, in slot order: its object and where it lies.
  struct Strip {
    int slot = 0;
    std::string network;
    engine::GameObject* object = nullptr;
    engine::Rect rect;  // world units
  };
  std::vector<Strip> Strips() const;
  // Ends the open interstitial (as the player's close tap would).
  void CloseInterstitial();
  // Sends the bridge a state message as the SDK would.
  void SendVideoState(const std::string& state);

  std::shared_ptr<BannerView> MakeBanner(const BannerSetup& setup) override;
  bool NendIntersLoad(const std::string& apiKey, const std::string& spotId) override;
  void NendIntersShow(const std::string& spotId) override;
  bool ZucksIntersPrepare(const std::string& mediaId) override;
  void ZucksIntersShow(const std::string& mediaId) override;
  bool AdfuriIntersStart(const std::string& appIdAndroid, const std::string& appIdIos) override;
  void AdfuriIntersShow(int index, engine::GameObject* notify) override;
  void VideoInit(const std::string& appId, engine::GameObject* bridge) override;
  bool VideoPrepared(const std::string& appId) const override;
  void VideoPlay(const std::string& appId) override;

  void Update() override;

  // A kept object carrying a fake, made once per world.
  static FakeAdSdk* Install(engine::World& world);

 private:
  friend class FakeBanner;
  struct Pending {
    double due;
    std::function<void()> run;
  };
  struct Message {
    engine::Ref<engine::GameObject> target;
    const char* method;
    engine::Arg arg;
  };
  // Seconds of the platform's time.
  void Later(double seconds, std::function<void()> run);
  void Tell(const engine::Ref<engine::GameObject>& target, const char* method, engine::Arg arg);
  void DeliverHeld();
  // The advert's own screen comes up over the app (which pauses) and goes again (which resumes it).
  void TakeScreen();
  void GiveScreenBack();
  void BannerChanged(Banner& banner, bool visible);
  // On screen, a shown banner is a labelled strip where the slot's banner would be.
  void ShowStrip(const BannerSetup& setup, bool visible);
  void ShowInterstitial(const std::string& network, int index, engine::GameObject* notify);

  std::vector<Pending> pending_;
  std::vector<Message> held_;  // told while the app was paused
  bool screenTaken_ = false;
  std::map<int, engine::Ref<engine::GameObject>> strips_;
  engine::Ref<engine::GameObject> bridge_;
  engine::Ref<engine::GameObject> intersNotify_;
  std::string videoId_;
  int intersIndex_ = 0;
  uint64_t intersSerial_ = 0;
  bool videoPrepared_ = false;
  bool videoLoading_ = false;
};

}  // namespace game
