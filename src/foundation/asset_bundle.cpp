/*
 * Loads JSON resource bundles from a content server through a versioned disk cache, hands out
 * their assets and drives the download gauge. The downloader reads Version.txt first, empties the
 * cache when the server is newer, then loads the listed bundles one after another, polling a
 * BundleRequest every frame. A bundle's slot in assetBundleCache matches its place in
 * assetBundleInfoList, so a lookup by name first becomes a lookup by index. AssetLoading only
 * reads the downloader's public progress fields in its own Update and never steers the download.
 */
#include "foundation/asset_bundle.hpp"

#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/world.hpp"

namespace game {

namespace fs = std::filesystem;
using engine::GameObject;

namespace {

// Accepts surrounding blanks but nothing else around the digits: " 12" with a line end gives 12,
// while "12a", "+5", an empty text and a number too large for int give none.
std::optional<int> WholeNumber(std::string_view text) {
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// One file name per URL and no two alike: every byte outside [A-Za-z0-9.-] becomes %XX, so the
// "@" before the version and "/" never come from the URL itself.
std::string CacheFileName(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : url) {
    // The unsigned cast matters twice: isalnum is undefined for negative values, and b >> 4 must
    // stay within 0 to 15 to index kHex. A "/" is 0x2F and becomes %2F.
    auto b = static_cast<unsigned char>(c);
    if (std::isalnum(b) || c == '.' || c == '-') {
      out += c;
    } else {
      out += '%';
      out += kHex[b >> 4];
      out += kHex[b & 15];
    }
  }
  return out;
}

// The pointer leads into asset.data, so it is valid only while the asset lives. Data of another
// shape, or without that component, gives null rather than an exception.
const nlohmann::json* ComponentOf(const BundleAsset& asset, const char* type) {
  if (!asset.data.is_object()) return nullptr;
  auto comps = asset.data.find("components");
  if (comps == asset.data.end() || !comps->is_object()) return nullptr;
  auto c = comps->find(type);
  return c == comps->end() ? nullptr : &*c;
}

// None means there is no asset or no UIAtlas component. A component without a sprite array still
// gives an atlas, with an empty sprite list, and entries that are not strings are skipped.
std::optional<UIAtlasAsset> AtlasOf(const std::shared_ptr<const BundleAsset>& asset) {
  if (!asset) return std::nullopt;
  const auto* c = ComponentOf(*asset, "UIAtlas");
  if (!c) return std::nullopt;
  UIAtlasAsset atlas{asset->name, {}};
  if (c->is_object())
    if (auto s = c->find("sprites"); s != c->end() && s->is_array())
      for (const auto& name : *s)
        if (name.is_string()) atlas.sprites.push_back(name.get<std::string>());
  return atlas;
}

// Follows the same rule as AtlasOf: a UIFont component without a font text still gives a font,
// with fontName empty.
std::optional<UIFontAsset> FontOf(const std::shared_ptr<const BundleAsset>& asset) {
  if (!asset) return std::nullopt;
  const auto* c = ComponentOf(*asset, "UIFont");
  if (!c) return std::nullopt;
  UIFontAsset font{asset->name, {}};
  if (c->is_object())
    if (auto f = c->find("font"); f != c->end() && f->is_string()) font.fontName = f->get<std::string>();
  return font;
}

}  // namespace

// ---- AssetBundle

std::shared_ptr<AssetBundle> AssetBundle::Parse(std::string_view text, std::string* error) {
  // The error pointer is optional, so every failure path tests it before writing.
  auto fail = [&](const char* why) -> std::shared_ptr<AssetBundle> {
    if (error) *error = why;
    return nullptr;
  };
  nlohmann::json json;
  std::string why;
  if (!engine::ParseJson(text, json, &why, kJsonLimits)) {
    if (error) *error = "bundle is " + why;
    return nullptr;
  }
  if (!json.is_object()) return fail("bundle is not a JSON object");
  auto list = json.find("assets");
  if (list == json.end() || !list->is_array()) return fail("bundle has no asset list");
  auto bundle = std::make_shared<AssetBundle>();
  // One bad asset rejects the whole bundle, so a caller never gets a partly filled one. Only the
  // name is required: a missing or non-text type stays empty, and missing data stays a JSON null.
  for (const auto& e : *list) {
    if (!e.is_object()) return fail("bundle asset is not an object");
    auto name = e.find("name");
    if (name == e.end() || !name->is_string()) return fail("bundle asset without a name");
    auto asset = std::make_shared<BundleAsset>();
    asset->name = name->get<std::string>();
    if (auto type = e.find("type"); type != e.end() && type->is_string()) asset->type = type->get<std::string>();
    if (auto data = e.find("data"); data != e.end()) asset->data = *data;
    bundle->assets_.push_back(std::move(asset));
  }
  return bundle;
}

std::vector<std::string> AssetBundle::GetAllAssetNames() const {
  std::vector<std::string> names;
  if (!loaded_) return names;
  for (const auto& a : assets_) names.push_back(a->name);
  return names;
}

// The first match in file order wins when names repeat. After Unload nothing is found, even for a
// name the bundle once held.
std::shared_ptr<const BundleAsset> AssetBundle::LoadAsset(std::string_view name, std::string_view type) const {
  if (!loaded_) return nullptr;
  for (const auto& a : assets_)
    if (a->name == name && (type.empty() || a->type == type)) return a;
  return nullptr;
}

std::vector<std::shared_ptr<const BundleAsset>> AssetBundle::LoadAllAssets(std::string_view type) const {
  std::vector<std::shared_ptr<const BundleAsset>> out;
  if (!loaded_) return out;
  for (const auto& a : assets_)
    if (type.empty() || a->type == type) out.push_back(a);
  return out;
}

void AssetBundle::Unload() {
  // There is no way back from here: this object cannot be opened again, and the lookups above test
  // the flag and return empty results.
  loaded_ = false;
  assets_.clear();
}

// ---- the cache

bool BundleRequest::done() {
  // Later polls stop here, so the parse and the cache write below happen once, in the first poll
  // that sees the download finished.
  if (done_) return true;
  if (!web_ || !web_->done()) return false;
  // Set before the outcome is known, because a failure also ends the request. Callers must
  // therefore look at error() after done(), not take done() as success.
  done_ = true;
  if (!web_->error().empty()) {
    error_ = web_->error();
    return true;
  }
  std::string body = web_->text();
  std::string why;
  bundle_ = AssetBundle::Parse(body, &why);
  if (!bundle_) {
    error_ = web_->url() + ": " + why;
    return true;
  }
  // Written only after the body has parsed, so a broken answer does not enter the cache. A failed
  // write is just a warning: the bundle is already in memory and the next load downloads it again.
  if (!cacheFile_.empty() && !engine::WriteFile(cacheFile_, body, &why))
    if (auto* w = engine::World::Current()) w->log().Warning("bundle cache: " + why);
  web_.reset();
  return true;
}

float BundleRequest::progress() const {
  // A finished request reports 1 even when it failed; error() tells the two apart.
  if (done_) return 1;
  return web_ ? web_->progress() : 0;
}

// An empty result means that there is no cache folder. LoadFromCacheOrDownload then goes straight
// to the network and ClearCache returns false.
std::string AssetBundleCache::Folder(engine::World& world) {
  std::string base = world.web().cacheFolder();
  return base.empty() ? std::string() : (fs::path(base) / "bundles").string();
}

std::shared_ptr<BundleRequest> AssetBundleCache::LoadFromCacheOrDownload(engine::World& world, const std::string& url,
                                                                         int version) {
  auto request = std::make_shared<BundleRequest>();
  std::string folder = Folder(world);
  if (!folder.empty()) {
    request->cacheFile_ = (fs::path(folder) / (CacheFileName(url) + "@" + std::to_string(version) + ".bundle")).string();
    if (auto text = engine::ReadFile(request->cacheFile_)) {
      if (auto bundle = AssetBundle::Parse(*text)) {
        request->bundle_ = std::move(bundle);
        // A cache hit comes back already done, without a web request, so the caller's polling loop
        // does not run even once.
        request->done_ = true;
        return request;
      }
      world.log().Warning("bundle cache: unreadable entry for " + url);
    }
  }
  request->web_ = world.web().Get(url);
  return request;
}

bool AssetBundleCache::ClearCache(engine::World& world) {
  std::string folder = Folder(world);
  if (folder.empty()) return false;
  // The error_code form keeps remove_all from throwing on a file system error. A folder that does
  // not exist is no error, so clearing an empty cache returns true.
  std::error_code ec;
  fs::remove_all(folder, ec);
  return !ec;
}

// ---- AssetBundleDownlader

engine::Routine AssetBundleDownlader::ResponceCheckForTimeOutWWW(std::shared_ptr<engine::WebRequest> request,
                                                                 float seconds) {
  // The request is held by value in the coroutine frame, which keeps it alive while the routine is
  // suspended.
  co_await engine::WaitForRequest(std::move(request), seconds);
}

engine::Routine AssetBundleDownlader::QuitLater() {
  co_await engine::WaitSeconds(3);
  world().platform().Quit();
}

void AssetBundleDownlader::Fail(const std::string& logged, std::string confirmLog) {
  // getAssetBundle() reads this flag after each bundle to know whether to stop, since a finished
  // routine hands back no result of its own.
  failed_ = true;
  auto& w = world();
  w.log().Error(logged);
  // The button's callback captures the world and a copy of the text instead of this, because it
  // may run after this component is gone.
  engine::World* wp = &w;
  w.platform().ShowDialog(errMsg, "OK", [wp, confirmLog] { wp->log().Info(confirmLog); });
  // Runs beside the dialog: the quit comes after three seconds whether or not OK was pressed.
  StartRoutine(QuitLater(), "QuitLater");
}

engine::Routine AssetBundleDownlader::getAssetBundle() {
  auto& w = world();
  double started = w.realtime();
  failed_ = false;
  // Gives each listed bundle a null slot in advance. Until its load finishes, BundleAt returns
  // null for that slot and the lookups give nothing.
  assetBundleCache.assign(assetBundleInfoList.size(), nullptr);

  wwwVer = w.web().Get(assetBundleUrl + "/Version.txt");
  co_await engine::WaitRoutine(StartRoutine(ResponceCheckForTimeOutWWW(wwwVer, 5), "ResponceCheckForTimeOutWWW"));
  std::optional<int> serverVersion;
  std::string why;
  // The order of the tests matters. The wait also ends on a timeout, so done() comes first, then
  // the error, and only then is the text parsed. The last test assigns serverVersion as it checks
  // it, so "7" leaves 7 there and anything unusable leaves it empty.
  if (!wwwVer->done()) {
    why = "Version.txt: no answer within 5 seconds";
  } else if (!wwwVer->error().empty()) {
    why = wwwVer->error();
  } else if (!(serverVersion = WholeNumber(wwwVer->text()))) {
    why = "Version.txt is not a whole number: " + engine::BodyExcerpt(wwwVer->text());
  }
  if (!serverVersion) {
    version = 0;
    Fail(why, why);
    co_return;
  }
  version = *serverVersion;
  // A device that has stored nothing counts as version 0. With 3 stored and 4 on the server the
  // cache is emptied; with 4 on both sides the cached files are used again.
  if (w.prefs().GetInt("version", 0) < version) {
    AssetBundleCache::ClearCache(w);
    bDLFlg = true;
  }
  for (const auto& info : assetBundleInfoList) {
    auto load = StartRoutine(getAssetBundle(info.assetBundleName, version), "getAssetBundle");
    // Waiting here keeps the loads one at a time, which fLoadProgress and dlNum need: they
    // describe a single current bundle.
    co_await engine::WaitRoutine(load);
    // Never record a version whose bundles did not all arrive: the next launch must try again.
    if (failed_) co_return;
  }
  w.prefs().SetInt("version", version);
  bDLSuccessFlg = true;
  if (isDebug) w.log().Info(" loaded successfully in " + std::to_string(w.realtime() - started) + " seconds");
}

engine::Routine AssetBundleDownlader::getAssetBundle(std::string bundleName, int bundleVersion) {
  auto& w = world();
  std::string url = assetBundleUrl + "/Android/" + bundleName;
  if (isDebug) {
    w.log().Info("url :: " + url);
    w.log().Info("getAssetBundleName :: " + bundleName);
  }
  auto request = AssetBundleCache::LoadFromCacheOrDownload(w, url, bundleVersion);
  // done() does more than ask: the call that returns true has also parsed the body and stored it.
  // A bundle from the cache skips the loop and leaves fLoadProgress as it was.
  while (!request->done()) {
    fLoadProgress = request->progress();
    bNowDL = true;
    co_await engine::NextFrame();
  }
  if (!request->error().empty()) {
    bNowDL = false;
    Fail(request->error(), "submited!");
    co_return;
  }
  bNowDL = false;
  // dlNum counts loaded bundles and is also the slot of the next one. Counting from 0, the third
  // bundle of the list lands in slot 2, which is where the index lookups expect it.
  if (dlNum >= 0 && static_cast<size_t>(dlNum) < assetBundleCache.size()) {
    assetBundleCache[static_cast<size_t>(dlNum)] = request->bundle();
  } else {
    assetBundleCache.push_back(request->bundle());
  }
  ++dlNum;
  bDLFlg = false;
}

int AssetBundleDownlader::IndexOf(std::string_view bundleName) const {
  for (size_t i = 0; i < assetBundleInfoList.size(); ++i)
    if (assetBundleInfoList[i].assetBundleName == bundleName) return static_cast<int>(i);
  world().log().Error("asset bundle not in the list: " + std::string(bundleName));
  return -1;
}

// Covers -1 from IndexOf, an index past the end and a slot not loaded yet, all as null. The
// pointer is borrowed: assetBundleCache owns the bundle, and a new getAssetBundle() run drops it.
AssetBundle* AssetBundleDownlader::BundleAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= assetBundleCache.size()) return nullptr;
  return assetBundleCache[static_cast<size_t>(index)].get();
}

