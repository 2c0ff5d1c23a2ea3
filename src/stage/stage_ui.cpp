/*
 * Small setters, and one reader, for labels, sprites, alpha and taps; a missing label, sprite or
 * listener is passed over without an error.
 */
#include "stage/stage_ui.hpp"

#include "engine/ui/input.hpp"
#include "engine/world.hpp"

namespace game::ui {

void SetOutline(engine::Label* label) {
  if (label) label->effect = engine::LabelEffect::Outline;
}

void SetSprite(engine::Sprite* sprite, std::string_view name) {
  if (!sprite) return;
  sprite->spriteName = std::string(name);
  sprite->MakePixelPerfect();
}

void SetAlpha(engine::GameObject* object, float alpha) {
  if (!object) return;
  // The widget comes first, so an object with both components has its panel's alpha left alone.
  if (auto* w = object->GetComponent<engine::Widget>()) {
    w->SetAlpha(alpha);
  } else if (auto* p = object->GetComponent<engine::Panel>()) {
    p->SetAlpha(alpha);
  }
}

float Alpha(const engine::GameObject* object) {
  // A null object, or one with neither component, reads as 1.
  if (!object) return 1;
  if (auto* w = object->GetComponent<engine::Widget>()) return w->alpha();
  if (auto* p = object->GetComponent<engine::Panel>()) return p->alpha();
  return 1;
}

void ReplaceTap(engine::GameObject* object, std::function<void()> handler) {
  auto* listener = engine::UIEventListener::Get(object);
  if (listener) listener->onClick.Set(std::move(handler));
}

}  // namespace game::ui
