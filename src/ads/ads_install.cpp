/*
 * Turns the JSON text at config/ads into an AdsSetup and builds the running advert objects from
 * it. InstallAds reads the setup, lets a server URL override the fetch settings and hands the
 * result to BuildAds. BuildAds installs the SDK, creates the video bridge, the view object and the
 * advert object, fills the manager's fields and only then calls Begin. Both entry points return an
 * already registered manager as it is, so the first setup wins.
 */
#include "ads/ads_install.hpp"

#include <nlohmann/json.hpp>

#include "ads/ads_view_seting.hpp"
#include "ads/ads_www.hpp"
#include "ads/fake_ad_sdk.hpp"
#include "ads/movie_reward.hpp"
#include "engine/game_object.hpp"
#include "engine/resources.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "screens/screen_links.hpp"

namespace game {

namespace {

using engine::JsonFloat;
using engine::JsonInt;
using engine::JsonString;
using nlohmann::json;

// A missing key and a value that is not an object both give the shared empty object, so callers
// need one empty() test. The result refers into parent, which has to outlive it.
const json& Section(const json& parent, const char* key) {
  static const json none = json::object();
  auto it = parent.find(key);
  return it != parent.end() && it->is_object() ? *it : none;
}

// Only a JSON boolean counts; 1 or "true" in the data file gives def.
bool Flag(const json& r, const char* key, bool def) {
  auto it = r.find(key);
  return it != r.end() && it->is_boolean() ? it->get<bool>() : def;
}

// What banner and interstitial records name alike: the Zucks and Adfurikun weights and ids. A
// network's template is named only when the data file lists the network.
template <class Data>
void ReadSharedIds(const json& r, Data& d, const char* zucksTemplate, const char* adfuriTemplate) {
  // The weights sit beside the network's section, not in it, so a record can carry a weight
  // without a template. AwakeInters sets such a Zucks weight back to 0.
  d.iRateZucks = JsonInt(r, "rateZucks");
  d.iRateAdfuri = JsonInt(r, "rateAdfuri");
  if (auto& z = Section(r, "zucks"); !z.empty()) {
    // Naming the template marks the network as configured: AwakeInters tests goZucks before it
    // prepares anything.
    d.goZucks = {zucksTemplate};
    d.ZucksMediaID_Android = JsonString(z, "mediaId");
    d.ZucksMediaID_iOS = JsonString(z, "mediaIdIos");
  }
  if (auto& a = Section(r, "adfuri"); !a.empty()) {
    d.goAdfuri = {adfuriTemplate};
    d.AdfuriAppID_Android = JsonString(a, "appId");
    d.AdfuriAppID_iOS = JsonString(a, "appIdIos");
  }
}

AdsPropertyBanner ReadBanner(const json& r) {
  AdsPropertyBanner slot;
  // Begin makes no component for a slot whose template is unset, but the slot keeps its place in
  // the numbering.
  slot.goAdsBanner = {JsonString(r, "template")};
  auto& d = slot.data;
  std::string type = JsonString(r, "type", "Banner");
  // The match is exact, so "rectangle" in lower case falls through to Banner like any unknown
  // type.
  d.E_BannerType = type == "Rectangle" ? enumBannerType::Rectangle
                   : type == "BannerW" ? enumBannerType::BannerW
                                       : enumBannerType::Banner;
  d.E_AdsPosH = JsonString(r, "edge") == "TOP" ? enumAdsPosH::TOP : enumAdsPosH::BOTTOM;
  d.iMarginBottom = JsonInt(r, "marginBottom");
  d.iMarginTop = JsonInt(r, "marginTop");
  d.iPinchNum = JsonInt(r, "pinchNum");
  d.fSwitchTime = JsonFloat(r, "switchTime", 20);
  d.bAdjust = Flag(r, "adjust", false);
  d.iRateNend = JsonInt(r, "rateNend");
  if (auto& n = Section(r, "nend"); !n.empty()) {
    d.goNend = {"Ads/NendBanner"};
    d.NendApiKey_Android = JsonString(n, "apiKey");
    d.NendSpotId_Android = JsonInt(n, "spotId");
    d.NendApiKey_iOS = JsonString(n, "apiKeyIos");
    d.NendSpotId_iOS = JsonInt(n, "spotIdIos");
  }
  ReadSharedIds(r, d, "Ads/ZucksBanner", "Ads/AdfurikunBanner");
  return slot;
}

AdsPropertyInters ReadInters(const json& r) {
  AdsPropertyInters inters;
  // Without this return, the default template name below would make Begin create a controller even
  // when the data file has no interstitial section.
  if (r.empty()) return inters;
  inters.goAdsInters = {JsonString(r, "template", "AdsInters")};
  auto& d = inters.data;
  d.goDummyCollider = {JsonString(r, "blocker")};
  d.iFrequency = JsonInt(r, "frequency", 1);
  d.fInterval = JsonFloat(r, "interval", 1.4f);
  // Nend has a default weight of 1 here, so a record that names no rates can still draw it.
  d.iRateNend = JsonInt(r, "rateNend", 1);
  d.iRateIm = JsonInt(r, "rateIm");
  if (auto& n = Section(r, "nend"); !n.empty()) {
    d.goNend = {"Ads/NendInterstitial"};
    d.NendApiKey_Android = JsonString(n, "apiKey");
    // Interstitial spot ids are kept as text, while ReadBanner stores a banner's as integers.
    d.NendSpotId_Android = JsonString(n, "spotId");
    d.NendApiKey_iOS = JsonString(n, "apiKeyIos");
    d.NendSpotId_iOS = JsonString(n, "spotIdIos");
  }
  ReadSharedIds(r, d, "Ads/ZucksInterstitial", "Ads/AdfurikunUtility");
  return inters;
}

// A full-screen tap catcher over every other panel.
void RegisterBlocker(engine::World& world, const std::string& path) {
  // An empty path means no blocker is wanted. A template already registered under the name is
  // kept.
  if (path.empty() || world.HasTemplate(path)) return;
  world.RegisterTemplate(path, [](engine::GameObject& root) {
    root.AddComponent<engine::Panel>()->depth = 10000;
    auto* widget = root.AddComponent<engine::Widget>();
    widget->width = 4096;
    widget->height = 4096;
    root.AddComponent<engine::BoxCollider>();
  });
}

json LoadConfig(engine::World& world) {
  auto text = world.resources().LoadText("config/ads");
  if (!text) {
    world.log().Warning("ads: no config/ads.json; adverts run without networks");
    return json::object();
  }
  // The last argument turns parse exceptions off: broken text yields a discarded value, which is
  // not an object and so ends in the warning below.
  json config = json::parse(*text, nullptr, false);
  if (!config.is_object()) {
    world.log().Warning("ads: config/ads.json is not a JSON object; adverts run without networks");
    return json::object();
  }
  return config;
}

}  // namespace

AdsSetup ReadAdsSetup(engine::World& world) {
  json config = LoadConfig(world);
  AdsSetup setup;
  // This reference points into config or at the static empty object, so config has to stay alive
  // until the last read.
  const json& server = Section(config, "server");
  setup.www.bUseWWW = Flag(server, "useWWW", false);
  setup.www.bModeDev = Flag(server, "modeDev", false);
  setup.www.fTimeOut = JsonFloat(server, "timeOut", 30);
  // The address is taken as written; only InstallAds's own argument gets a missing slash added.
  setup.www.URL = JsonString(server, "url");
  setup.debugLog = Flag(server, "debugLog", false);
  const json& display = Section(config, "display");
  setup.metrics.density = JsonFloat(display, "density", 2.0f);
  setup.metrics.xdpi = JsonFloat(display, "xdpi", 320);
  setup.metrics.ydpi = JsonFloat(display, "ydpi", 320);
  // Entries that are not objects are dropped and later ones move up: in [a, 5, b], b becomes slot
  // 2.
  if (auto it = config.find("banners"); it != config.end() && it->is_array())
    for (const auto& slot : *it)
      if (slot.is_object()) setup.banners.push_back(ReadBanner(slot));
  setup.inters = ReadInters(Section(config, "inters"));
  setup.videoAppId = JsonString(Section(config, "video"), "appId");
  return setup;
}

AdsManager* BuildAds(engine::World& world, const AdsSetup& setup) {
  if (auto* existing = AdsManager::instance()) return existing;
  // Must come before Begin, since the interstitial Prepara methods look the SDK up and drop a
  // network when none is found.
  FakeAdSdk::Install(world);

  auto* bridgeObject = world.CreateObject("AdfurikunMovieRewardUtility");
  auto* bridge = bridgeObject->AddComponent<AdfurikunMovieRewardUtility>();
  bridge->appId = setup.videoAppId;

  auto* viewObject = world.CreateObject("AdsViewSeting");
  world.DontDestroyOnLoad(viewObject);
  viewObject->AddComponent<AdsViewSeting>();

  auto* object = world.CreateObject("AdsManager");
  auto* manager = object->AddComponent<AdsManager>();
  // Added here so that Begin finds this component, with its debug flag, instead of adding one of
  // its own.
  object->AddComponent<AdsWWW>()->bDebugLog = setup.debugLog;
  object->AddComponent<VideoReward>();
  manager->AdfuriMovie = bridge;
  manager->C_AdsWWWInfo = setup.www;
  manager->metrics = setup.metrics;
  // Begin sizes its tables from this list and copies each slot's data, so the fields have to be
  // complete before it runs.
  manager->CArr_AdsBanner = setup.banners;
  manager->C_AdsInters = setup.inters;
  // ShowBlocker creates its object from this path, so the template has to be registered by then.
  RegisterBlocker(world, setup.inters.data.goDummyCollider.path);
  if (!world.HasTemplate(AdsManager::kNativeCanvas))
    world.RegisterTemplate(AdsManager::kNativeCanvas, [](engine::GameObject& root) {
      // Lies below the touch blocker's depth of 10000, so a raised blocker covers the native
      // advert too.
      root.AddComponent<engine::Panel>()->depth = 900;
      engine::AddSpriteChild(root, "Icon", "Ads", "native_icon", 0, 100, 100);
    });

  // The manager is looked up on each call instead of being captured, so a request made while none
  // is registered does nothing.
  ScreenServices::ctrlShowBanner = [](int slot, bool show) {
    if (auto* ads = AdsManager::instance()) ads->ctrlShowBanner(slot, show);
  };
  manager->Begin();
  return manager;
}

AdsManager* InstallAds(engine::World& world, const std::string& serverUrl) {
  if (auto* existing = AdsManager::instance()) return existing;
  AdsSetup setup = ReadAdsSetup(world);
  if (!serverUrl.empty()) {
    // Begin appends "Dev/" or "Pub/" directly, so the base has to end in a slash.
    setup.www.URL = serverUrl.back() == '/' ? serverUrl : serverUrl + "/";
    setup.www.bUseWWW = true;
  }
  return BuildAds(world, setup);
}

}  // namespace game
