#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace game {

// The ground-floor room at the end, with an ED item and the second profile card.
class bg20 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goKifuda;
  engine::Ref<engine::GameObject> goKitan;

  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }
  void SetupKifuda(bool on) { room::SetupCollectible(goKifuda.get(), on); }

  const engine::MethodTable& Methods() const override;
};

void RegisterBg20(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg20Layout();

}  // namespace game
