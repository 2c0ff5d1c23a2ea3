#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace game {

// A ground-floor room that holds an ED item and nothing else.
class bg19 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goKitan;

  void SetupKitan(bool on) { room::SetupCollectible(goKitan.get(), on); }

  const engine::MethodTable& Methods() const override;
};

void RegisterBg19(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg19Layout();

}  // namespace game
