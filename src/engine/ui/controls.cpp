/*
 * Small UI controls that hold a little state and push it onto widgets, sprites or positions.
 * Setters store the state first and then refresh the display, and a referenced widget is looked up
 * at each use, so an absent one just skips that step. The animation and the anchor work again on
 * every Update, while the grid lays out only on Start or when Reposition is called.
 */
#include "engine/ui/controls.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/game_object.hpp"
#include "engine/resources.hpp"
#include "engine/world.hpp"
#include "engine/ui/sprite.hpp"

namespace engine {

// ---- ProgressBar

void ProgressBar::SetValue(float value) {
  // NaN is caught first because clamp's comparisons are all false for it and would let it through.
  value_ = std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f);
  Refresh();
}

void ProgressBar::Refresh() {
  auto* fg = foreground.get();
  if (!fg) return;
  if (auto* image = dynamic_cast<ImageWidget*>(fg); image && image->fillType == FillType::Filled) {
    image->SetFillAmount(value_);
  } else if (auto* bg = background.get()) {
    fg->width = bg->width * value_;
  }
}

// ---- Grid

void Grid::Reposition() {
  if (!gameObject()) return;
  int i = 0;
  for (auto* child : gameObject()->children()) {
    int along = maxPerLine > 0 ? i % maxPerLine : i;
    int line = maxPerLine > 0 ? i / maxPerLine : 0;
    bool horizontal = arrangement == Arrangement::Horizontal;
    float x = (horizontal ? along : line) * cellWidth;
    float y = -(horizontal ? line : along) * cellHeight;
    child->localPosition = {x, y, child->localPosition.z};
    ++i;
  }
}

// ---- Toggle

const MethodTable& Toggle::Methods() const {
  static const MethodTable table = [] {
    MethodTable t;
    t.Add("OnClick", &Toggle::OnClick);
    return t;
  }();
  return table;
}

void Toggle::ShowMark() {
  if (auto* mark = activeSprite.get()) mark->SetAlpha(value_ ? 1.f : 0.f);
}

// The value and the mark are updated before the event, so listeners see the new state.
void Toggle::Change(bool value) {
  value_ = value;
  ShowMark();
  onChange.Raise(gameObject());
}

void Toggle::SetValue(bool value) {
  if (value == value_) return;
  if (value && group != 0 && gameObject()) {
    // Collected first and switched off after the walk, because each Change runs listeners that may
    // destroy or switch other toggles. That is why each reference and its value are checked again
    // below. This toggle still reads off until the others are done.
    std::vector<Ref<Toggle>> others;
    world().ForEachObject([&](GameObject& o) {
      for (auto* t : o.GetComponents<Toggle>())
        if (t != this && t->group == group && t->value_) others.push_back(t->ref<Toggle>());
    });
    for (auto& other : others)
      if (auto* t = other.get(); t && t->value_) t->Change(false);
  }
  Change(value);
}

void Toggle::OnClick() {
  if (!value_) {
    SetValue(true);
  } else if (group == 0 || optionCanBeNone) {
    SetValue(false);
  }
}

// ---- SpriteAnimation

void SpriteAnimation::RebuildFrames() {
  frames_.clear();
  if (!frameNames.empty()) {
    frames_ = frameNames;
  } else if (!namePrefix.empty() && gameObject()) {
    auto* sprite = gameObject()->GetComponent<Sprite>();
    const auto* sprites = sprite ? world().resources().AtlasSprites(sprite->atlas) : nullptr;
    if (sprites)
      for (const auto& [name, size] : *sprites)
        if (name.starts_with(namePrefix)) frames_.push_back(name);
  }
  // A shorter list may leave the index past its end, so it goes back to the first frame. For an
  // empty list it is 0 as well, and Show checks for that.
  if (index_ >= frameCount()) index_ = 0;
}

void SpriteAnimation::Show() {
  if (frames_.empty() || !gameObject()) return;
  if (auto* sprite = gameObject()->GetComponent<Sprite>()) sprite->spriteName = frames_[index_];
}

void SpriteAnimation::Start() {
  RebuildFrames();
  Show();
}

void SpriteAnimation::Play() {
  // A one-shot run standing on its last frame starts over; a pause anywhere earlier resumes where
  // it was.
  if (!loop && !playing_ && index_ == frameCount() - 1) {
    index_ = 0;
    elapsed_ = 0;
    Show();
  }
  playing_ = true;
}

