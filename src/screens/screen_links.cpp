/*
 * Passes each request from the screens to its hook, or writes an info line when the hook is unset.
 */
#include "screens/screen_links.hpp"

#include <string>

#include "engine/world.hpp"

namespace game {

void ScreenServices::ShowBanner(int slot, bool show) {
  if (ctrlShowBanner) {
    ctrlShowBanner(slot, show);
    return;
  }
  // These functions are static and have no world of their own, so they log through the current one
  // and stay silent when there is none.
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

void ScreenServices::Review() {
  if (call_ReviewURL) {
    call_ReviewURL();
    return;
  }
  if (auto* world = engine::World::Current()) world->log().Info("call_ReviewURL");
}

std::string ScreenServices::StoreUrl() {
  if (Android_URL) return Android_URL();
  if (auto* world = engine::World::Current()) world->log().Info("Android_URL: no social manager");
  return {};
}

}  // namespace game
