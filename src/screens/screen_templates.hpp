#pragma once
#include <string_view>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

// Template paths of the screens; the holders' template references point at them.
inline constexpr std::string_view kStartAnimationTemplate = "Prefabs/GameScene/StartAnimation";
inline constexpr std::string_view kGameOverTemplate = "Prefabs/GameScene/GameOver";
inline constexpr std::string_view kStageClearTemplate = "Prefabs/GameScene/StageClear";
inline constexpr std::string_view kMenuViewTemplate = "Prefabs/Menu/MenuView";
inline constexpr std::string_view kStageViewTemplate = "Prefabs/Title/StageView";

// The object trees. Each sets its controller's fields.
//   start title: children "Sprite_Background" (go_BG), "Sprite_Line" (go_line), "Sprite_StageNum"
//   (go_StageNum), their tweens disabled until played.
void BuildStartAnimationView(engine::GameObject& root);
//   game over: a panel on the root; forms "Ads" and "NoAds", both hidden until a Setup call.
void BuildGameOverView(engine::GameObject& root);
//   stage clear: a root widget; "FadeBlack" with its tween, buttons "Next", "Home", "Line", "TW".
void BuildStageClearView(engine::GameObject& root);
//   menu stand-in: a root widget, buttons "Title" and "Close".
void BuildMenuView(engine::GameObject& root);
//   stage select: a root panel; "Close", "Buttons" with "Stage0".."Stage7" (hidden), "FadeBlack".
void BuildStageView(engine::GameObject& root);

// Registers all five under the paths above.
void RegisterScreenTemplates(engine::World& world);

}  // namespace game
