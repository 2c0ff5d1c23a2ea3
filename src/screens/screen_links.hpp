#pragma once
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// What the screens need from the game scene's holder without knowing the stage engine: the stage
// engine's SceneGameController implements it.
class GameSceneHolder {
 public:
  virtual ~GameSceneHolder() = default;
  // The header and footer object (with the descendant "Sprite_Top/Label"), or none.
  virtual engine::GameObject* HeaderFooter() const = 0;
};

// The advert banners, the share sheet and the store page, reached through hooks that the advert
// and social services set when they exist. Unset: a debug-log line stands in (and the store page
// has no address).
struct ScreenServices {
  static inline std::function<void(int slot, bool show)> ctrlShowBanner;
  static inline std::function<void()> call_SNS_Default;
  static inline std::function<void()> call_ReviewURL;
  static inline std::function<std::string()> Android_URL;

  static void ShowBanner(int slot, bool show);
  static void Share();
  static void Review();
  static std::string StoreUrl();
};

}  // namespace game
