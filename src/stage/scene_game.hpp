#pragma once
#include <string>
#include <utility>
#include <vector>

namespace engine {
class World;
}

namespace game {

inline constexpr const char* kSceneGame = "SceneGame";
// The plain full-screen texture; its copies are named "Texture(Clone)".
inline constexpr const char* kTextureTemplate = "Prefabs/GameScene/Texture";
// The scene's own monster, its effect and the white screen; stages place them too.
inline constexpr const char* kObokosamaTemplate = "Prefabs/GameScene/Obokosama";
inline constexpr const char* kObokosamaEffectTemplate = "Prefabs/GameScene/ObokosamaEffect";
inline constexpr const char* kTextureWhiteTemplate = "PrefabsCommon/TextureWhite";

// Registers the game scene "SceneGame" and every template it and the stage engine create
// ("Prefabs/GameScene/...", "PrefabsCommon/...", "Prefabs/Audio/...", and those of the window,
// the bars and the screens). Room templates ("Prefabs/BG/...") belong to the stage content.
void RegisterSceneGame(engine::World& world);
// The sounds and music (item, length in seconds) that every stage's audio object carries; a
// stage's own audio template adds its sounds to these.
std::vector<std::pair<std::string, double>> StageCommonAudio();

}  // namespace game
