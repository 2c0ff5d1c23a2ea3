#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/rooms/rooms_secret.hpp"
#include "content/stages/stage_frame.hpp"
#include "stage/views/stage_base_link.hpp"

namespace game {

class bg21;
class bg25;

// The first night on the secret floor: a man bound in bg24 freed with the sacred rope from the
// storehouse, the door of bg21 that opens after, the box under bg22's loose floorboard worked
// open with twelve slides, and its key in the door of bg25.
class Stage4 : public StageFrame, public Stage4Flags, public TrickBoxStage {
 public:
  static constexpr int kStage = 4;

  std::string index = "1";  // what CustomFunc00 opens
  engine::Ref<engine::GameObject> goPerson;
  engine::Ref<engine::GameObject> goItemRope;
  engine::Ref<engine::GameObject> goOverlay;
  bool isBoxTalk = false;  // swipes count from the first box talk on
  bool isRopeGot = false;
  bool isRopeUsed = false;
  bool isRelease = false;
  bool isDoorCloseTalk = false;
  bool isKeyGet = false;
  int iBoxStep = 0;
  bool isBG23Gone = false;
  bool isBG24Gone = false;
  // The room scripts of the last set-ups of bg21 and bg25, kept even when their rooms have gone:
  // the close-up of bg25 outlives its room and goes through the script that made it.
  std::shared_ptr<bg21> c21;
  std::shared_ptr<bg25> c25;

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "conversation `index`"},
      {"CustomFunc01", "arrows off, \"2\""},
      {"CustomFunc03", "back way only, bars hidden, monsters about"},
      {"CustomFunc04", "bg18's way ahead: bg22 without its set-up"},
      {"CustomFunc05", "the freed man fades away"},
      {"CustomFunc06", "the same, freed, back way only"},
      {"CustomFunc07", "bg21's open door: \"6\" once, then its notice"},
      {"CustomFunc08", "after \"6\": the door's notice"},
      {"CustomFunc09", "both ways"},
      {"CustomFunc10", "the box view closes; the first time, \"10\""},
      {"CustomFunc11", "the box view closes, both ways"},
      {"CustomFunc12", "bg25's close-up goes; the first time, \"15\""},
      {"CustomFunc13", "bg25's close-up goes, back way"},
      {"CustomFunc14", "nothing"},
      {"CustomFunc15", "both ways, monsters about"},
      {"getKey", "the key out of the opened box"},
      {"HideAllBottomUI", "both arrows on, the bottom views hidden"},
  };
  void CustomFunc00() override;
  void CustomFunc01() override;
  void CustomFunc03() override;
  void CustomFunc04() override;
  void CustomFunc05() override;
  void CustomFunc06() override;
  void CustomFunc07() override;
  void CustomFunc08() override;
  void CustomFunc09() override;
  void CustomFunc10() override;
  void CustomFunc11() override;
  void CustomFunc12() override;
  void CustomFunc13() override;
  void CustomFunc14() override {}
  void CustomFunc15() override;
  void getKey();
  void HideAllBottomUI();

  void controlPerson(bool on);
  void tapPerson();
  void controlItemRope(bool on);
  void getItemRope();
  void CallOverlay();
  int getBoxStep() const { return iBoxStep; }
  void addBoxStep() { ++iBoxStep; }
  void resetBoxStep() override { iBoxStep = 0; }

  const engine::MethodTable& Methods() const override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;
  void RemovePlacedObjects() override;
  void StartSteps() override;
  void CleanUp() override;

 private:
  void Scene01_bg14(engine::GameObject* obj);
  void Scene01_bg17(engine::GameObject* obj);
  void Scene01_bg18(engine::GameObject* obj);
  void Scene01_bg19(engine::GameObject* obj);
  void Scene01_bg21(engine::GameObject* obj);
  void Scene01_bg22(engine::GameObject* obj);
  void Scene01_bg23(engine::GameObject* obj);
  void Scene01_bg24(engine::GameObject* obj);
  void Scene01_bg25(engine::GameObject* obj);

  void Arrows(bool first, bool second);
  BottomViewController* Bottom(const char* hook);
  // Placed once over the room; a tap on it calls `tapped` while the stage lives.
  void PlaceTappable(engine::Ref<engine::GameObject>& field, const char* path, engine::GameObject* layer,
                     void (Stage4::*tapped)());
  // The tied man fades out and goes; true when he was there.
  bool FadePerson();
  bg21* Room21(const char* hook);
  bg25* Room25(const char* hook);
};

void RegisterStage4(engine::World& world);
void Stage4Opened(std::vector<OpenedIndex>& out);

}  // namespace game
