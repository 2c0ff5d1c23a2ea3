/*
 * Fetches a version number, compares it with the one kept in the prefs, and then takes the advert
 * settings from the local cache or from the server. The parsers turn text into optional values,
 * ApplyAdsSettings bounds them and writes them into the manager's objects, and the routine joins
 * the two across its timed waits. Finish comes last, since it wakes the manager and the settings
 * have to be in place by then. The stored version is raised only after the matching file has been
 * cached.
 */
#include "ads/ads_www.hpp"

#include <algorithm>
#include <charconv>
#include <limits>
#include <nlohmann/json.hpp>

#include "ads/ads_banner.hpp"
#include "ads/ads_inters.hpp"
#include "ads/ads_manager.hpp"
#include "engine/prefs.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

// The files are a number and a short array: a larger answer fails the request.
const engine::WebLimits kLimits{AdsWWW::kMaxBodyBytes};

// A missing key and a value of the wrong type both come out as none, so callers have one case to
// handle. 2.0 counts as a float and gives none; 3000000000 is refused instead of wrapping.
std::optional<int> IntKey(const nlohmann::json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_number_integer()) return std::nullopt;
  auto v = it->get<long long>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<float> FloatKey(const nlohmann::json& r, const char* key) {
  auto it = r.find(key);
  if (it == r.end() || !it->is_number()) return std::nullopt;
  double v = it->get<double>();
  // Written as a negated range so that a NaN is refused as well.
  if (!(v >= -1e9 && v <= 1e9)) return std::nullopt;
  return static_cast<float>(v);
}

// A missing adType becomes an empty string, which matches no branch in ApplyAdsSettings, so that
// record is skipped.
std::string TextKey(const nlohmann::json& r, const char* key) {
  auto it = r.find(key);
  return it != r.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// "conf/a.json" gives "a.json"; text without a slash comes back whole.
std::string LastSegment(const std::string& url) {
  auto slash = url.find_last_of('/');
  return slash == std::string::npos ? url : url.substr(slash + 1);
}

}  // namespace

std::optional<int> ParseAdsVersion(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (text.empty()) return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end has to be checked too: "12"
  // passes, "12a" and "1.5" do not. A minus sign is accepted, a plus sign is not.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<std::vector<AdsSetting>> ParseAdsSettings(std::string_view text) {
  // An array of flat records nests two deep; anything far deeper or larger is refused unparsed.
  std::vector<nlohmann::json> records;
  if (!engine::ParseJsonRecords(text, records, nullptr, {AdsWWW::kMaxBodyBytes, 16})) return std::nullopt;
  std::vector<AdsSetting> out;
  for (const auto& r : records) {
    // A bad field leaves that field empty and does not refuse the record or the file.
    AdsSetting s;
    s.adType = TextKey(r, "adType");
    s.number = IntKey(r, "number");
    s.switchTime = FloatKey(r, "switchTime");
    s.rateNend = IntKey(r, "rateNend");
    s.rateZucks = IntKey(r, "rateZucks");
    s.rateAdfuri = IntKey(r, "rateAdfuri");
    s.rateIm = IntKey(r, "rateIm");
    s.rateAP = IntKey(r, "rateAP");
    s.frequency = IntKey(r, "frequency");
    s.interval = FloatKey(r, "interval");
    s.wallAdn = TextKey(r, "wallAdn");
    s.webViewUrl = TextKey(r, "webViewUrl");
    out.push_back(std::move(s));
  }
  return out;
}

