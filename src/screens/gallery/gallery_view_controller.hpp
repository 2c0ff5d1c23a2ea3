#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/ref.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

class GalleryConversatiobBase;
class PPManager;

// The gallery over the title: the short story, the profiles (after the normal end), the after
// story (after the true end) and the completion rate. The stories play as children of the view
// behind a white cross-fade; the first after story that ends without a review asks for one.
class GalleryViewController : public ExtendedBehavior {
 public:
  engine::Ref<engine::GameObject> oButtonClose;
  engine::Ref<engine::GameObject> oButtonOnsen;
  engine::Ref<engine::GameObject> oButtonProfile;
  engine::Ref<engine::GameObject> oButtonTrueEnd;
  engine::Ref<engine::GameObject> oProfileOn;
  engine::Ref<engine::GameObject> oProfileOff;
  engine::Ref<engine::GameObject> goTexture;
  engine::Ref<engine::GameObject> goFadeWhite;
  std::array<engine::Ref<engine::GameObject>, 4> oProfileIcon;
  engine::Ref<engine::Label> uilComplete;
  engine::Ref<engine::Sprite> uisOnsen;
  engine::Ref<engine::Sprite> uisTrueEnd;
  engine::Ref<engine::GameObject> oProfile;
  engine::Ref<engine::UICamera> goCamera;

  void Start() override;
  void OnDestroy() override;
  // The entries from the save data as it is now; run again whenever the save data's
  // ProgressChanged is raised while the view is open.
  void SetupButton();
  void setProfileIcon();
  void showProfile(int n);
  void closeProfile();
  void ShowAfterStory();
  void ShowReviewView();

  // The story playing now, or none.
  GalleryConversatiobBase* story() const;

  const engine::MethodTable& Methods() const override;

 private:
  void ShowShortStory();
  // Camera off, all audio stopped, "button", the white fade up; then the story from its template.
  void OpenStory(const std::string& path, std::function<void()> onClose);
  void CloseShortStory();
  void CloseAfterStory();
  void PlayGalleryMusic();
  void SetCamera(bool on);

  engine::Ref<engine::GameObject> story_;
  engine::Ref<PPManager> progress_;  // whose ProgressChanged the view follows
  uint64_t progressToken_ = 0;
  bool onsenBound_ = false;
  bool trueEndBound_ = false;
  bool closing_ = false;
};

}  // namespace game
