#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/game_object.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/ui/widget.hpp"

// The few toolkit steps the stage engine takes, in one place.
namespace game::ui {

// Either kind of label: the toolkit's or the conversation window's.
template <class L>
void SetText(L* label, std::string_view text) {
  if (label) label->text = std::string(text);
}
void SetOutline(engine::Label* label);
template <class L>
  requires requires(L l) { l.effectStyle; }
void SetOutline(L* label) {
  if (label) label->effectStyle = L::Effect::Outline;
}
// The sprite's name, then its size from the sprite.
void SetSprite(engine::Sprite* sprite, std::string_view name);
// The alpha of the object's widget, or of its panel when it has no widget.
void SetAlpha(engine::GameObject* object, float alpha);
float Alpha(const engine::GameObject* object);
// The object's tap handlers become this one.
void ReplaceTap(engine::GameObject* object, std::function<void()> handler);

}  // namespace game::ui
