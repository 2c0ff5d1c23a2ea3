#pragma once

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kSceneGame = "SceneGame";
// The plain full-screen texture; its copies are named "Texture(Clone)".
inline constexpr const char* kTextureTemplate = "Prefabs/GameScene/Texture";

// Registers the game scene "SceneGame" and every template it and the stage engine create
// ("Prefabs/GameScene/...", "PrefabsCommon/...", "Prefabs/Audio/...", and those of the window,
// the bars and the screens). Room templates ("Prefabs/BG/...") belong to the stage content;
// RegisterPlainRooms adds plain ones (tagged with the room, with both vertical arrows) for
// tests and the driver.
void RegisterSceneGame(engine::World& world);
void RegisterPlainRooms(engine::World& world);

}  // namespace game
