#pragma once

namespace engine {
class World;
}

namespace game {

// Registers the game scene "SceneGame" and every template it and the stage engine create
// ("Prefabs/GameScene/...", "PrefabsCommon/...", "Prefabs/Audio/...", the views' templates).
// Room templates ("Prefabs/BG/...") belong to the stage content; RegisterPlainRooms adds plain
// ones (tagged, with the two vertical arrows) for tests and the driver.
void RegisterSceneGame(engine::World& world);
void RegisterPlainRooms(engine::World& world);

}  // namespace game
