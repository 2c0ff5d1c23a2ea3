/*
 * Plays the part of the advert SDK inside the engine. Banner calls change recorded state and a
 * strip on screen at once, while interstitials and videos run as timed steps in a queue that
 * Update works off. Messages to game objects go through Tell, which holds them while the world is
 * paused. An advert with its own screen covers the world, and giving the screen back uncovers it
 * and then delivers what was held.
 */
#include "ads/fake_ad_sdk.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/ui_root.hpp"
#include "engine/ui/widget.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
const char* EdgeName(enumAdsPosH edge) { return edge == enumAdsPosH::TOP ? "TOP" : "BOTTOM"; }
}  // namespace

// Nothing is remembered between calls, so each one walks the world's objects again and keeps the
// first live SDK it meets.
AdSdk* AdSdk::Find(engine::World& world) {
  AdSdk* found = nullptr;
  world.ForEachObject([&](engine::GameObject& o) {
    if (!found)
      if (auto* sdk = o.GetComponent<AdSdk>(); sdk && sdk->alive()) found = sdk;
  });
  return found;
}

// A banner of the fake: it only tells the fake that it is shown or hidden.
class FakeBanner : public BannerView {
 public:
  FakeBanner(FakeAdSdk& sdk, int slot, std::string network) : sdk_(sdk.ref<FakeAdSdk>()), slot_(slot), network_(std::move(network)) {}
  void Show() override { Set(true); }
  void Hide() override { Set(false); }

 private:
  void Set(bool visible) {
    auto* sdk = sdk_.get();
    // A banner can outlive the SDK, so it holds a Ref and does nothing once the SDK is gone.
    if (!sdk) return;
    sdk->calls.push_back(std::string(visible ? "show " : "hide ") + network_ + " " + std::to_string(slot_));
    sdk->BannerChanged(sdk->banners[slot_][network_], visible);
  }
  engine::Ref<FakeAdSdk> sdk_;
  int slot_;
  std::string network_;
};

std::vector<std::string> FakeAdSdk::Visible(int slot) const {
  std::vector<std::string> out;
  if (auto it = banners.find(slot); it != banners.end())
    for (auto& [network, banner] : it->second)
      if (banner.visible) out.push_back(network);
  return out;
}

std::vector<FakeAdSdk::Strip> FakeAdSdk::Strips() const {
  std::vector<Strip> out;
  for (const auto& [slot, ref] : strips_) {
    auto* root = ref.get();
    if (!root || !root->activeInHierarchy()) continue;
    auto* strip = root->Find("Strip");
    auto* widget = strip ? strip->GetComponent<engine::Widget>() : nullptr;
    if (!widget) continue;
    // ShowStrip names the object "AdBanner1 Nend", and the network is whatever follows the first
    // space. Both places have to change together.
    std::string network = root->name.substr(root->name.find(' ') + 1);
    out.push_back({slot, network, root, widget->worldRect()});
  }
  return out;
}

std::shared_ptr<BannerView> FakeAdSdk::MakeBanner(const BannerSetup& setup) {
  if (missing.count(setup.network)) return nullptr;
  // Making the same slot and network again replaces the record and marks it hidden.
  banners[setup.slot][setup.network] = {setup, false};
  return std::make_shared<FakeBanner>(*this, setup.slot, setup.network);
}

void FakeAdSdk::BannerChanged(Banner& banner, bool visible) {
  bool filled = !noFill.count(banner.setup.network);
  bool now = visible && filled;
  // A show the network cannot fill is reported each time; anything else only when it changes.
  if (banner.visible == now && !(visible && !filled)) return;
  banner.visible = now;
  const auto& s = banner.setup;
  ShowStrip(s, now);
  world().events().Emit("ad", {{"kind", "banner"}, {"slot", s.slot}, {"network", s.network}, {"shown", now},
                               {"filled", filled}, {"width", s.width}, {"height", s.height},
                               {"edge", EdgeName(s.edge)}, {"marginTop", engine::TidyFloat(s.marginTop)},
                               {"marginBottom", engine::TidyFloat(s.marginBottom)}});
}

