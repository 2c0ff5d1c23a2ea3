/*
 * Shares a text with a picture and opens the store page, the inquiry mail or a link. One instance
 * survives scene changes and publishes itself through the ScreenServices hooks, which other
 * screens call. A share runs as a routine: it obtains a picture by screenshot or from the package,
 * puts it on disk where it can, and then hands text and path to the platform. A single flag admits
 * one share at a time, and another records whether the picture is ready.
 */
#include "social/social_manager.hpp"

#include <filesystem>

#include "engine/platform.hpp"
#include "engine/resources.hpp"
#include "engine/web.hpp"
#include "engine/world.hpp"
#include "screens/inquiry_mail.hpp"
#include "screens/screen_links.hpp"
#include "screens/social_settings.hpp"

namespace game {

namespace {
constexpr const char* kScreenshotFile = "PicSNSimg.png";
constexpr const char* kPictureCopy = "PicSNSimg";
constexpr double kPictureTimeOut = 10;
}  // namespace

void SocialManager::Awake() {
  // A second instance removes its own object and returns before touching the hooks, so the first
  // one stays in charge.
  if (myInstance && myInstance.get() != this) {
    world().Destroy(gameObject());
    return;
  }
  myInstance = this;
  world().DontDestroyOnLoad(gameObject());
  if (packageUrl.empty()) packageUrl = "file://" + std::filesystem::absolute(world().resources().root()).string() + "/";
  // The hooks ask for the instance on each call instead of capturing this, so a call without a
  // live manager does nothing, or gives an empty address.
  ScreenServices::call_SNS_Default = [] {
    if (auto* social = Instance()) social->call_SNS_Default();
  };
  ScreenServices::call_ReviewURL = [] {
    if (auto* social = Instance()) social->call_ReviewURL();
  };
  ScreenServices::Android_URL = [] {
    auto* social = Instance();
    return social ? social->Android_URL : std::string();
  };
}

void SocialManager::OnDestroy() {
  // A duplicate being destroyed must not clear the hooks of the live manager. When the reference
  // is already empty, no other manager owns them and they are cleared.
  if (myInstance.get() != this && myInstance) return;
  ScreenServices::call_SNS_Default = nullptr;
  ScreenServices::call_ReviewURL = nullptr;
  ScreenServices::Android_URL = nullptr;
}

void SocialManager::call_ReviewURL() { world().platform().OpenURL(Android_URL); }

void SocialManager::call_SNS_Default() { call_SNS(0, ""); }

void SocialManager::call_SNS_SS_Default() { call_SNS_SS(0, ""); }

bool SocialManager::HasEntry(int index, bool withPicture) const {
  auto fits = [index](const std::vector<std::string>& list) {
    // The sign is tested before the cast; -1 as a size_t would be a huge index.
    return index >= 0 && static_cast<size_t>(index) < list.size();
  };
  if (fits(PushText) && (!withPicture || fits(PicturePath))) return true;
  world().log().Error("SocialManager: no share text or picture " + std::to_string(index));
  return false;
}

void SocialManager::call_SNS(int index, std::string extra) {
  // SNSshareFlg is true while no share is running. It is cleared only once the index is known to
  // be good, because from then on the routine has to set it back, and each of its return paths
  // does.
  if (!SNSshareFlg || !HasEntry(index, true)) return;
  SNSshareFlg = false;
  const auto i = static_cast<size_t>(index);
  StartRoutine(IE_SettingPicPath(PushText[i] + extra, MainPath + PicturePath[i]), "IE_SettingPicPath");
}

void SocialManager::call_SNS_SS(int index, std::string extra) {
  if (!SNSshareFlg || !HasEntry(index, false)) return;
  SNSshareFlg = false;
  // The empty picture path is what tells the routine to take a screenshot.
  StartRoutine(IE_SettingPicPath(PushText[static_cast<size_t>(index)] + extra, ""), "IE_SettingPicPath");
}

// Both strings are taken by value: the routine outlives the call that starts it, and references to
// the caller's temporaries would dangle after the first wait.
engine::Routine SocialManager::IE_SettingPicPath(std::string text, std::string picturePath) {
  file_Check = false;
  if (picturePath.empty()) {
    SS_Mode = true;
    co_await engine::EndOfFrame();
    bool captured = world().platform().CaptureScreenshot(kScreenshotFile);
    co_await engine::EndOfFrame();
    picturePath = world().platform().persistentFolder() + "/" + kScreenshotFile;
    co_await engine::NextFrame();
    // Shared only once the capture is on disk.
    file_Check = captured;
    SNS_Share(text, picturePath);
    co_return;
  }

  auto request = world().web().Get(packageUrl + picturePath);
  // Waits until the request is done or the time is up. Afterwards there are three cases: done with
  // an error, not done, and done with the picture's bytes.
  co_await engine::WaitRoutine(StartRoutine(WWW_TimeOutCheck(request, kPictureTimeOut), "WWW_TimeOutCheck"));
  if (request->done() && !request->error().empty()) {
    world().log().Info("DEBUG www.error" + request->error());
    SNSshareFlg = true;
    co_return;
  }
  if (!request->done()) {
    // After a timeout file_Check is still false, so this call sends nothing and only resets the
    // flags for the next share.
    SNS_Share(text, picturePath);
    co_return;
  }
  std::string folder = world().platform().persistentFolder();
  std::string copy;
  if (folder.empty()) {
    // A run without save data writes no files: the share names the packaged picture itself.
    copy = packageUrl + picturePath;
  } else {
    // The copy keeps the picture's extension: "Share/a.jpg" is stored as "PicSNSimg.jpg". The base
    // name is fixed, so the next picture of the same type overwrites it.
    copy = folder + "/" + kPictureCopy + std::filesystem::path(picturePath).extension().string();
    std::string error;
    if (!engine::WriteFile(copy, request->bytes(), &error)) {
      world().log().Info("DEBUG www.error" + error);
      SNSshareFlg = true;
      co_return;
    }
  }
  request.reset();
  file_Check = true;
  co_await engine::NextFrame();
  SNS_Share(text, copy);
}

// Returns normally in both cases and does not cancel the request, so the caller must ask done() to
// tell a timeout from an answer. Holding a shared pointer keeps the request alive during the wait.
engine::Routine SocialManager::WWW_TimeOutCheck(std::shared_ptr<engine::WebRequest> request, double seconds) {
  double start = world().time();
  while (!request->done()) {
    if (world().time() - start >= seconds) {
      world().log().Info("WWW_TimeOutCheck TimeOut");
      co_return;
    }
    co_await engine::NextFrame();
  }
}

std::string SocialManager::ShareMessage(const std::string& text, const std::string& storeUrl,
                                        const std::vector<std::string>& hashTags) {
  // Text "Hi", address "U" and tags "#a" and "#b" give "Hi", a tab, then " [Android]U #a #b " with
  // a trailing space.
  std::string message = text + "\t" + " [Android]" + storeUrl;
  if (!hashTags.empty()) {
    message += " ";
    for (const auto& tag : hashTags) message += tag + " ";
  }
  return message;
}

void SocialManager::SNS_Share(const std::string& text, const std::string& picturePath) {
  std::string message = ShareMessage(text, Android_URL, HashTag);
  SS_Mode = false;
  // Without a ready picture the platform call is left out, but the flag below is still set, or no
  // later share could start.
  if (file_Check) world().platform().Share(message, "", picturePath);
  SNSshareFlg = true;
}

void SocialManager::Call_Mall() { OpenInquiryMail(world(), email); }

void SocialManager::openURL(std::vector<std::string> args) {
  if (!args.empty()) world().platform().OpenURL(args[0]);
}

const engine::MethodTable& SocialManager::Methods() const {
  using T = SocialManager;
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("call_ReviewURL", &T::call_ReviewURL)
        .Add("call_SNS_Default", &T::call_SNS_Default)
        .Add("call_SNS_SS_Default", &T::call_SNS_SS_Default)
        .Add("Call_Mall", &T::Call_Mall)
        .Add<T, std::vector<std::string>>("openURL", &T::openURL);
    return t;
  }();
  return table;
}

SocialManager* InstallSocial(engine::World& world) {
  if (auto* existing = SocialManager::Instance()) return existing;
  auto* object = world.CreateObject("SocialManager");
  object->tag = "SocialManager";
  auto* social = object->AddComponent<SocialManager>();
  // The settings are applied after the component exists; that is soon enough, since the hooks read
  // the address only when called. An existing manager is returned above without reading the files
  // again.
  social->Apply(ReadSocialSettings(world));
  return social;
}

}  // namespace game
