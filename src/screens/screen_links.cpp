#include "screens/screen_links.hpp"

#include <string>

#include "engine/audio.hpp"
#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game {

void ListenTap(engine::GameObject* target, std::string sound, std::function<void()> callback) {
  auto* listener = engine::UIEventListener::Get(target);
  if (!listener) return;
  listener->onClick.Add([sound = std::move(sound), callback = std::move(callback)](engine::GameObject* tapped) {
    if (!sound.empty() && tapped) tapped->world().audio().PlaySound(sound);
    if (callback) callback();
  });
}

void ScreenServices::ShowBanner(int slot, bool show) {
  if (ctrlShowBanner) {
    ctrlShowBanner(slot, show);
    return;
  }
  if (auto* world = engine::World::Current())
    world->log().Info("ctrlShowBanner " + std::to_string(slot) + (show ? " true" : " false"));
}

void ScreenServices::Share() {
  if (call_SNS_Default) {
    call_SNS_Default();
    return;
  }
  if (auto* world = engine::World::Current()) world->log().Info("call_SNS_Default");
}

}  // namespace game
