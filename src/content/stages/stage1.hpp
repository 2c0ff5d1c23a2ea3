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

  void CustomFunc00() override;  // conversation "1"
  void CustomFunc01() override;  // a quake 0.3 s later
  void CustomFunc02() override;  // bg03's door slides shut, then "5"
  void CustomFunc03() override;  // bg04 with one window open, "32", the cursor on bg04
  void CustomFunc04() override;  // phase 1 on bg04, the navigation bar
  void CustomFunc05() override;  // phase 2
  void CustomFunc06() override;  // the ghost gone, the way to the garden
  void CustomFunc07() override;  // conversation "9"
  void CustomFunc08() override;  // back up to bg04 for the night, "10"
  void CustomFunc10() override;  // the dinner, "13"
  void CustomFunc11() override;  // the ceiling board slides, then "20"
  void CustomFunc12() override;  // every window flies open, "14"
  void CustomFunc13() override;  // the ceiling view over bg05, a tap on it opens "19"
  void CustomFunc14() override;  // "22", bg04 as the night left it
  void Break01() override;       // bg03's door shut at once
  void Break02() override;       // bg03's door rattles
  void Break03() override;       // bg04's passing pictures gone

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