void FakeAdSdk::ShowStrip(const BannerSetup& s, bool visible) {
  auto& ref = strips_[s.slot];
  if (!visible) {
    // The strip goes only if it still belongs to this network. If slot 1 has already switched to
    // Zucks, a late hide from Nend must not remove the Zucks strip.
    if (auto* strip = ref.get(); strip && strip->name == "AdBanner" + std::to_string(s.slot) + " " + s.network)
      world().Destroy(strip);
    return;
  }
  // A slot holds one strip, so a show replaces whatever was there, whichever network it came from.
  if (auto* old = ref.get()) world().Destroy(old);
  // Banner sizes are in points of a 320-point-wide screen.
  float scale = static_cast<float>(engine::kScreenWidth) / 320.0f;
  float width = static_cast<float>(s.width) * scale, height = static_cast<float>(s.height) * scale;
  float half = static_cast<float>(engine::kScreenHeight) / 2;
  auto* root = world().CreateObject("AdBanner" + std::to_string(s.slot) + " " + s.network);
  world().DontDestroyOnLoad(root);
  root->AddComponent<engine::Panel>()->depth = 900;
  // Positions count from the screen's centre. With a half height of 480, a strip 100 high, a
  // margin of 10 and a scale of 2, the top edge gives 480 - 50 - 20 = 410.
  root->localPosition.y = s.edge == enumAdsPosH::TOP ? half - height / 2 - s.marginTop * scale
                                                      : -half + height / 2 + s.marginBottom * scale;
  engine::AddSpriteChild(*root, "Strip", "Ads", "banner_" + s.network, 0, width, height);
  auto* label = world().CreateObject("Label", root)->AddComponent<engine::Label>();
  label->depth = 1;
  label->width = width;
  label->height = height;
  label->text = "広告 " + s.network + " " + std::to_string(s.width) + "x" + std::to_string(s.height);
  ref = root;
}

bool FakeAdSdk::NendIntersLoad(const std::string&, const std::string&) { return !missing.count("Nend"); }
// Nend and Zucks have no object to notify, so their outcome shows up only in events; Adfuri passes
// one along.
void FakeAdSdk::NendIntersShow(const std::string&) { ShowInterstitial("Nend", 0, nullptr); }
bool FakeAdSdk::ZucksIntersPrepare(const std::string&) { return !missing.count("Zucks"); }
void FakeAdSdk::ZucksIntersShow(const std::string&) { ShowInterstitial("Zucks", 0, nullptr); }
bool FakeAdSdk::AdfuriIntersStart(const std::string&, const std::string&) { return !missing.count("Adfuri"); }
void FakeAdSdk::AdfuriIntersShow(int index, engine::GameObject* notify) { ShowInterstitial("Adfuri", index, notify); }

void FakeAdSdk::ShowInterstitial(const std::string& network, int index, engine::GameObject* notify) {
  interstitials.push_back(network);
  world().events().Emit("ad", {{"kind", "inters"}, {"network", network}, {"state", "asked"}});
  // Each request gets its own number, so an old close timer can tell that a newer interstitial has
  // been asked for since.
  uint64_t serial = ++intersSerial_;
  // Held as a Ref because the object may be destroyed before the answer is due.
  engine::Ref<engine::GameObject> target = notify;
  Later(answerDelay, [this, network, index, target, serial] {
    if (noFill.count(network)) {
      world().events().Emit("ad", {{"kind", "inters"}, {"network", network}, {"state", "failed"}});
      Tell(target, "AdfurikunIntersAdFailed", index);
      return;
    }
    intersOpen = true;
    intersNotify_ = target;
    intersIndex_ = index;
    world().events().Emit("ad", {{"kind", "inters"}, {"network", network}, {"state", "shown"}});
    // The screen is taken before the shown message is told, so for such a network that message is
    // held until the app runs again.
    if (ownScreen.count(network)) TakeScreen();
    Tell(target, "AdfurikunIntersAdShown", index);
    if (closeAfter >= 0)
      Later(closeAfter, [this, serial] {
        // If advert 1 is closed by hand and advert 2 is asked for, the serial is 2 and the timer
        // carrying 1 does nothing.
        if (serial == intersSerial_) CloseInterstitial();
      });
  });
}

void FakeAdSdk::CloseInterstitial() {
  if (!intersOpen) return;
  intersOpen = false;
  world().events().Emit("ad", {{"kind", "inters"}, {"network", interstitials.back()}, {"state", "closed"}});
  // Comes before the close message so that a held shown message is delivered first and the
  // receiver hears the two in order.
  GiveScreenBack();
  Tell(intersNotify_, "AdfurikunIntersAdClose", intersIndex_);
}