// Records are applied in order, so a later one for the same slot or kind overwrites an earlier
// one. A missing rate is written as 0, whereas a missing switchTime leaves the present value
// alone.
void ApplyAdsSettings(AdsManager& manager, const std::vector<AdsSetting>& records) {
  auto& log = manager.world().log();
  auto rate = [](const std::optional<int>& v) { return std::max(v.value_or(0), 0); };
  for (const auto& r : records) {
    if (r.adType == "banner") {
      int n = r.number.value_or(0);
      // Slots count from 1 and the array from 0, so number 2 lands in element 1. A missing number
      // turns into 0 and is skipped. iBannerNumInspector must not exceed the array's length.
      if (n < 1 || n > manager.iBannerNumInspector) continue;
      log.Info("C_adsData.iRateNend:: " + std::to_string(r.rateNend.value_or(0)));
      log.Info("C_adsData.iRateZucks:: " + std::to_string(r.rateZucks.value_or(0)));
      log.Info("C_adsData.rateAdfuri:: " + std::to_string(r.rateAdfuri.value_or(0)));
      auto* banner = manager.CArr_AdsBanner[static_cast<size_t>(n - 1)].gcAdsBanner.get();
      if (!banner) continue;
      auto& d = banner->C_AdsDataBanner;
      // A slot that redraws every frame would flicker: a bad time keeps the data file's.
      if (r.switchTime && *r.switchTime > 0) d.fSwitchTime = *r.switchTime;
      d.iRateNend = rate(r.rateNend);
      d.iRateZucks = rate(r.rateZucks);
      d.iRateAdfuri = rate(r.rateAdfuri);
    } else if (r.adType == "inters") {
      auto* inters = manager.C_AdsInters.gcAdsInters.get();
      if (!inters) continue;
      auto& d = inters->C_AdsDataInters;
      // A missing, zero or negative frequency becomes 1, and the interval is held at 0 or above.
      d.iFrequency = std::max(r.frequency.value_or(0), 1);
      d.fInterval = std::max(r.interval.value_or(0), 0.0f);
      d.iRateNend = rate(r.rateNend);
      d.iRateZucks = rate(r.rateZucks);
      d.iRateIm = rate(r.rateIm);
      d.iRateAdfuri = rate(r.rateAdfuri);
    } else if (r.adType == "webView") {
      // A record without a webViewUrl clears the one the manager had.
      manager.webViewUrl = r.webViewUrl;
    }
  }
}

void AdsWWW::Debug(const std::string& line) {
  if (bDebugLog) world().log().Info(line);
}

void AdsWWW::WWWConnectStart() {
  if (bDebugLog) {
    Debug("WWWConnectStart");
    // With the stored versions gone, the routine reads 0, so any positive server version leads to
    // a download. This has to happen before the routine starts.
    for (const char* key : {"AdsVer_AndroidDev", "AdsVer_iOSDev", "AdsVer_AndroidPub", "AdsVer_iOSPub"})
      world().prefs().DeleteKey(key);
  }
  StartRoutine("scWWWConnectStart");
}

engine::detail::WaitAwaiter AdsWWW::ResponceCheckForTimeOutWWW(std::shared_ptr<engine::WebRequest> request,
                                                               double seconds) {
  engine::World* w = &world();
  double start = w->realtime();
  // The lambda shares ownership of the request, which keeps it alive for the whole wait. The small
  // addend lets a time that rounds just below the limit count as reached.
  return engine::WaitUntil([request = std::move(request), w, start, seconds] {
    return request->done() || w->realtime() - start + 1e-9 >= seconds;
  });
}

// A request that timed out is not done, so callers treat a timeout and an error alike.
bool AdsWWW::Succeeded(const engine::WebRequest& request) {
  return request.done() && request.error().empty();
}

void AdsWWW::Finish(AdsManager& manager, const char* source) {
  world().events().Emit("ad", {{"kind", "settings"}, {"source", source}});
  manager.AdAwake();
}

