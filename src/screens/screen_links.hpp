#pragma once
#include <functional>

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

// The advert banners and the share sheet, reached through hooks that the advert and social
// services set when they exist. Unset: a debug-log line stands in.
struct ScreenServices {
  static inline std::function<void(int slot, bool show)> ctrlShowBanner;
  static inline std::function<void()> call_SNS_Default;

  static void ShowBanner(int slot, bool show);
  static void Share();
};

}  // namespace game