void FakeAdSdk::VideoInit(const std::string& appId, engine::GameObject* bridge) {
  // The id and bridge are replaced even when no load starts, so a load under way reports to the
  // newest bridge.
  videoId_ = appId;
  bridge_ = bridge;
  world().events().Emit("ad", {{"kind", "video"}, {"state", "init"}, {"fill", videoFill}});
  // A load under way is not started twice.
  if (!videoFill || videoPrepared_ || videoLoading_) return;
  videoLoading_ = true;
  // Even with no delay the answer comes from Update, so the caller is not called back from inside
  // VideoInit.
  Later(0, [this] {
    videoLoading_ = false;
    SendVideoState("PrepareSuccess");
  });
}

bool FakeAdSdk::VideoPrepared(const std::string& appId) const { return videoPrepared_ && appId == videoId_; }

void FakeAdSdk::VideoPlay(const std::string&) {
  ++videoPlays;
  world().events().Emit("ad", {{"kind", "video"}, {"state", "play"}});
  TakeScreen();
  double at = 0;
  for (const auto& state : videoScript) {
    // The times add up: three states one second apart arrive 1, 2 and 3 seconds after the call.
    at += videoStep;
    Later(at, [this, state] {
      // The player is back in the game before it hears how the video ended.
      if (state == "AdClose" || state == "FailedPlaying") GiveScreenBack();
      SendVideoState(state);
    });
  }
  // Covers a script that ends without a closing state, or is empty. If the screen was already
  // given back, this does nothing.
  Later(at, [this] { GiveScreenBack(); });
  // A played video is used up until the bridge prepares the next one.
  videoPrepared_ = false;
}

void FakeAdSdk::SendVideoState(const std::string& state) {
  // Set before the message goes out, so a receiver that asks VideoPrepared in its handler gets
  // true.
  if (state == "PrepareSuccess") videoPrepared_ = true;
  world().events().Emit("ad", {{"kind", "video"}, {"state", state}});
  // ParseMovieRewardMessage reads these fields by position, so state has to stay first and id
  // second.
  Tell(bridge_, "MovieRewardCallback", "stateName:" + state + ";appID:" + videoId_);
}

void FakeAdSdk::Later(double seconds, std::function<void()> run) {
  pending_.push_back({world().realtime() + seconds, std::move(run)});
}

void FakeAdSdk::Tell(const engine::Ref<engine::GameObject>& target, const char* method, engine::Arg arg) {
  if (world().paused()) {
    // Only the pointer to the method name is kept, so callers must pass a string that lives on,
    // such as a literal.
    held_.push_back({target, method, std::move(arg)});
    return;
  }
  if (auto* object = target.get()) world().SendMessage(object, method, arg, false);
}

void FakeAdSdk::DeliverHeld() {
  // A message may pause the app again; the rest then waits for the next resume.
  while (!held_.empty() && !world().paused()) {
    // Taken out of the list before it is sent, because the handler may add to the list or cause
    // another delivery.
    Message m = std::move(held_.front());
    held_.erase(held_.begin());
    if (auto* object = m.target.get()) world().SendMessage(object, m.method, m.arg, false);
  }
}

void FakeAdSdk::TakeScreen() {
  // A repeated take or give-back stops at the flag, so SetCovered is called only on a change.
  if (screenTaken_) return;
  screenTaken_ = true;
  world().SetCovered(true);
}

void FakeAdSdk::GiveScreenBack() {
  if (!screenTaken_) return;
  screenTaken_ = false;
  world().SetCovered(false);
  DeliverHeld();
}

void FakeAdSdk::Update() {
  DeliverHeld();
  // Due answers in the order they were made; an answer may queue more.
  double now = world().realtime() + 1e-9;
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].due > now) {
      ++i;
      continue;
    }
    // Moved out and erased before it runs, since it may append to the vector and move its storage.
    // The index stays put because the next entry has slid into this place.
    auto run = std::move(pending_[i].run);
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    run();
  }
}

FakeAdSdk* FakeAdSdk::Install(engine::World& world) {
  // A second call returns the same fake. An SDK of another type fails the cast, and a fake is then
  // added.
  if (auto* existing = dynamic_cast<FakeAdSdk*>(AdSdk::Find(world))) return existing;
  auto* obj = world.CreateObject("FakeAdSdk");
  world.DontDestroyOnLoad(obj);
  return obj->AddComponent<FakeAdSdk>();
}

}  // namespace game