engine::Routine AdsWWW::scWWWConnectStart() {
  auto* manager = gameObject()->GetComponent<AdsManager>();
  if (!manager) {
    world().log().Error("AdsWWW: no advert manager on this object");
    co_return;
  }
  // Copied by value, so the URL and names cannot change under the routine while it waits.
  const AdsWWWInfo info = manager->C_AdsWWWInfo;
  // Development and public modes keep separate version numbers.
  const char* key = info.bModeDev ? "AdsVer_AndroidDev" : "AdsVer_AndroidPub";
  auto& web = world().web();
  double timeOut = info.fTimeOut;

  Debug("Ver ConnectURL => " + info.URL + info.Ver);
  auto verRequest = web.Get(info.URL + info.Ver, kLimits);
  int stored = world().prefs().GetInt(key, 0);
  Debug("iFileVer => " + std::to_string(stored));
  co_await ResponceCheckForTimeOutWWW(verRequest, timeOut);
  std::optional<int> serverVer;
  if (Succeeded(*verRequest)) {
    serverVer = ParseAdsVersion(verRequest->text());
    if (!serverVer) world().log().Warning("AdsWWW: the version text is not a whole number");
  }
  verRequest.reset();

  bool useCache;
  if (!serverVer) {
    Debug("Ver Connect Failded");
    // Zero means no version was ever stored, so there is no cache to try; the manager wakes with
    // the values it already has.
    if (stored == 0) {
      Finish(*manager, "editor");
      co_return;
    }
    useCache = true;
  } else {
    Debug("Ver Connect Success");
    // With 5 stored, a server version of 4 or 5 uses the cache and 6 downloads.
    useCache = *serverVer <= stored;
    if (useCache) Debug("Local Success Start");
  }

  if (useCache) {
    std::optional<std::string> text;
    if (web.cacheInMemory()) {
      // A run without save data keeps the cache in memory, where no request can read it.
      Debug("Local FilePath => (in memory) " + info.Setting);
      text = web.ReadCacheFile(info.Setting);
    } else if (std::string folder = web.cacheFolder(); !folder.empty()) {
      std::string path = folder + "/" + info.Setting;
      Debug("Local FilePath => file://" + path);
      auto local = web.Get("file://" + path, kLimits);
      co_await ResponceCheckForTimeOutWWW(local, timeOut);
      if (Succeeded(*local)) text = local->text();
    }
    std::optional<std::vector<AdsSetting>> records;
    if (text) records = ParseAdsSettings(*text);
    if (records) {
      Debug("Local Connect Success");
      Debug(*text);
      ApplyAdsSettings(*manager, *records);
      Finish(*manager, "cache");
      co_return;
    }
    // A cache that does not parse is as good as none: the server's copy replaces it.
    Debug("Local Connect Failed");
  }

  // Reached with a newer server version or after an unusable cache, and in the second case the
  // version fetch itself may have failed.
  std::string url = info.URL + info.Setting;
  Debug("Json ConnectURL => " + url);
  auto download = web.Get(url, kLimits);
  co_await ResponceCheckForTimeOutWWW(download, timeOut);
  std::optional<std::vector<AdsSetting>> records;
  if (Succeeded(*download)) {
    records = ParseAdsSettings(download->text());
    if (!records) world().log().Warning("AdsWWW: the settings file is not an array of records");
  }
  if (!records) {
    Debug("Json Connect Failed");
    Finish(*manager, "editor");
    co_return;
  }
  Debug("Json Connect Success");
  // Only a file that parses is cached, and its version stored once it is written.
  std::string error;
  const auto& bytes = download->bytes();
  if (!web.WriteCacheFile(LastSegment(url), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                          &error)) {
    // The downloaded settings still apply to this run. The stored version stays old, so a later
    // launch sees the server's as newer and downloads again.
    world().log().Warning("AdsWWW: the settings could not be cached: " + error);
  } else if (serverVer) {
    // Skipped when the version is unknown: the file is cached, but the old number stays.
    world().prefs().SetInt(key, *serverVer);
    world().prefs().Save();
  }
  Debug(download->text());
  ApplyAdsSettings(*manager, *records);
  Finish(*manager, "server");
}

const engine::MethodTable& AdsWWW::Methods() const {
  static const engine::MethodTable table = [] {
    engine::MethodTable t;
    // WWWConnectStart starts the routine by this exact string.
    t.Add("scWWWConnectStart", &AdsWWW::scWWWConnectStart);
    return t;
  }();
  return table;
}

}  // namespace game
