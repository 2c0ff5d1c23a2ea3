#pragma once
#include "content/rooms/rooms_secret.hpp"

namespace game {

// The far end of the secret floor: only a way back.
class bg28 : public room::PassageRoom {
 public:
  void Awake() override;
};

void RegisterBg28(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg28Layout();

}  // namespace game