// An unknown name becomes -1 here, is logged by IndexOf and ends as none through BundleAt. The
// three name forms below work the same way.
std::optional<UIAtlasAsset> AssetBundleDownlader::getABUIAtlas(std::string_view bundleName, std::string_view assetName) const {
  return getABUIAtlas(IndexOf(bundleName), assetName);
}
std::optional<UIFontAsset> AssetBundleDownlader::getABUIFont(std::string_view bundleName, std::string_view assetName) const {
  return getABUIFont(IndexOf(bundleName), assetName);
}
std::shared_ptr<const BundleAsset> AssetBundleDownlader::getABAsset(std::string_view bundleName, std::string_view assetName,
                                                                    std::string_view type) const {
  return getABAsset(IndexOf(bundleName), assetName, type);
}
std::vector<std::shared_ptr<const BundleAsset>> AssetBundleDownlader::getABAssetArr(std::string_view bundleName,
                                                                                    std::string_view type) const {
  return getABAssetArr(IndexOf(bundleName), type);
}

std::optional<UIAtlasAsset> AssetBundleDownlader::getABUIAtlas(int index, std::string_view assetName) const {
  auto* b = BundleAt(index);
  return b ? AtlasOf(b->LoadAsset(assetName)) : std::nullopt;
}
std::optional<UIFontAsset> AssetBundleDownlader::getABUIFont(int index, std::string_view assetName) const {
  auto* b = BundleAt(index);
  return b ? FontOf(b->LoadAsset(assetName)) : std::nullopt;
}
std::shared_ptr<const BundleAsset> AssetBundleDownlader::getABAsset(int index, std::string_view assetName,
                                                                    std::string_view type) const {
  auto* b = BundleAt(index);
  return b ? b->LoadAsset(assetName, type) : nullptr;
}
std::vector<std::shared_ptr<const BundleAsset>> AssetBundleDownlader::getABAssetArr(int index, std::string_view type) const {
  auto* b = BundleAt(index);
  return b ? b->LoadAllAssets(type) : std::vector<std::shared_ptr<const BundleAsset>>{};
}

