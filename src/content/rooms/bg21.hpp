#pragma once
#include <array>
#include <string>
#include <utility>

#include "content/rooms/room_common.hpp"
#include "content/rooms/rooms_secret.hpp"
#include "engine/ui/input.hpp"
#include "engine/ui/sprite.hpp"

namespace game {

// The looks of the door and the notice (table "Common") a tap on each shows.
inline const std::array<std::pair<std::string, std::string>, 3> kBg21DoorNotices = {{
    {"bg21_tobira1", "46"},
    {"bg21_tobira2", "47"},
    {"bg21_tobira3", "48"},
}};

// The first room of the secret floor: a door with three looks. Its go-back button leads on to
// bg22; its go-ahead button goes nowhere. From stage 6 on the door stands broken.
class bg21 : public room::SecretRoom {
 public:
  engine::Ref<engine::Sprite> oSpriteDoor;
  engine::Ref<engine::BoxCollider> bcSpriteDoor;

  void Awake() override;

  void SetupSpriteDoor(std::string name);
  void SetupDoorCollider();
  // The door's tap handlers become this one.
  void OnDoorClick(room::Callback callback);
  // The door's tap shows the notice of its look; a look without one leaves the handlers as they are.
  void OnDoorClickBase();

  const engine::MethodTable& Methods() const override;

 private:
  engine::GameObject* Door() const;
};

void RegisterBg21(engine::World& world);
// The template's layout, which the content checker reads too.
const room::Layout& Bg21Layout();

}  // namespace game