void SpriteAnimation::ResetToBeginning() {
  index_ = 0;
  elapsed_ = 0;
  playing_ = true;
  Show();
}

void SpriteAnimation::Update() {
  if (!playing_ || frames_.empty() || framesPerSecond <= 0) return;
  const double step = 1.0 / framesPerSecond;
  elapsed_ += world().deltaTime();
  bool moved = false;
  // A long frame may cover several steps: at 10 frames per second, 0.35 seconds advances three
  // frames and carries 0.05 over. Only the frame reached at the end is shown. A one-shot run holds
  // its last frame for a full step before it stops.
  while (elapsed_ + 1e-9 >= step) {
    elapsed_ -= step;
    if (index_ + 1 < frameCount()) {
      ++index_;
    } else if (loop) {
      index_ = 0;
    } else {
      playing_ = false;
      elapsed_ = 0;
      break;
    }
    moved = true;
  }
  if (moved) Show();
}

// ---- Anchor

namespace {
// An object without a widget counts as a rectangle of no size at its position.
Rect OwnRect(const GameObject& o) {
  if (auto* w = o.GetComponent<Widget>()) return w->worldRect();
  Vec3 p = o.worldPosition();
  return {p.x, p.y, 0, 0};
}
}  // namespace

void Anchor::SetTarget(Widget* t) {
  target = Ref<Widget>(t);
  if (!t || !gameObject()) return;
  // For a target from x 0 to 100 and an own rectangle from 10 to 90, left becomes 10 and right
  // -10. These offsets describe the present layout, so nothing is applied here.
  Rect tr = t->worldRect(), mine = OwnRect(*gameObject());
  left = mine.x - tr.x;
  bottom = mine.y - tr.y;
  right = (mine.x + mine.w) - (tr.x + tr.w);
  top = (mine.y + mine.h) - (tr.y + tr.h);
}

void Anchor::SetTarget(Widget* t, float l, float b, float r, float tp) {
  target = Ref<Widget>(t);
  left = l;
  bottom = b;
  right = r;
  top = tp;
  Apply();
}

void Anchor::Apply() {
  auto* t = target.get();
  if (!t || !gameObject()) return;
  GameObject& self = *gameObject();
  Rect tr = t->worldRect();
  float x0 = tr.x + left, y0 = tr.y + bottom, x1 = tr.x + tr.w + right, y1 = tr.y + tr.h + top;
  if (auto* w = self.GetComponent<Widget>()) {
    // The edges are in world units, so the widget's own size is the span divided by the scale. A
    // zero scale leaves that side's size as it was, and fabs keeps sizes positive under a mirrored
    // scale.
    Vec3 s = self.lossyScale();
    if (s.x != 0) w->width = std::fabs((x1 - x0) / s.x);
    if (s.y != 0) w->height = std::fabs((y1 - y0) / s.y);
  }
  Vec3 p = self.worldPosition();
  self.SetWorldPosition({(x0 + x1) / 2, (y0 + y1) / 2, p.z});
}

// ---- BringForward

void BringForward(GameObject* object) {
  if (!object || !object->alive()) return;
  const Panel* panel = object->GetComponentInParent<Panel>();
  std::vector<Widget*> mine;
  int othersTop = INT_MIN;
  object->world().ForEachObject([&](GameObject& o) {
    for (auto* w : o.GetComponents<Widget>()) {
      // Comparing panels keeps out widgets of nested panels, even those inside the subtree.
      if (w->panel() != panel) continue;
      if (&o == object || o.IsDescendantOf(object)) {
        mine.push_back(w);
      } else {
        othersTop = std::max(othersTop, w->depth);
      }
    }
  });
  if (mine.empty() || othersTop == INT_MIN) return;
  int lowest = INT_MAX;
  for (auto* w : mine) lowest = std::min(lowest, w->depth);
  // One raise for the whole subtree keeps its inner order: with others up to 7 and own depths 2
  // and 4, the raise is 6 and gives 8 and 10. A subtree already on top is never lowered.
  int raise = othersTop + 1 - lowest;
  if (raise <= 0) return;
  for (auto* w : mine) w->depth += raise;
}

}  // namespace engine