std::vector<std::optional<UIAtlasAsset>> AssetBundleDownlader::getABUIAtlasArr(int index) const {
  std::vector<std::optional<UIAtlasAsset>> out;
  auto* b = BundleAt(index);
  if (!b) return out;
  // The text may stand anywhere in the name, not only at its end. A matching asset without a
  // UIAtlas still adds an empty entry, so results keep step with the matching names.
  for (const auto& name : b->GetAllAssetNames())
    if (name.find(".prefab") != std::string::npos) out.push_back(AtlasOf(b->LoadAsset(name)));
  return out;
}

std::map<std::string, std::shared_ptr<const BundleAsset>> AssetBundleDownlader::getABAssetDict(std::string_view bundleName,
                                                                                              std::string_view type) const {
  std::map<std::string, std::shared_ptr<const BundleAsset>> out;
  auto* b = BundleAt(IndexOf(bundleName));
  if (!b) return out;
  // emplace leaves an existing key alone, so the first of several assets with the same name is
  // kept.
  for (const auto& a : b->LoadAllAssets(type)) out.emplace(a->name, a);
  return out;
}

int AssetBundleDownlader::getAssetBundleIndex(std::string_view assetName) const {
  int before = 0;
  for (const auto& bundle : assetBundleCache) {
    // Slots without a bundle, and unloaded bundles with no names, add nothing to the count. With 3
    // assets in the first bundle and 2 in the second, the second asset of the second bundle gives
    // 3 + 1 = 4.
    if (!bundle) continue;
    auto names = bundle->GetAllAssetNames();
    for (size_t i = 0; i < names.size(); ++i)
      if (names[i] == assetName) return before + static_cast<int>(i);
    before += static_cast<int>(names.size());
  }
  return 9999;
}

