#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/web.hpp"

namespace engine {
class World;
}

namespace game {

// One asset of a bundle: its name ("Atlas_Title.prefab"), its type ("GameObject", "Font",
// "TextAsset", ...) and its content. An object asset lists its components by type name.
struct BundleAsset {
  std::string name;
  std::string type;
  nlohmann::json data;
};

// The UI atlas and UI font components of object assets.
struct UIAtlasAsset {
  std::string name;
  std::vector<std::string> sprites;
};
struct UIFontAsset {
  std::string name;
  std::string fontName;
};

// A downloaded resource bundle. Our bundle file is JSON: {"assets": [{"name", "type", "data"}]}.
class AssetBundle {
 public:
  // Bundles come from a server: bounded like any outside JSON, with room for a large one.
  static constexpr engine::JsonLimits kJsonLimits{32u << 20, 64};
  static std::shared_ptr<AssetBundle> Parse(std::string_view text, std::string* error = nullptr);

  std::vector<std::string> GetAllAssetNames() const;
  // None when the bundle holds no asset of that name and type (any type for an empty one).
  std::shared_ptr<const BundleAsset> LoadAsset(std::string_view name, std::string_view type = {}) const;
  std::vector<std::shared_ptr<const BundleAsset>> LoadAllAssets(std::string_view type) const;
  // Closes the bundle; assets already taken from it stay usable.
  void Unload();
  bool loaded() const { return loaded_; }

 private:
  std::vector<std::shared_ptr<const BundleAsset>> assets_;
  bool loaded_ = true;
};

// A load of one bundle through the cache: at once from disk when the cache holds that version,
// else downloaded and then kept. Poll done() once a frame.
class BundleRequest {
 public:
  bool done();
  const std::string& error() const { return error_; }
  float progress() const;
  std::shared_ptr<AssetBundle> bundle() const { return bundle_; }

 private:
  friend class AssetBundleCache;
  std::shared_ptr<engine::WebRequest> web_;
  std::string cacheFile_;
  std::string error_;
  std::shared_ptr<AssetBundle> bundle_;
  bool done_ = false;
};

// The versioned bundle cache, in the app's temporary cache folder.
class AssetBundleCache {
 public:
  static std::shared_ptr<BundleRequest> LoadFromCacheOrDownload(engine::World& world, const std::string& url, int version);
  static bool ClearCache(engine::World& world);
  static std::string Folder(engine::World& world);
};

struct assetBundleInfo {
  std::string assetBundleName;
};

// Downloads the bundle list from the content server when its version is newer than the stored
// one, keeps the bundles in the cache and hands out their assets. Nothing starts it in the game.
class AssetBundleDownlader : public engine::Component {
 public:
  bool isDebug = false;
  std::vector<std::shared_ptr<AssetBundle>> assetBundleCache;
  int dlNum = 0;
  std::string assetBundleUrl;
  int version = 1;
  std::vector<assetBundleInfo> assetBundleInfoList;
  bool bNowDL = false;
  bool bDLFlg = false;
  bool bDLSuccessFlg = false;
  std::shared_ptr<engine::WebRequest> wwwVer;
  std::string errMsg = "サーバーと通信ができませんでした。アプリを再起動して、再度お試しください。";
  float fLoadProgress = 0;

  // The whole download: version check, then every bundle in list order. The first failure ends
  // it with the dialog and a quit; the version is stored only once every bundle has loaded.
  engine::Routine getAssetBundle();
  engine::Routine getAssetBundle(std::string bundleName, int bundleVersion);
  // Ends when the request is done or the seconds have passed; never cancels it.
  static engine::Routine ResponceCheckForTimeOutWWW(std::shared_ptr<engine::WebRequest> request, float seconds);

  bool getSuccessFlg() const { return bDLSuccessFlg; }
  bool getDLFlg() const { return bDLFlg; }
  bool getNowDLFlg() const { return bNowDL; }
  int getDLNum() const { return dlNum; }
  float getLoadProgress() const { return fLoadProgress; }
  int getAssetBundleNum() const { return static_cast<int>(assetBundleInfoList.size()); }

  // By bundle name; an unknown name gives none and a log line.
  std::optional<UIAtlasAsset> getABUIAtlas(std::string_view bundleName, std::string_view assetName) const;
  std::optional<UIFontAsset> getABUIFont(std::string_view bundleName, std::string_view assetName) const;
  std::shared_ptr<const BundleAsset> getABAsset(std::string_view bundleName, std::string_view assetName, std::string_view type) const;
  std::vector<std::shared_ptr<const BundleAsset>> getABAssetArr(std::string_view bundleName, std::string_view type) const;
  // By position in the list.
  std::optional<UIAtlasAsset> getABUIAtlas(int index, std::string_view assetName) const;
  std::optional<UIFontAsset> getABUIFont(int index, std::string_view assetName) const;
  std::shared_ptr<const BundleAsset> getABAsset(int index, std::string_view assetName, std::string_view type) const;
  std::vector<std::shared_ptr<const BundleAsset>> getABAssetArr(int index, std::string_view type) const;
  // One entry per asset name holding ".prefab", in the bundle's order; none where it has no atlas.
  std::vector<std::optional<UIAtlasAsset>> getABUIAtlasArr(int index) const;
  std::map<std::string, std::shared_ptr<const BundleAsset>> getABAssetDict(std::string_view bundleName, std::string_view type) const;
  // The position of the asset counted over all bundles in order; 9999 when none has it.
  int getAssetBundleIndex(std::string_view assetName) const;

  void memoryRelease();
  void memoryRelease(int index);
  void OnDestroy() override { memoryRelease(); }

  const engine::MethodTable& Methods() const override;

 private:
  int IndexOf(std::string_view bundleName) const;
  AssetBundle* BundleAt(int index) const;
  void Fail(const std::string& logged, std::string confirmLog);
  engine::Routine QuitLater();
  bool failed_ = false;
};

// The download gauge: loaded count "／" total, filled by the current bundle's progress.
class AssetLoading : public engine::Component {
 public:
  engine::Ref<AssetBundleDownlader> abd;
  engine::Ref<engine::GameObject> goGuageBg;
  engine::Ref<engine::Sprite> uisGuage;
  engine::Ref<engine::Label> uilProgress;
  int iDLCompAssetBundleNum = 0;
  bool bDLFlg = false;
  std::string ObjName;

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine ShowWhenReady();
  void ShowCount();
};

}  // namespace game
