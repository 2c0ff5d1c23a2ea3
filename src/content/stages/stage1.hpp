#pragma once
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"

namespace game {

// The first night on the second floor: the window and the closet, the way out past the ghost at
// the entrance down to the hot spring, then the night with the dinner and the ceiling.
class Stage1 : public StageFrame {
 public:
  static constexpr int kStage = 1;

  bool isOpenWindow = false;       // the bg04 window was opened in phase 1
  bool isOpenPanel = false;        // the bg05 closet door was tapped in phase 1
  bool bg07_door_tapped = false;   // the ghost at the entrance has been seen
  bool bg03_window_tapped = false; // the bg03 door was tried once in phase 3
  bool isDinnerDone = false;       // the dinner was served

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation \"1\""},
      {"CustomFunc01", "a quake 0.3 s later"},
      {"CustomFunc02", "bg03's door slides shut, then \"5\""},
      {"CustomFunc03", "bg04 with one window open, \"32\", the cursor on bg04"},
      {"CustomFunc04", "phase 1 on bg04, the navigation bar"},
      {"CustomFunc05", "phase 2"},
      {"CustomFunc06", "the ghost gone, the way to the garden"},
      {"CustomFunc07", "conversation \"9\""},
      {"CustomFunc08", "back up to bg04 for the night, \"10\""},
      {"CustomFunc10", "the dinner, \"13\""},
      {"CustomFunc11", "the ceiling board slides, then \"20\""},
      {"CustomFunc12", "every window flies open, \"14\""},
      {"CustomFunc13", "the ceiling view over bg05, a tap on it opens \"19\""},
      {"CustomFunc14", "\"22\", bg04 as the night left it"},
      {"Break01", "bg03's door shut at once"},
      {"Break02", "bg03's door rattles"},
      {"Break03", "bg04's passing pictures gone"},
  };
  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc02() override;
  void CustomFunc03() override;
  void CustomFunc04() override;
  void CustomFunc05() override;
  void CustomFunc06() override;
  void CustomFunc07() override;
  void CustomFunc08() override;
  void CustomFunc10() override;
  void CustomFunc11() override;
  void CustomFunc12() override;
  void CustomFunc13() override;
  void CustomFunc14() override;
  void Break01() override;
  void Break02() override;
  void Break03() override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;

 private:
  void Scene01_bg03(engine::GameObject* obj);
  void Scene01_bg04(engine::GameObject* obj);
  void Scene01_bg05(engine::GameObject* obj);
  void Scene0102_bg11(engine::GameObject* obj);
  void Scene0102_bg14(engine::GameObject* obj);
  void Scene02_bg03(engine::GameObject* obj);
  void Scene02_bg04(engine::GameObject* obj);
  void Scene02_bg07(engine::GameObject* obj);
  void Scene02_bg09(engine::GameObject* obj);
  void Scene02_bg16(engine::GameObject* obj);
  void Scene03_bg03(engine::GameObject* obj);
  void Scene03_bg04(engine::GameObject* obj);
  void Scene03_bg05(engine::GameObject* obj);
};

void RegisterStage1();
void Stage1Opened(std::vector<OpenedIndex>& out);

}  // namespace game