void AssetBundleDownlader::memoryRelease() {
  // The closed bundles stay in their slots, so the positions of the others do not shift.
  for (auto& b : assetBundleCache)
    if (b) b->Unload();
}

void AssetBundleDownlader::memoryRelease(int index) {
  if (auto* b = BundleAt(index)) b->Unload();
}

const engine::MethodTable& AssetBundleDownlader::Methods() const {
  // The qualified Component::Methods() call skips virtual dispatch; a plain Methods() call would
  // enter this initializer again while it is still running.
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("getAssetBundle", static_cast<engine::Routine (AssetBundleDownlader::*)()>(&AssetBundleDownlader::getAssetBundle));
    t.Add("memoryRelease", static_cast<void (AssetBundleDownlader::*)()>(&AssetBundleDownlader::memoryRelease));
    t.Add("memoryRelease", static_cast<void (AssetBundleDownlader::*)(int)>(&AssetBundleDownlader::memoryRelease));
    return t;
  }();
  return table;
}

// ---- AssetLoading

void AssetLoading::Awake() {
  // The manager object may not exist yet at this point. abd then stays empty, and ShowWhenReady
  // goes on looking for it.
  if (auto* managers = world().FindWithTag("AppManager")) abd = managers->GetComponent<AssetBundleDownlader>();
  ObjName = gameObject()->name;
}

