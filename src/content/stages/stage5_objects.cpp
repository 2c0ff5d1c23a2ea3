// What stage 5 places over the rooms, its registration and the conversations its code opens.
#include "content/stages/stage5.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "stage/script_set.hpp"

namespace game {

using engine::GameObject;

namespace {

constexpr const char* kAtlas = "Atlas_Stage5";

}  // namespace

void RegisterStage5(engine::World& world) {
  StageRegistry::Register(Stage5::kStage, [](GameObject& object) -> StageBase* { return object.AddComponent<Stage5>(); });
  RegisterStageAudio(world, Stage5::kStage, {{"parin", 1.0}, {"giii", 1.0}, {"gishi", 1.0}, {"katya", 1.0}});
  // The girl bound to the far wall; the rope across her, drawn over her, shows only when asked.
  world.RegisterTemplate(kGirlTemplate, [](GameObject& root) {
    PlacedSprite(root, kAtlas, "bg28_girl", 0, -20, 300, 600, 15);
    GameObject* nawa = root.world().CreateObject("Nawa", &root);
    PlacedSprite(*nawa, kAtlas, "bg28_nawa", 0, 20, 220, 160, 16);
    nawa->SetActive(false);
  });
  world.RegisterTemplate(kStoneTemplate,
                         [](GameObject& root) { PlacedSprite(root, kAtlas, "bg27_stone", -140, -300, 120, 90, 15); });
  // The logo fades in by itself and takes the tap that ends the night.
  world.RegisterTemplate(kBadEndLogoTemplate, [](GameObject& root) {
    PlacedSprite(root, kAtlas, "badend_logo", 0, 0, 560, 240, 320)->SetAlpha(0);
    auto* fade = root.AddComponent<engine::TweenAlpha>();
    fade->from = 0;
    fade->to = 1;
    fade->duration = 2.0f;
  });
}

void Stage5Opened(std::vector<OpenedIndex>& out) {
  const std::vector<std::pair<const char*, const char*>> stage = {
      {"1", "Stage5.CustomFunc00"},
      {"2", "Stage5.SetupRoomScene01 bg26"},
      {"3", "Stage5.SetupRoomScene01 bg28"},
      {"4", "Stage5.SetupRoomScene01 bg28 after the time ran out"},
      {"5", "Stage5.CustomFunc04"},
      {"6", "Stage5.getItemStone"},
      {"7", "Stage5.getItemPiece"},
      {"8", "Stage5.OnGirlBg28Click with the piece"},
      {"10", "Stage5.OnNawaClick"},
      {"11", "Stage5.CustomFunc08"},
      {"12", "Stage5.CustomFunc09 after the monster"},
      {"13", "Stage5.CustomFunc11"},
      {"14", "Stage5.CustomFunc12"},
      {"16", "Stage5.CustomFunc15"},
      {"17", "Stage5.OnGirlBg28Click"},
      {"6", "item view of the stone"},
      {"7", "item view of the mirror piece"},
  };
  for (const auto& [index, where] : stage) out.push_back({"Stage5", index, where});
}

}  // namespace game
