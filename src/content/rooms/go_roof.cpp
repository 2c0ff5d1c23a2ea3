/*
 * Registers the ceiling overlay: a full-screen picture, a board on it and a tap area over the
 * board, stacked by depth.
 */
#include "content/rooms/go_roof.hpp"

#include "content/rooms/room_common.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/ui.hpp"

namespace game {

void RegisterGoRoof(engine::World& world) {
  world.RegisterTemplate(kGoRoofTemplate, [](engine::GameObject& root) {
    auto* ceiling = root.AddComponent<engine::Texture>();
    ceiling->width = engine::kScreenWidth;
    ceiling->height = engine::kScreenHeight;
    // Above the room it covers, below the conversation window.
    ceiling->depth = 15;
    ceiling->SetTexture("BG/bg05_roof");
    ceiling->SetAlpha(0);
    auto* board = root.world().CreateObject("Texture_Top", &root)->AddComponent<engine::Texture>();
    board->width = 320;
    board->height = 200;
    board->depth = 16;
    board->SetTexture("BG/bg05_roof_top");
    // AddTrigger sets depth 10, which would put the area under the ceiling at 15 and the board at
    // 16, so it is raised to 17.
    room::AddTrigger(root, "Trigger", 0, 0, 320, 200, true)->GetComponent<engine::Widget>()->depth = 17;
  });
}

}  // namespace game
