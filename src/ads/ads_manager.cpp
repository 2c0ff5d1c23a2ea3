/*
 * Owns the advert start-up and routes requests to the banner, interstitial and video parts. Begin
 * registers the single instance, creates the components and then either starts the settings fetch
 * or runs AdAwake at once. Until AdAwake has run, banner requests are only remembered; it prepares
 * the networks and then replays them. AdsViewFlg, kept in the preferences, gates banners,
 * interstitials and the native canvas, but not videos. Japanese devices use the weighted draws,
 * others go straight to Adfuri.
 */
#include "ads/ads_manager.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "ads/ads_banner.hpp"
#include "ads/ads_inters.hpp"
#include "ads/ads_view_seting.hpp"
#include "ads/ads_www.hpp"
#include "ads/movie_reward.hpp"
#include "engine/game_object.hpp"
#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
bool Japanese(engine::World& world) { return world.platform().systemLanguage() == "Japanese"; }

// Names are compared exactly, and one not in the table, such as "Portuguese", counts as English.
enumLanguage LanguageOf(const std::string& name) {
  static const std::pair<const char*, enumLanguage> known[] = {
      {"Chinese", enumLanguage::Chinese}, {"English", enumLanguage::English}, {"French", enumLanguage::French},
      {"German", enumLanguage::German},   {"Italian", enumLanguage::Italian}, {"Japanese", enumLanguage::Japanese},
      {"Korean", enumLanguage::Korean},   {"Spanish", enumLanguage::Spanish}};
  for (auto& [n, l] : known)
    if (name == n) return l;
  return enumLanguage::English;
}
}  // namespace

AdsManager* AdsManager::instance() { return AdsManagerInstance.get(); }

void AdsManager::Begin() {
  // Tested before anything else, so a duplicate creates no slots and leaves the registered
  // instance in place.
  if (auto* other = instance(); other && other != this) {
    world().Destroy(gameObject());
    return;
  }
  // Phones run the game full screen; a desktop window stays as the player made it.
  if (!world().platform().isDesktop()) world().platform().SetFullScreen(true);
  Get_AdsView();
  AdsManagerInstance = this;
  world().DontDestroyOnLoad(gameObject());
  // ctrlShowBanner checks slot numbers against this count, so it has to equal the size of the
  // remembered requests below.
  iBannerNumInspector = static_cast<int>(CArr_AdsBanner.size());
  bAwakeLastShowBanner.assign(CArr_AdsBanner.size(), false);
  setDeviceInfo();
  for (size_t i = 0; i < CArr_AdsBanner.size(); ++i) {
    auto& slot = CArr_AdsBanner[i];
    // A slot without a template is skipped but still uses up a number: if slot 2 is empty, the
    // third entry is still slot 3.
    if (!slot.goAdsBanner) continue;
    auto* copy = world().CreateObject(slot.goAdsBanner.path);
    world().DontDestroyOnLoad(copy);
    auto* banner = copy->AddComponent<AdsManagerBanner>();
    // The component works on its own copy; slot.data keeps the starting values. The copy has to be
    // in place before AdAwake calls AwakeBanner.
    banner->C_AdsDataBanner = slot.data;
    banner->slot = static_cast<int>(i) + 1;
    slot.gcAdsBanner = banner;
  }
  if (C_AdsInters.goAdsInters) {
    auto* copy = world().CreateObject(C_AdsInters.goAdsInters.path);
    world().DontDestroyOnLoad(copy);
    auto* inters = copy->AddComponent<AdsManagerInters>();
    inters->C_AdsDataInters = C_AdsInters.data;
    C_AdsInters.gcAdsInters = inters;
  }
  auto& info = C_AdsWWWInfo;
  if (info.bUseWWW) {
    // Changes the stored URL in place, "base/" to "base/Dev/", so running this twice on one object
    // would append the folder twice.
    info.URL += info.bModeDev ? "Dev/" : "Pub/";
    info.Ver = info.Ver_Android;
    info.Setting = info.Setting_Android;
    auto* www = gameObject()->GetComponent<AdsWWW>();
    if (!www) www = gameObject()->AddComponent<AdsWWW>();
    // AdAwake is not called directly on this path; banner requests stay remembered until it runs.
    www->WWWConnectStart();
  } else {
    AdAwake();
  }
}

void AdsManager::Start() { Video_Init(); }

