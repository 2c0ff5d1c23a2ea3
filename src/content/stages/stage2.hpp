#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"

namespace game {

// The second stage: one phase in which the house is searched in a fixed order of first visits.
// The ground-floor rooms bg19, then bg17 (outside the second floor), then bg18 open their talks in
// that order, and the way to the garden opens once all three have; the wrecked car bg16, then
// bg20, the last of them, ends the night.
class Stage2 : public StageFrame {
 public:
  static constexpr int kStage = 2;

  bool isBG19Gone = false;
  bool isBG17Gone = false;
  bool isBG18Gone = false;
  bool isBG16Gone = false;
  bool isBG20Gone = false;

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation \"1\""},
      {"CustomFunc01", "the house's music, unless it already plays; the arrows"},
  };
  void CustomFunc00() override;
  void CustomFunc01() override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;

 private:
  void SetupDoorRoom(engine::GameObject* obj);    // bg03
  void SetupGardenDoor(engine::GameObject* obj);  // bg07
  void SetupCar(engine::GameObject* obj);         // bg16
  void SetupGarden(engine::GameObject* obj);      // bg15
  // The room's script; none, with a line, when the room object lacks it.
  template <class R>
  R* RoomScript(engine::GameObject* obj, std::string_view room);
  // The talk of the room's first visit in order, if its turn has come.
  void FirstVisit(const std::string& room);
};

void RegisterStage2();
void Stage2Opened(std::vector<OpenedIndex>& out);

}  // namespace game
