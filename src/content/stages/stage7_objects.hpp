#pragma once
#include "engine/world.hpp"

// The pictures the last night places over its rooms and layers.
namespace game::stage7 {

inline constexpr const char* kArrow = "Prefabs/Stage/Stage7_Arrow";
inline constexpr const char* kTrueEndArrow = "Prefabs/Stage/TrueEnd_Arrow";
inline constexpr const char* kMasumi = "Prefabs/Stage/Stage7_Masumi";
inline constexpr const char* kMasumiBound = "Prefabs/Stage/Stage7_Masumi_2";  // child "Nawa", the rope
inline constexpr const char* kDoor = "Prefabs/Stage/DoorBg25";
inline constexpr const char* kGareki = "Prefabs/Stage/Stage7_Gareki";
inline constexpr const char* kObokosamaEnd = "Prefabs/GameScene/Obokosama_End";
inline constexpr const char* kUwabami = "Prefabs/Stage/Stage7_Uwabami";
inline constexpr const char* kTrueEndUwabami = "Prefabs/Stage/TrueEnd_Uwabami";
inline constexpr const char* kJouhatsu = "Prefabs/Stage/Stage7_Jouhatsu";
inline constexpr const char* kMiko = "Prefabs/Stage/Stage7_Miko";  // with its own alpha tween
inline constexpr const char* kYumihiki = "Prefabs/Stage/Stage7_Yumihiki";
inline constexpr const char* kKuchiyose = "Prefabs/Stage/TrueEnd_Kuchiyose";
inline constexpr const char* kDeadPerson = "Prefabs/Stage/Stage7_DeadPerson";
inline constexpr const char* kObokosamaBg26 = "Prefabs/Stage/ObokosamaBg26";  // child "KiraKira", the glitter
inline constexpr const char* kIbukuro = "Prefabs/Stage/Stage7_Ibukuro";  // "Sprite1", "Sprite2", "Sprite2/Leg"
inline constexpr const char* kSandou = "Prefabs/BG/bg_event_sandou";
inline constexpr const char* kBg29 = "Prefabs/BG/bg29";

// The templates above that the game scene does not bring itself.
void RegisterObjects(engine::World& world);

}  // namespace game::stage7
