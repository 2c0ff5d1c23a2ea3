#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/rooms/room_common.hpp"
#include "foundation/message_buttons.hpp"
#include "foundation/pp_manager.hpp"
#include "stage/stage_fixture.hpp"

namespace room_test {

using engine::GameObject;

inline std::string RoomAssets() {
  return (std::filesystem::path(__FILE__).parent_path() / "assets").string();
}

// The real rooms in the stage engine's test stage, on this folder's tables and art: conversation
// "1" of "Stage1" opens at the start, and "Common" holds the notices the rooms show ("1", "6",
// "7") with the engine's own ("61", "62", "64"). Enter() starts the stage; Show() puts a room up
// the way the stages do, with the stage number the room reads at its creation.
class RoomTest : public stage_test::StageTest {
 public:
  RoomTest() {
    world.resources().SetRoot(RoomAssets());
    game::RegisterRoomsInside(world);
    game::RegisterRoomsOutside(world);
    // The rooms' own sounds, which the stages' audio objects carry in the game.
    for (const char* sound : {"fusuma", "mado", "tenjyo", "giii"}) world.audio().RegisterItem(sound, 0.5);
  }

  // The game scene with the test stage, past its start title: input on, conversation "1" open.
  void Enter() {
    LoadAndStart();
  }

  // The room shown by the stage while stage `number` is played; its start steps have run after
  // this (one frame).
  GameObject* Show(const std::string& room, int number) {
    GameObject* shown = ShowOnly(room, number);
    world.Step();
    return shown;
  }
  // The same, with only the creation steps run.
  GameObject* ShowOnly(const std::string& room, int number) {
    game::AppManager::instance()->iChallengeStgNum(number);
    return stage()->ShowRoom(room);
  }
  // A room made where there is no game scene (the gallery shows some rooms in the title scene).
  GameObject* Stray(const std::string& room, int number = 1) {
    game::AppManager::instance()->iChallengeStgNum(number);
    GameObject* made = world.Instantiate("Prefabs/BG/" + room);
    world.Step();
    return made;
  }

  // The room's object of that name (inactive ones too).
  static GameObject* Part(GameObject* room, const std::string& name) { return room ? room->Find(name) : nullptr; }
  static bool Active(GameObject* object) { return object && object->activeSelf(); }
  // The pictures made from the texture template under this object, in creation order.
  static std::vector<std::string> Pictures(GameObject* under) {
    std::vector<std::string> out;
    if (!under) return out;
    for (auto* child : under->children())
      if (child->name == "Texture(Clone)")
        if (auto* t = child->GetComponent<engine::Texture>()) out.push_back(t->texturePath());
    return out;
  }
  float Gauge() { return gauge()->CurrentProgressBarValue(); }
  int CountWhere(const std::string& ev, const std::string& key, const std::string& value) {
    int n = 0;
    for (auto& e : world.events().Of(ev)) n += e.value(key, std::string()) == value;
    return n;
  }

  template <class T>
  static T* Script(GameObject* room) {
    return room ? room->GetComponent<T>() : nullptr;
  }

  // The normal end recorded (or not) in the save data, as the collectibles read it.
  void NormalEnd(bool reached) { game::PPManager::instance()->SetInt("Normal_End", reached ? 1 : 0, 1); }

  // How many times the notice of "Common" with this index has come on screen (its first row).
  int Notices(const std::string& index) {
    const auto* rows = stage() ? stage()->mListCommon.Find(index) : nullptr;
    if (!rows || rows->empty()) return 0;
    auto first = rows->front()->Find("Sentence");
    if (!first) return 0;
    int n = 0;
    for (auto& e : world.events().Of("row"))
      n += e.value("index", std::string()) == index && e.value("sentence", std::string()) == *first;
    return n;
  }
  bool Warned() {
    for (const auto& line : world.log().lines())
      if (line.level >= engine::LogLevel::Warning) return true;
    return false;
  }
  // Callbacks handed to rooms count their calls here.
  game::room::Callback Counter(int& count) {
    return [&count] { ++count; };
  }
};

}  // namespace room_test