void AssetLoading::Start() {
  iDLCompAssetBundleNum = 0;
  // Only the object with this exact name runs the opening display; Update has no such test and
  // works under any name.
  if (ObjName != "AssetLoading") return;
  StartRoutine(ShowWhenReady(), "ShowWhenReady");
}

engine::Routine AssetLoading::ShowWhenReady() {
  // Looks again every frame until the downloader appears. The code after the loop relies on abd
  // being set.
  while (!abd) {
    if (auto* managers = world().FindWithTag("AppManager")) abd = managers->GetComponent<AssetBundleDownlader>();
    if (abd) break;
    co_await engine::NextFrame();
  }
  ShowCount();
  // The gauge shows only while bundles are really being downloaded.
  if (auto* bg = goGuageBg.get(); bg && abd->bDLFlg) bg->SetActive(true);
}

void AssetLoading::ShowCount() {
  // With 2 bundles loaded out of 5 the label reads 2／5.
  if (auto* label = uilProgress.get(); label && abd)
    label->text = std::to_string(abd->dlNum) + "／" + std::to_string(abd->getAssetBundleNum());
}

void AssetLoading::Update() {
  auto* d = abd.get();
  if (!d) return;
  bDLFlg = d->bDLFlg;
  if (auto* gauge = uisGuage.get()) gauge->SetFillAmount(d->fLoadProgress);
  // Reads the fill back from the gauge, and uses the raw progress when there is no gauge. The
  // count is then refreshed when the bar is full during a download, and every frame once all has
  // succeeded.
  float fill = uisGuage ? uisGuage->fillAmount() : d->fLoadProgress;
  if (fill == 1.f && !d->bDLSuccessFlg && d->bNowDL) ShowCount();
  if (auto* bg = goGuageBg.get(); bg && bDLFlg && !bg->activeSelf()) bg->SetActive(true);
  if (d->bDLSuccessFlg) ShowCount();
}

}  // namespace game
