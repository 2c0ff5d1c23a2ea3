#pragma once
#include <string>
#include <vector>

#include "content/content.hpp"
#include "content/stages/stage_frame.hpp"
#include "engine/ref.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

class bg11;

// The creature over bg12 and the blood over the screen (the monster is the game scene's).
inline constexpr const char* kStage6ObokoTemplate = "Prefabs/Stage/Stage6_Oboko";
inline constexpr const char* kGuageOverBloodTemplate = "PrefabsCommon/GuageOverBlood";

// The sixth night, begun again on the secret floor: a hiding place in the closet of bg11, the
// creature feeding on the veranda bg12 that falls still, and the monster that rises at the foot
// of the stairs, goes, and comes back close enough to touch.
class Stage6 : public StageFrame {
 public:
  static constexpr int kStage = 6;

  std::string index = "1";  // what CustomFunc00 opens
  bool isPictureTapped = false;
  bool isHide = false;          // hidden in the closet of bg11
  bool isDagosakuDead = false;  // the creature of bg12 lies still
  engine::Ref<engine::GameObject> goStage6_Oboko;
  engine::Ref<engine::Sprite> uisStage6_Oboko;
  bool isBG12Gone = false;
  bool isBG14Gone = false;
  engine::Ref<bg11> c11;  // the script of bg11's last set-up; gone with its room

  int StageNumber() const override { return kStage; }

  // The hooks and the other methods its table calls by name, each with what it does;
  // they are declared below in the same order.
  static constexpr HookNote kHooks[] = {
      {"CustomFunc00", "arrows off, conversation `index`"},
      {"CustomFunc01", "arrows on, bars hidden"},
      {"CustomFunc02", "navigation, monsters about"},
      {"CustomFunc03", "\"3\" and hidden, or \"4\" when already"},
      {"CustomFunc04", "the closet shut, navigation"},
      {"CustomFunc05", "the creature over bg12, feeding"},
      {"CustomFunc06", "the creature falls still"},
      {"CustomFunc07", "the same, placing it first if needed; navigation, monsters"},
      {"CustomFunc08", "arrows off, \"8\""},
      {"CustomFunc09", "\"9\", the monster far off and small"},
      {"CustomFunc10", "\"10\""},
      {"CustomFunc11", "the monster rises"},
      {"CustomFunc12", "the monster goes; \"11\" a second later"},
      {"CustomFunc13", "the monster comes back"},
      {"CustomFunc14", "the monster close, still"},
      {"CustomFunc15", "the blood over the front layer"},
      {"CustomFunc16", "the monster and its effect gone from sight"},
      {"CustomFunc17", "the monster gone for good, \"13\""},
      {"NextIndex", "the effect, if gone; \"12\""},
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
  void CustomFunc09() override;
  void CustomFunc10() override;
  void CustomFunc11() override;
  void CustomFunc12() override;
  void CustomFunc13() override;
  void CustomFunc14() override;
  void CustomFunc15() override;
  void CustomFunc16() override;
  void CustomFunc17() override;
  void NextIndex();

  void HideOboko();
  void SetupBg18Door();
  void DelStage6_Oboko();

  const engine::MethodTable& Methods() const override;

 protected:
  void RoomCase(StageScene phase, const std::string& room, engine::GameObject* obj) override;
  void RemovePlacedObjects() override { DelStage6_Oboko(); }
  void StartSteps() override { Arrows(false); }
  void CleanUp() override;

 private:
  void Scene01_bg10(engine::GameObject* obj);
  void Scene01_bg11(engine::GameObject* obj);
  void Scene01_bg12(engine::GameObject* obj);
  void Scene01_bg14(engine::GameObject* obj);
  void Scene01_bg18(engine::GameObject* obj);
  void Scene01_bg25(engine::GameObject* obj);

  // Every tap inside the open closet of bg11.
  void ClosetTapped();
  void Arrows(bool on);
  engine::GameObject* Layer(bool middle) const;
  // The monster of CustomFunc09; none, with a line naming the hook, before it or after its end.
  engine::GameObject* Monster(const char* hook);
  // The effect on the middle layer at scale one, unless it is there already.
  void PlaceEffectIfGone();
  // Shakes the camera for the monster's growth (none without one), and its cry 1.5 s on.
  void Rumble(float seconds);
};

void RegisterStage6(engine::World& world);
void Stage6Opened(std::vector<OpenedIndex>& out);

}  // namespace game