void AdsManager::AdAwake() {
  ++awakeCount_;
  for (auto& slot : CArr_AdsBanner)
    if (auto* banner = slot.gcAdsBanner.get()) banner->AwakeBanner();
  if (auto* inters = C_AdsInters.gcAdsInters.get()) inters->AwakeInters();
  // Set after the networks are prepared and before the replay; while it is false, ctrlShowBanner
  // would only store the requests again.
  bAdAwake = true;
  world().events().Emit("ad", {{"kind", "awake"}});
  // Slots that were never asked for hold false, so they get an explicit hide.
  for (size_t i = 0; i < bAwakeLastShowBanner.size(); ++i)
    ctrlShowBanner(static_cast<int>(i) + 1, bAwakeLastShowBanner[i]);
}

void AdsManager::ctrlShowBanner(int slot, bool show) {
  // Slots count from 1. Anything out of range is ignored, which also guards the vector indexing
  // below.
  if (slot < 1 || slot > iBannerNumInspector) return;
  // With adverts switched off, a request to show becomes a request to hide.
  bool flag = show && AdsViewFlg != 0;
  if (!bAdAwake) {
    // Only the latest request per slot is kept. The replay tests AdsViewFlg again, so switching
    // adverts off in the meantime still takes effect.
    bAwakeLastShowBanner[static_cast<size_t>(slot - 1)] = flag;
    return;
  }
  // A slot configured without a banner has nothing to show or hide.
  auto* banner = CArr_AdsBanner[static_cast<size_t>(slot - 1)].gcAdsBanner.get();
  if (!banner) return;
  // Hiding is the same everywhere; showing draws a network on Japanese devices and names Adfuri on
  // others.
  if (!flag) banner->setHide();
  else if (Japanese(world())) banner->setDispersion();
  else banner->setShow("Adfuri", true);
}

// With nothing saved yet the flag is 1, so adverts are on.
void AdsManager::Get_AdsView() { AdsViewFlg = world().prefs().GetInt("AdsViewFlg", 1); }

// Stores the flag only; a banner already on screen stays until its next ctrlShowBanner call.
void AdsManager::Set_AdsView(int value) {
  AdsViewFlg = value;
  world().prefs().SetInt("AdsViewFlg", value);
  world().prefs().Save();
}

float AdsManager::Density() const {
  // A zero or broken density from the bridge would divide by zero.
  return std::isfinite(metrics.density) && metrics.density > 0.01f ? metrics.density : 1.0f;
}

// Adding 0.5 before the cut rounds to the nearest unit: 1081 pixels at density 2 give 540.5, which
// becomes 541.
int AdsManager::getDensitySizePub(int pixels) const {
  return static_cast<int>(static_cast<float>(pixels) / Density() + 0.5f);
}

// The scale is the same for any length, so the argument is not used.
float AdsManager::getDIP(int) const { return Density(); }

double AdsManager::getInch() const {
  // A missing or broken dpi falls back to 160 to keep the division finite. At 320 dpi, 1280 by 960
  // pixels are 4 by 3 inches, a diagonal of 5.
  auto dpi = [](float v) { return std::isfinite(v) && v > 0.01f ? static_cast<double>(v) : 160.0; };
  double w = world().platform().screenWidth() / dpi(metrics.xdpi);
  double h = world().platform().screenHeight() / dpi(metrics.ydpi);
  return std::sqrt(w * w + h * h);
}

void AdsManager::setDeviceInfo() {
  auto& d = C_AdsDeviceInfo;
  d.iWDensity = getDensitySizePub(world().platform().screenWidth());
  // The ratio does not drop below 1: a width of 540 gives 1.6875, while 320 or less gives 1.
  d.fRatioCalc = d.iWDensity > 320 ? static_cast<float>(d.iWDensity) / 320.0f : 1.0f;
  d.iHDensity = getDensitySizePub(world().platform().screenHeight());
  d.fWDIP = getDIP(world().platform().screenWidth());
  d.fHDIP = getDIP(world().platform().screenHeight());
  d.language = LanguageOf(world().platform().systemLanguage());
  d.dInch = getInch();
}

