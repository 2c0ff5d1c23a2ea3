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

// Hands the notice triggers' taps to the stage, for a stage that does not take them itself.
class NoticeRelay : public engine::Component, public game::INoticeHost {
 public:
  void ShowNoticeAtIndex(const std::string& index) override {
    if (auto* stage = gameObject()->GetComponent<game::StageBase>()) stage->ShowNoticeAtIndex(index);
  }
};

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
  }

  // The game scene with the test stage, past its start title: input on, conversation "1" open.
  void Enter() {
    LoadAndStart();
    auto* sm = world.FindWithTag("SceneManager");
    if (sm && !dynamic_cast<game::INoticeHost*>(stage())) sm->AddComponent<NoticeRelay>();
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

  template <class T>
  static T* Script(GameObject* room) {
    return room ? room->GetComponent<T>() : nullptr;
  }

  // The normal end recorded (or not) in the save data, as the collectibles read it.
  void NormalEnd(bool reached) { game::PPManager::instance()->SetInt("Normal_End", reached ? 1 : 0, 1); }

  // How many rows of this index have been shown so far (notices and conversations alike).
  int Shown(const std::string& index) {
    int n = 0;
    for (const auto& row : Rows()) n += row == index;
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
