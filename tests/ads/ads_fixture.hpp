#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_obj_pos.hpp"
#include "ads/ads_banner.hpp"
#include "ads/ads_inters.hpp"
#include "ads/ads_install.hpp"
#include "ads/ads_manager.hpp"
#include "ads/ads_view_seting.hpp"
#include "ads/fake_ad_sdk.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/random.hpp"
#include "foundation/support.hpp"

namespace ads_test {

// A banner slot with every network's ids present and these weights.
inline game::AdsPropertyBanner Slot(int nend, int zucks, int adfuri, const char* name = "AdsBanner") {
  game::AdsPropertyBanner slot;
  slot.goAdsBanner = {name};
  auto& d = slot.data;
  d.iRateNend = nend, d.iRateZucks = zucks, d.iRateAdfuri = adfuri;
  d.goNend = {"Ads/NendBanner"};
  d.NendApiKey_Android = "nendkey";
  d.NendSpotId_Android = 7;
  d.goZucks = {"Ads/ZucksBanner"};
  d.ZucksMediaID_Android = "zucks";
  d.goAdfuri = {"Ads/AdfurikunBanner"};
  d.AdfuriAppID_Android = "adfuri";
  return slot;
}

// The interstitial controller with every network's ids present (i-mobile's too) and these weights.
inline game::AdsPropertyInters Inters(int nend, int im, int zucks, int adfuri) {
  game::AdsPropertyInters inters;
  inters.goAdsInters = {"AdsInters"};
  auto& d = inters.data;
  d.goDummyCollider = {"Ads/DummyCollider"};
  d.iRateNend = nend, d.iRateIm = im, d.iRateZucks = zucks, d.iRateAdfuri = adfuri;
  d.goNend = {"Ads/NendInterstitial"};
  d.NendApiKey_Android = "nendkey";
  d.NendSpotId_Android = "8";
  d.ImPublisherId = "p", d.ImMediaId_Android = "m", d.ImSpotId_Android = "s";
  d.goZucks = {"Ads/ZucksInterstitial"};
  d.ZucksMediaID_Android = "zucks";
  d.goAdfuri = {"Ads/AdfurikunUtility"};
  d.AdfuriAppID_Android = "adfuri";
  return inters;
}

inline constexpr const char* kVideoId = "0123456789abcdef01234567";

// A headless world with scratch folders; fill `setup`, then Build().
class AdsTest : public game::testkit::WorldTest {
 protected:
  game::AdsSetup setup;
  game::AdsManager* manager = nullptr;
  game::FakeAdSdk* sdk = nullptr;

  AdsTest() { setup.videoAppId = kVideoId; }

  // The fake goes in first so that a test can script it before the start-up.
  game::FakeAdSdk* Sdk() { return sdk = game::FakeAdSdk::Install(w()); }
  game::AdsManager* Build() {
    Sdk();
    manager = game::BuildAds(w(), setup);
    w().Step();
    return manager;
  }
  engine::ScriptedRandom& Scripted() {
    auto r = std::make_unique<engine::ScriptedRandom>();
    auto* raw = r.get();
    w().SetRandom(std::move(r));
    return *raw;
  }
  game::AdsManagerBanner* banner(int slot) {
    return manager->CArr_AdsBanner[static_cast<size_t>(slot - 1)].gcAdsBanner.get();
  }
  game::AdsManagerInters* inters() { return manager->C_AdsInters.gcAdsInters.get(); }
  // As the player waits: on the platform's clock, which runs on while an advert pauses the app.
  void RunFor(double seconds) {
    double end = w().realtime() + seconds;
    while (w().realtime() + 1e-9 < end) w().Step();
  }
  // The "ad" events of one kind, as "network state" or "network shown" texts.
  std::vector<std::string> Ads(const std::string& kind) {
    std::vector<std::string> out;
    for (auto& e : w().events().Of("ad")) {
      if (e.value("kind", "") != kind) continue;
      if (kind == "banner")
        out.push_back(std::to_string(e["slot"].get<int>()) + " " + e.value("network", "") +
                      (e["shown"].get<bool>() ? " shown" : " hidden"));
      else
        out.push_back(e.value("network", "") + (e.contains("network") ? " " : "") + e.value("state", "") +
                      e.value("source", ""));
    }
    return out;
  }
};

}  // namespace ads_test
