/*
 * Runs the bundle downloader against a real HTTP server on the loopback address and checks the
 * version check, downloads, cache, failure dialog and asset lookup. ContentServer answers on its
 * own threads under one mutex, while the test thread steps the World through RunUntil. A typical
 * test scripts the answers, starts the getAssetBundle routine, steps until Finished, then compares
 * flags, prefs, log and request counts. The server belongs to the fixture, so its counts run on
 * across a relaunch, which is how use of the cache is proved. Lookup and parsing are tested
 * without any request.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/platform.hpp"
#include "engine/prefs.hpp"
#include "engine/ui/ui.hpp"
#include "foundation/asset_bundle.hpp"
#include "support.hpp"
#include "support/loopback_server.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::GameObject;

// A content server on 127.0.0.1: fixed answers per path, counted requests, and paths that hang
// until released (or until the test ends).
class ContentServer {
 public:
  ContentServer()
      : http_([this](httplib::Server& server) {
          server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(http_.mutex());
            // Counted before the wait, so a test can see that a hanging request has arrived while
            // it is still unanswered.
            ++hits_[req.path];
            // The wait has to give up the mutex while it blocks, since Release needs the same
            // mutex to take the path out of the set.
            http_.Wait(lock, [&] { return !hanging_.count(req.path); });
            // Looked up after the wait, so an answer set while the request was hanging is the one
            // sent. A path without an answer gets a 404.
            auto it = answers_.find(req.path);
            if (it == answers_.end()) {
              res.status = 404;
              res.set_content("not here", "text/plain");
              return;
            }
            res.status = it->second.first;
            res.set_content(it->second.second, "application/octet-stream");
          });
        }) {}
  std::string url() const { return http_.url(); }
  // A later answer for the same path replaces the earlier one.
  void Answer(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(http_.mutex());
    answers_[path] = {status, std::move(body)};
  }
  void Hang(const std::string& path) {
    std::lock_guard lock(http_.mutex());
    hanging_.insert(path);
  }
  void Release(const std::string& path) {
    {
      std::lock_guard lock(http_.mutex());
      hanging_.erase(path);
    }
    // Notifying comes after the erase, so a woken handler finds its path gone, and outside the
    // lock, so it need not wait for this thread to let go of the mutex.
    http_.Notify();
  }
  int hits(const std::string& path) {
    std::lock_guard lock(http_.mutex());
    // A path that was never requested gives 0; the lookup adds the entry, which is one more reason
    // to hold the lock.
    return hits_[path];
  }

 private:
  std::map<std::string, std::pair<int, std::string>> answers_;
  std::set<std::string> hanging_;
  std::map<std::string, int> hits_;
  test_support::LoopbackServer http_;  // last: its threads stop before the state above goes
};

// Names run from 0: BundleText("ui", 2) holds ui0.prefab and ui1.prefab, both of type GameObject
// with a UIAtlas whose one sprite is "ui_sprite". The number of assets lets a test tell bundles
// apart.
std::string BundleText(const std::string& prefix, int assets) {
  nlohmann::json list = nlohmann::json::array();
  for (int i = 0; i < assets; ++i)
    list.push_back({{"name", prefix + std::to_string(i) + ".prefab"},
                    {"type", "GameObject"},
                    {"data", {{"components", {{"UIAtlas", {{"sprites", {prefix + "_sprite"}}}}}}}}});
  return nlohmann::json{{"assets", list}}.dump();
}

class AssetBundleTest : public testkit::WorldTest {
 protected:
  ContentServer server;
  AssetBundleDownlader* abd = nullptr;
  GameObject* gaugeBg = nullptr;
  engine::Label* label = nullptr;

  // The server member is constructed before this body runs, so its url is ready for
  // MakeDownloader.
  AssetBundleTest() { MakeDownloader(); }
  // Creates a fresh manager object and points abd at its downloader. Nothing is requested until
  // Start.
  void MakeDownloader(std::vector<assetBundleInfo> bundles = {}) {
    auto* managers = w().CreateObject("AppManager");
    managers->tag = "AppManager";
    abd = managers->AddComponent<AssetBundleDownlader>();
    abd->assetBundleUrl = server.url();
    abd->assetBundleInfoList = std::move(bundles);
  }
  // The app pauses (saving what is unsaved), then the next launch with the same bundle list.
  void PauseAndRelaunch() {
    // Copied before the relaunch, because the list lives in the old downloader and MakeDownloader
    // then replaces abd. The gaugeBg and label pointers are not renewed here; a test that reads
    // them afterwards has to call Gauge again.
    auto bundles = abd->assetBundleInfoList;
    w().Pause(true);
    Relaunch();
    MakeDownloader(std::move(bundles));
  }
  // Adds to the current downloader's list and scripts a good answer under /Android/ plus the name.
  // A test that wants a bundle to fail must set its answer after this call, or it would be
  // overwritten.
  void Bundles(std::initializer_list<std::pair<const char*, int>> bundles) {
    for (auto [name, count] : bundles) {
      abd->assetBundleInfoList.push_back({name});
      server.Answer(std::string("/Android/") + name, BundleText(name, count));
    }
  }
  void Gauge() {
    auto* loading = w().CreateObject("AssetLoading");
    gaugeBg = w().CreateObject("GuageBg", loading);
    // Starts hidden, so finding it active later proves that the download switched it on.
    gaugeBg->SetActive(false);
    auto* bar = w().CreateObject("Guage", loading);
    auto* sprite = bar->AddComponent<engine::Sprite>();
    sprite->fillType = engine::FillType::Filled;
    label = w().CreateObject("Progress", loading)->AddComponent<engine::Label>();
    auto* view = loading->AddComponent<AssetLoading>();
    view->goGuageBg = gaugeBg;
    view->uisGuage = sprite;
    view->uilProgress = label;
  }
  // Frames with a short real pause each, so the loopback server can answer.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 600) {
    // The condition is tested before each frame, so one that already holds costs no step, and once
    // more after the last frame.
    for (int i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      w().Step();
      std::this_thread::sleep_for(1ms);
    }
    return done();
  }
  // The open dialog is the sign of failure, so this is true for both outcomes; tests have to check
  // separately which one it was.
  bool Finished() { return abd->getSuccessFlg() || w().platform().dialogOpen(); }
  void Start() { abd->StartRoutine("getAssetBundle"); }
  // The default of -1 tells "never stored" from any version the server gives here.
  int StoredVersion() { return w().prefs().GetInt("version", -1); }
};

TEST_F(AssetBundleTest, NewerVersionDownloadsEverythingThenTheSameVersionUsesTheCache) {
  Bundles({{"ui", 2}, {"fonts", 1}});
  // The trailing line break must not keep the text from being read as the number 3.
  server.Answer("/Version.txt", "3\n");
  // Stored 2 against 3 on the server makes the version newer, which is what triggers the clearing
  // and the downloads.
  w().prefs().SetInt("version", 2);
  Gauge();
  std::string stale = AssetBundleCache::Folder(w()) + "/stale.bundle";
  engine::WriteFile(stale, std::string("{}"));
  // Holding back the second bundle freezes the routine halfway: ui is in, fonts is asked for but
  // unanswered, and the checks below look at that state.
  server.Hang("/Android/fonts");
  Start();
  ASSERT_TRUE(RunUntil([&] { return server.hits("/Android/fonts") == 1; }));
  EXPECT_FALSE(std::filesystem::exists(stale));  // the cache was cleared
  EXPECT_TRUE(gaugeBg->activeSelf());
  EXPECT_EQ(StoredVersion(), 2);  // not before the last bundle
  EXPECT_FALSE(abd->getDLFlg());  // back to false once the first bundle is in
  EXPECT_EQ(abd->getDLNum(), 1);
  server.Release("/Android/fonts");
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  // One more frame before the label is read, so the gauge has had a frame since the routine
  // finished.
  w().Step();
  EXPECT_TRUE(abd->getSuccessFlg());
  EXPECT_FALSE(w().platform().dialogOpen());
  EXPECT_EQ(StoredVersion(), 3);
  EXPECT_EQ(abd->version, 3);
  EXPECT_EQ(abd->getDLNum(), 2);
  EXPECT_EQ(label->text, "2／2");
  EXPECT_EQ(server.hits("/Android/ui"), 1);
  ASSERT_TRUE(abd->getABUIAtlas("ui", "ui1.prefab"));
  EXPECT_EQ(abd->getABUIAtlas("ui", "ui1.prefab")->sprites, (std::vector<std::string>{"ui_sprite"}));

  // The version is written without a save; the app's pause puts it in the file. The next launch
  // reads it there: same version, bundles from the cache, no gauge.
  PauseAndRelaunch();
  EXPECT_EQ(StoredVersion(), 3);
  Gauge();
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  w().Step();
  EXPECT_TRUE(abd->getSuccessFlg());
  EXPECT_FALSE(abd->getDLFlg());
  EXPECT_FALSE(gaugeBg->activeSelf());
  EXPECT_EQ(label->text, "2／2");
  // The counts span both launches: each bundle was fetched once, in the first, while Version.txt
  // was asked for in both.
  EXPECT_EQ(server.hits("/Android/ui"), 1);
  EXPECT_EQ(server.hits("/Android/fonts"), 1);
  EXPECT_EQ(server.hits("/Version.txt"), 2);
  EXPECT_EQ(abd->getABAssetArr("fonts", "GameObject").size(), 1u);
}

TEST_F(AssetBundleTest, VersionRequestThatNeverAnswersFailsAtFiveSeconds) {
  Bundles({{"ui", 1}});
  server.Hang("/Version.txt");
  // Taken before Start, so the five seconds cover the whole request. Two frames of slack allow for
  // the check happening once per frame.
  double t0 = w().realtime();
  Start();
  ASSERT_TRUE(RunUntil([&] { return w().platform().dialogOpen(); }, 400));
  EXPECT_NEAR(w().realtime() - t0, 5.0, 2 * w().deltaTime());
  EXPECT_EQ(w().platform().dialogMessage(), "サーバーと通信ができませんでした。アプリを再起動して、再度お試しください。");
  EXPECT_EQ(abd->version, 0);
  EXPECT_TRUE(w().log().Contains("Version.txt: no answer within 5 seconds"));
  double failed = w().time();
  // The app quits three seconds after the failure: at 2.9 s it must still be running, at 3.1 s the
  // quit has been requested.
  w().RunFor(2.9);
  EXPECT_FALSE(w().platform().quitRequested());
  w().RunFor(0.2);
  EXPECT_TRUE(w().platform().quitRequested());
  ASSERT_EQ(w().events().Of("quit").size(), 1u);
  EXPECT_NEAR(w().events().Of("quit")[0]["t"].get<double>() - failed, 3.0, 2 * w().deltaTime());
  EXPECT_EQ(StoredVersion(), -1);
  EXPECT_FALSE(abd->getSuccessFlg());
  // Without a version no bundle may be asked for.
  EXPECT_EQ(server.hits("/Android/ui"), 0);
  EXPECT_TRUE(w().platform().PressDialogButton());
  server.Release("/Version.txt");
}

TEST_F(AssetBundleTest, FailingBundleAbortsWithoutStoringTheVersion) {
  Bundles({{"ui", 1}, {"broken", 1}, {"fonts", 1}});
  // Replaces the good answer that Bundles set. The broken bundle is second of three, so the count
  // stops at 1 after ui and fonts is never requested.
  server.Answer("/Android/broken", "gone", 500);
  server.Answer("/Version.txt", "4");
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  // Just past the three-second delay between the dialog and the quit.
  w().RunFor(3.1);
  EXPECT_TRUE(w().platform().quitRequested());
  EXPECT_FALSE(abd->getSuccessFlg());
  EXPECT_EQ(StoredVersion(), -1);
  EXPECT_EQ(abd->getDLNum(), 1);
  EXPECT_EQ(server.hits("/Android/fonts"), 0);
  EXPECT_TRUE(w().platform().PressDialogButton());
  EXPECT_TRUE(w().log().Contains("submited!"));
}

TEST_F(AssetBundleTest, ABundleDownloadThatStallsFailsWithTheDialog) {
  Bundles({{"ui", 1}, {"fonts", 1}});
  server.Answer("/Version.txt", "2");
  server.Hang("/Android/ui");
  Start();
  ASSERT_TRUE(RunUntil([&] { return server.hits("/Android/ui") == 1; }));
  // The bundle is asked for as soon as the version is in: timed from there, not from when the
  // server, a thread that a loaded machine may keep waiting, saw the request.
  auto answers = w().events().Of("web");
  ASSERT_FALSE(answers.empty());
  // The start time below is only right if the first recorded answer is the one for the version.
  ASSERT_EQ(answers.front().value("url", ""), server.url() + "/Version.txt");
  double asked = answers.front()["t"].get<double>();
  // More frames than the default, to leave room for the stall limit to run out.
  ASSERT_TRUE(RunUntil([&] { return Finished(); }, 1500));
  // The limit is read from the WebLimits defaults, so the test follows if they change.
  EXPECT_NEAR(w().realtime() - asked, engine::WebLimits{}.stallSeconds, 0.1);
  EXPECT_EQ(w().platform().dialogMessage(), abd->errMsg);
  EXPECT_TRUE(w().log().Contains("stalled: no data for"));
  w().RunFor(3.1);
  EXPECT_TRUE(w().platform().quitRequested());
  EXPECT_FALSE(abd->getSuccessFlg());
  EXPECT_EQ(StoredVersion(), -1);
  EXPECT_EQ(server.hits("/Android/fonts"), 0);
  server.Release("/Android/ui");
}

TEST_F(AssetBundleTest, BundlesWhoseNamesDifferOnlyInPunctuationKeepApartInTheCache) {
  // Turning the slash into an underscore would give both the same file name. One asset against two
  // shows which bundle came back.
  Bundles({{"ui/atlas", 1}, {"ui_atlas", 2}});
  server.Answer("/Version.txt", "5");
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  ASSERT_TRUE(abd->getSuccessFlg());
  PauseAndRelaunch();
  // With the order reversed, a cache that went by position in the list would hand each name the
  // other's bundle.
  std::reverse(abd->assetBundleInfoList.begin(), abd->assetBundleInfoList.end());
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  ASSERT_TRUE(abd->getSuccessFlg());
  // Each served from the cache, and each its own.
  for (const char* name : {"/Android/ui/atlas", "/Android/ui_atlas"}) EXPECT_EQ(server.hits(name), 1) << name;
  EXPECT_EQ(abd->getABAssetArr("ui/atlas", "GameObject").size(), 1u);
  EXPECT_EQ(abd->getABAssetArr("ui_atlas", "GameObject").size(), 2u);
  int files = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(AssetBundleCache::Folder(w()))) ++files;
  EXPECT_EQ(files, 2);
}

TEST_F(AssetBundleTest, VersionTextThatIsNoNumberFails) {
  Bundles({{"ui", 1}});
  // The long tail checks two things at once: the text is refused as a number, and the log quotes
  // only a short piece of it.
  server.Answer("/Version.txt", "v3" + std::string(100000, 'x'));
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_FALSE(abd->getSuccessFlg());
  EXPECT_EQ(abd->version, 0);
  EXPECT_TRUE(w().log().Contains("Version.txt is not a whole number: v3xxx"));
  // The body came from outside: only its start reaches the log.
  for (const auto& line : w().log().lines()) EXPECT_LT(line.text.size(), 500u);
  EXPECT_TRUE(w().platform().PressDialogButton());
  w().RunFor(3.1);
  EXPECT_TRUE(w().platform().quitRequested());
  EXPECT_EQ(StoredVersion(), -1);
}

// With no bundles to wait for, the version alone completes the run and is stored, and neither the
// count nor the quit comes into play.
TEST_F(AssetBundleTest, EmptyListIsDoneOnceTheVersionIsIn) {
  server.Answer("/Version.txt", "7");
  Start();
  ASSERT_TRUE(RunUntil([&] { return Finished(); }));
  EXPECT_TRUE(abd->getSuccessFlg());
  EXPECT_EQ(StoredVersion(), 7);
  EXPECT_EQ(abd->getAssetBundleNum(), 0);
  EXPECT_FALSE(w().platform().quitRequested());
}

TEST_F(AssetBundleTest, AssetAccess) {
  abd->assetBundleInfoList = {{"a"}, {"b"}, {"c"}};
  // Fills the cache directly, without a server. Its entries must follow the order of
  // assetBundleInfoList, since a name is looked up there and its position picks the bundle.
  for (auto [name, count] : {std::pair{"a", 4}, std::pair{"b", 2}, std::pair{"c", 5}})
    abd->assetBundleCache.push_back(AssetBundle::Parse(BundleText(name, count)));
  // The index counts through the bundles in order: a takes 0 to 3, b takes 4 and 5, c starts at 6,
  // so c1.prefab is 7.
  EXPECT_EQ(abd->getAssetBundleIndex("c1.prefab"), 7);
  EXPECT_EQ(abd->getAssetBundleIndex("a0.prefab"), 0);
  // 9999 is the answer for a name found in no bundle.
  EXPECT_EQ(abd->getAssetBundleIndex("nowhere"), 9999);

  EXPECT_NE(abd->getABAsset("b", "b1.prefab", "GameObject"), nullptr);
  // Name and type both have to match: b1.prefab exists, but as a GameObject.
  EXPECT_EQ(abd->getABAsset("b", "b1.prefab", "Font"), nullptr);
  EXPECT_EQ(abd->getABAsset(2, "c4.prefab", "")->name, "c4.prefab");
  EXPECT_EQ(abd->getABUIAtlasArr(0).size(), 4u);
  EXPECT_EQ(abd->getABAssetDict("c", "GameObject").size(), 5u);
  // The asset exists but carries only a UIAtlas, so asking for a font gives an empty result.
  EXPECT_FALSE(abd->getABUIFont("a", "a0.prefab"));

  w().log().Clear();
  EXPECT_EQ(abd->getABAsset("zzz", "a0.prefab", ""), nullptr);  // not the first bundle
  EXPECT_TRUE(abd->getABAssetDict("zzz", "").empty());
  // Both lookups above log once each; the log was cleared first so that nothing earlier is
  // counted.
  EXPECT_EQ(w().log().Count("asset bundle not in the list: zzz"), 2);

  auto kept = abd->getABAsset(0, "a0.prefab", "");
  // Releases one bundle and leaves the positions of the others as they were: index 1 still finds b
  // below.
  abd->memoryRelease(0);
  EXPECT_EQ(abd->getABAsset(0, "a0.prefab", ""), nullptr);
  EXPECT_EQ(kept->name, "a0.prefab");  // taken assets stay usable
  EXPECT_NE(abd->getABAsset(1, "b0.prefab", ""), nullptr);
  abd->memoryRelease();
  EXPECT_EQ(abd->getABAsset(1, "b0.prefab", ""), nullptr);
}

TEST(AssetBundleFormat, BadTextsAreRejected) {
  std::string why;
  // The texts go wrong ever deeper in the structure: the root, a missing list, a list that is a
  // number, an entry that is no object, an entry without a name.
  for (const char* text : {"", "[]", "{}", "{\"assets\": 3}", "{\"assets\": [1]}", "{\"assets\": [{\"type\": \"x\"}]}"}) {
    EXPECT_EQ(AssetBundle::Parse(text, &why), nullptr) << text;
    EXPECT_FALSE(why.empty());
  }
  // An empty list is a valid bundle, and the reason argument may be left out.
  EXPECT_NE(AssetBundle::Parse("{\"assets\": []}"), nullptr);

  // Outside input: nesting and size are bounded before the parser runs.
  auto deep = [](int levels) {
    // The root object, the assets array and the asset object make three levels, so deep(64) adds
    // 61 brackets as data. Passing less than 3 would wrap round in the cast to size_t.
    return "{\"assets\": [{\"name\": \"a\", \"data\": " + std::string(static_cast<size_t>(levels - 3), '[') +
           std::string(static_cast<size_t>(levels - 3), ']') + "}]}";
  };
  // 64 levels are the last that pass and 65 the first that fail.
  EXPECT_NE(AssetBundle::Parse(deep(64)), nullptr);
  EXPECT_EQ(AssetBundle::Parse(deep(65), &why), nullptr);
  EXPECT_EQ(why, "bundle is nested deeper than 64 levels");
  EXPECT_EQ(AssetBundle::Parse(deep(100000), &why), nullptr);
  // The name alone is as long as the limit, so the text around it pushes the total over.
  std::string huge = "{\"assets\": [{\"name\": \"" + std::string(AssetBundle::kJsonLimits.maxBytes, 'x') + "\"}]}";
  EXPECT_EQ(AssetBundle::Parse(huge, &why), nullptr);
  EXPECT_NE(why.find("larger than"), std::string::npos);
}

}  // namespace
}  // namespace game
