#pragma once
#include <functional>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

// The app's first scene: the kept manager object and the loader that moves on to the title.
inline constexpr const char* kStartupScene = "SceneInit";
inline constexpr const char* kTitleScene = "SceneTitle";

// Adds managers of later layers (adverts, sharing) to the manager object.
using ManagerExtras = std::function<void(engine::GameObject& managers)>;

// The object tagged "AppManager" with AppManager, GlobalData and PPManager (and the extras).
// In the start-up scene it is the one kept manager; a copy in a later scene removes itself.
engine::GameObject* BuildManagerObject(engine::World& world, const ManagerExtras& extras = {});

// The fade of a scene change, the dimming overlay and the prologue's opening background.
void RegisterFoundationTemplates(engine::World& world);

// Registers the start-up scene, a stand-in title scene (only while no real one is registered)
// and the foundation's templates. The app then loads kStartupScene.
void RegisterFoundation(engine::World& world, ManagerExtras extras = {});

}  // namespace game
