#pragma once
#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_secret.hpp"

namespace game {

// A room of the secret floor that leads on and holds the fifth stage's ED item.
class bg26 : public room::PassageRoom {
 public:
  engine::Ref<engine::GameObject> goKitan;

  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

  const engine::MethodTable& Methods() const override;
};

void RegisterBg26(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg26Layout();

}  // namespace game
