#pragma once
#include "content/rooms/room_common.hpp"
#include "engine/component.hpp"
#include "engine/ref.hpp"

namespace game {

// The ground-floor hall by the stairs; it holds the first profile card. The gallery shows it
// outside the game scene too, so anchoring its arrows there does nothing.
class bg14 : public engine::Component {
 public:
  engine::Ref<engine::GameObject> goKifuda;

  void Start() override { room::AnchorToBottomView(gameObject()->Find("Go_Navigation"), "bg14"); }
  void SetupKifuda(bool on) { room::SetupCollectible(goKifuda.get(), on); }

  const engine::MethodTable& Methods() const override;
};

void RegisterBg14(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg14Layout();

}  // namespace game