void AdsManager::NendAdNative_View(bool show) {
  // A canvas already in the world is preferred to a new one. This runs for a hide as well, so that
  // there is an object to switch off.
  if (!goNendAdNative) {
    goNendAdNative = world().Find("NendAdNative_Canvas");
    if (!goNendAdNative) goNendAdNative = world().Instantiate(kNativeCanvas);
  }
  auto* canvas = goNendAdNative.get();
  bool on = AdsViewFlg != 0 && show;
  if (canvas) canvas->SetActive(on);
  // Cancelled on each call, so repeated shows do not stack timers and a hide ends the refresh
  // cycle.
  CancelInvoke("NendAdNative_Reflesh");
  if (on) Invoke("NendAdNative_Reflesh", std::max(iNendAdNativeRefleshRate, kMinNativeRefresh));
}

// Replaces the canvas and schedules itself again, so the cycle goes on until NendAdNative_View
// cancels it. A rate of 0 means every 5 seconds.
void AdsManager::NendAdNative_Reflesh() {
  if (auto* canvas = goNendAdNative.get()) world().Destroy(canvas);
  goNendAdNative = world().Instantiate(kNativeCanvas);
  CancelInvoke("NendAdNative_Reflesh");
  Invoke("NendAdNative_Reflesh", std::max(iNendAdNativeRefleshRate, kMinNativeRefresh));
}

void AdsManager::ctrlShowInters(bool useFrequency, float interval) {
  if (AdsViewFlg == 0) return;
  auto* inters = C_AdsInters.gcAdsInters.get();
  // The marker has to be resolved here, because setShow takes the interval literally and would
  // wait 9999 seconds.
  if (interval == 9999 && inters) interval = inters->C_AdsDataInters.fInterval;
  // Outside Japanese devices the frequency setting is not used and bAdAwake is not tested.
  if (!Japanese(world())) {
    if (inters) inters->setShow("Adfuri", interval);
    return;
  }
  if (bAdAwake && inters) inters->setDispersion(useFrequency, interval);
}

// Also serves ReloadMovie, so each reload initialises the bridge again and sets MoviReward back to
// true.
void AdsManager::Video_Init() {
  auto* bridge = AdfuriMovie.get();
  if (!bridge) return;
  VideoID = bridge->appId;
  MoviReward = true;
  bridge->initializeMovieReward(VideoID);
  bridge->setMovieRewardSrcObject(gameObject());
}

void AdsManager::ReloadMovie() { Video_Init(); }

bool AdsManager::CheckShowVideo() const {
  auto* bridge = AdfuriMovie.get();
  return bridge && bridge->IsReady();
}

void AdsManager::ShowVideo(bool reward) {
  // Play below uses AdfuriMovie without a null test and relies on this check.
  if (!CheckShowVideo()) return;
  if (auto* view = AdsViewSeting::Instance()) view->ShowIntersView = true;
  // Recorded before Play, so the value is already right when the video starts.
  MoviReward = reward;
  AdfuriMovie->Play();
}

void AdsManager::ctrlShowVideo() { ShowVideo(false); }
void AdsManager::ctrlShowVideo_OnReward() { ShowVideo(true); }

void AdsManager::testCtrlBanner(std::vector<std::string> args) {
  if (args.size() < 2) return;
  int slot = 0;
  auto [end, ec] = std::from_chars(args[1].data(), args[1].data() + args[1].size(), slot);
  // The whole argument has to be a number: "2" passes, "2a" and an empty string do not. The range
  // is left to ctrlShowBanner.
  if (ec != std::errc() || end != args[1].data() + args[1].size()) return;
  ctrlShowBanner(slot, args[0] == "Show");
}

void AdsManager::testMoveScene(std::vector<std::string> args) {
  // An argument of "3" loads the scene "Extension3".
  if (!args.empty()) world().LoadScene("Extension" + args[0]);
}

// The keys have to match the strings used to call the methods, including the spelling of
// "NendAdNative_Reflesh" given to Invoke.
const engine::MethodTable& AdsManager::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    t.Add("AdAwake", &AdsManager::AdAwake);
    t.Add("ReloadMovie", &AdsManager::ReloadMovie);
    t.Add("NendAdNative_Reflesh", &AdsManager::NendAdNative_Reflesh);
    t.Add("testCtrlBanner", &AdsManager::testCtrlBanner);
    t.Add("testMoveScene", &AdsManager::testMoveScene);
    t.Add("testCtrlWV", &AdsManager::testCtrlWV);
    t.Add("testIntersFrequencyOn", &AdsManager::testIntersFrequencyOn);
    t.Add("testIntersFrequencyOff", &AdsManager::testIntersFrequencyOff);
    return t;
  }();
  return table;
}

}  // namespace game
