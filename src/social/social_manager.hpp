#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "screens/social_settings.hpp"

namespace engine {
class WebRequest;
class World;
}  // namespace engine

namespace game {

// Sharing, the store's review page and the inquiry mail; one object kept across scene loads. One
// share is prepared at a time: its picture (a packaged one copied beside the save data, or a
// screenshot) is written before the share sheet gets it.
class SocialManager : public engine::Component, public ShareSettings {
 public:
  // No share is being prepared.
  bool SNSshareFlg = true;
  bool SS_Mode = false;
  // The share's picture file has been made.
  bool file_Check = false;
  // Where the packaged pictures are read from: the assets folder as a file:// URL, ending in "/".
  std::string packageUrl;

  static inline engine::Ref<SocialManager> myInstance;
  static SocialManager* Instance() { return myInstance.get(); }

  void Apply(const ShareSettings& settings) { static_cast<ShareSettings&>(*this) = settings; }

  void Awake() override;
  void OnDestroy() override;

  void call_ReviewURL();
  void call_SNS_Default();
  void call_SNS(int index, std::string extra);
  void call_SNS_SS_Default();
  void call_SNS_SS(int index, std::string extra);
  void Call_Mall();
  void openURL(std::vector<std::string> args);

  // The shared text: the text, a tab, the store page and the hashtags, each followed by a blank.
  static std::string ShareMessage(const std::string& text, const std::string& storeUrl,
                                  const std::vector<std::string>& hashTags);

  const engine::MethodTable& Methods() const override;

 private:
  // False (and a log line) for an index that either list the share reads lacks.
  bool HasEntry(int index, bool withPicture) const;
  engine::Routine IE_SettingPicPath(std::string text, std::string picturePath);
  engine::Routine WWW_TimeOutCheck(std::shared_ptr<engine::WebRequest> request, double seconds);
  void SNS_Share(const std::string& text, const std::string& picturePath);
};

// The social manager in the start-up scene, set up from the data files, and the screens' share
// and review calls hooked to it.
SocialManager* InstallSocial(engine::World& world);

}  // namespace game
