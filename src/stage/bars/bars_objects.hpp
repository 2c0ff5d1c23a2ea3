#pragma once
#include <string_view>

#include "engine/game_object.hpp"
#include "engine/math.hpp"
#include "engine/world.hpp"

namespace game {

class TimerProgressBarController;
class ItemBarController;
class FogMng;

// Templates of the bars and effects, by path.
inline constexpr std::string_view kItemSlotTemplate = "Prefabs/GameScene/ItemSlot";
inline constexpr std::string_view kGarekiTemplate = "Prefabs/Stage/Stage7_Gareki";

// Registers the item slot and the rubble templates.
void RegisterBarTemplates(engine::World& world);

// The scene objects of "SceneGame" that the bars own; the scene builder calls these on the objects
// it places (inside its construction, so fields are in place before the wakes).
//   gauge: a progress bar on root, a child "Effect" with its own, an overlay sprite "SpriteEffect"
//   (active, alpha 0), a background "Background", and an icon "Icon" with a looping scale pulse.
TimerProgressBarController* BuildGaugeBar(engine::GameObject& root, float startValue = 1);
//   item bar: a grid child "Grid"; slots come from kItemSlotTemplate.
ItemBarController* BuildItemBar(engine::GameObject& root);
//   fog: a texture that drifts on a position tween from `from` to `to`.
FogMng* BuildFog(engine::GameObject& root, engine::Vec3 from, engine::Vec3 to);

}  // namespace game
