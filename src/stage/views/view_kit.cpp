#include "stage/views/view_kit.hpp"

#include <algorithm>
#include <climits>

#include "engine/log.hpp"
#include "engine/world.hpp"

namespace game::kit {

using engine::GameObject;
using engine::World;

// ---- widgets

void Sprite::MakePixelPerfect() {
  auto size = world().resources().SpriteSize(atlas, spriteName);
  if (!size) return;
  width = size->x;
  height = size->y;
}

// ---- taps

namespace {

// The tap handlers of one object.
class TapListeners : public engine::Component {
 public:
  struct Entry {
    TapToken token;
    TapHandler handler;
  };
  std::vector<Entry> entries;
  TapToken next = 0;
};

}  // namespace

TapToken AddTap(GameObject* target, TapHandler handler) {
  if (!target || !target->alive() || !handler) return 0;
  auto* list = target->GetComponent<TapListeners>();
  if (!list) list = target->AddComponent<TapListeners>();
  TapToken token = ++list->next;
  list->entries.push_back({token, std::move(handler)});
  return token;
}

bool RemoveTap(GameObject* target, TapToken token) {
  if (!target || !target->alive()) return false;
  auto* list = target->GetComponent<TapListeners>();
  if (!list) return false;
  auto it = std::find_if(list->entries.begin(), list->entries.end(), [&](auto& e) { return e.token == token; });
  if (it == list->entries.end()) return false;
  list->entries.erase(it);
  return true;
}

void RemoveAllTaps(GameObject* target) {
  if (!target || !target->alive()) return;
  if (auto* list = target->GetComponent<TapListeners>()) list->entries.clear();
}

int TapCount(const GameObject* target) {
  if (!target || !target->alive()) return 0;
  auto* list = target->GetComponent<TapListeners>();
  return list ? static_cast<int>(list->entries.size()) : 0;
}

bool Tap(GameObject* target) {
  if (!target || !target->alive() || !target->activeInHierarchy()) return false;
  auto* collider = target->GetComponent<Collider>();
  if (!collider || !collider->enabled()) return false;
  auto* list = target->GetComponent<TapListeners>();
  if (!list) return true;
  auto ref = target->ref();
  auto snapshot = list->entries;
  for (auto& e : snapshot) {
    if (!ref) break;
    // A handler removed by an earlier one in this tap does not run.
    auto* now = ref->GetComponent<TapListeners>();
    if (!now || std::none_of(now->entries.begin(), now->entries.end(), [&](auto& x) { return x.token == e.token; }))
      continue;
    e.handler(ref.get());
  }
  return true;
}

void PlaySound(std::string_view name) {
  if (name.empty()) return;
  if (auto* w = World::Current()) w->events().Emit("sound", {{"name", std::string(name)}});
}

// ---- alpha

float AlphaOf(const GameObject* object) {
  if (!object) return 1;
  if (auto* w = object->GetComponent<engine::Widget>()) return w->alpha();
  if (auto* p = object->GetComponent<engine::Panel>()) return p->alpha();
  return 1;
}

void SetAlphaOf(GameObject* object, float alpha) {
  if (!object) return;
  if (auto* w = object->GetComponent<engine::Widget>()) {
    w->SetAlpha(alpha);
  } else if (auto* p = object->GetComponent<engine::Panel>()) {
    p->SetAlpha(alpha);
  }
}

AlphaTween::AlphaTween() { WantTweenStep(); }
AlphaTween::AlphaTween(const AlphaTween& other)
    : engine::Component(other), from(other.from), to(other.to), duration(other.duration) {
  WantTweenStep();
}

AlphaTween* AlphaTween::Begin(GameObject* object, float seconds, float alpha) {
  if (!object || !object->alive()) return nullptr;
  auto* tween = object->GetComponent<AlphaTween>();
  if (!tween) tween = object->AddComponent<AlphaTween>();
  tween->from = AlphaOf(object);
  tween->to = alpha;
  tween->duration = seconds;
  tween->factor_ = 0;
  tween->finished_.clear();
  tween->playing_ = true;
  tween->holdFrame_ = object->world().frame();
  return tween;
}

void AlphaTween::TweenStep() {
  if (!playing_ || world().frame() == holdFrame_) return;
  factor_ = duration > 0 ? std::min(1.0f, factor_ + static_cast<float>(world().deltaTime() / duration)) : 1.0f;
  SetAlphaOf(gameObject(), from + (to - from) * factor_);
  if (factor_ < 1) return;
  playing_ = false;
  auto self = ref<AlphaTween>();
  auto snapshot = finished_;
  for (auto& f : snapshot) {
    if (!self) break;
    f();
  }
}

// ---- eye blink frames

SpriteAnimation::SpriteAnimation() { WantTweenStep(); }
SpriteAnimation::SpriteAnimation(const SpriteAnimation& other)
    : engine::Component(other), namePrefix(other.namePrefix), framesPerSecond(other.framesPerSecond) {
  WantTweenStep();
}

std::vector<std::string> SpriteAnimation::Frames() const {
  std::vector<std::string> frames;
  auto* sprite = gameObject()->GetComponent<Sprite>();
  if (!sprite || namePrefix.empty()) return frames;
  auto& res = world().resources();
  for (int i = 1; i < 100; ++i) {
    std::string name = namePrefix + std::to_string(i);
    if (!res.HasSprite(sprite->atlas, name)) break;
    frames.push_back(std::move(name));
  }
  return frames;
}

void SpriteAnimation::ResetToBeginning() {
  frame_ = 0;
  elapsed_ = 0;
  auto frames = Frames();
  if (auto* sprite = gameObject()->GetComponent<Sprite>(); sprite && !frames.empty()) sprite->spriteName = frames[0];
}

void SpriteAnimation::Play() {
  playing_ = true;
  ++plays_;
}

void SpriteAnimation::TweenStep() {
  if (!playing_) return;
  auto frames = Frames();
  auto* sprite = gameObject()->GetComponent<Sprite>();
  if (frames.empty() || !sprite || framesPerSecond <= 0) {
    playing_ = false;
    return;
  }
  elapsed_ += world().deltaTime();
  int f = static_cast<int>(elapsed_ * framesPerSecond);
  if (f >= static_cast<int>(frames.size())) {
    playing_ = false;
    frame_ = 0;
    sprite->spriteName = frames[0];
    return;
  }
  frame_ = f;
  sprite->spriteName = frames[static_cast<size_t>(f)];
}

// ---- toggle

void MyButton::Start() {
  for (size_t i = 0; i < arrayObject.size(); ++i) {
    GameObject* element = arrayObject[i].get();
    if (!element) continue;
    auto self = ref<MyButton>();
    AddTap(element, [self](GameObject* tapped) {
      if (auto* b = self.get()) b->_OnClick(tapped);
    });
    if (static_cast<int>(i) != oActiveIndex) element->SetActive(false);
  }
}

void MyButton::_OnClick(GameObject* tapped) {
  for (auto& e : arrayObject)
    if (auto* o = e.get()) o->SetActive(o != tapped);
  if (OnClick) OnClick();
}

int MyButton::GetCurrentActive() const {
  for (size_t i = 0; i < arrayObject.size(); ++i)
    if (auto* o = arrayObject[i].get(); o && o->activeSelf()) return static_cast<int>(i);
  return 0;
}

// ---- draw order

namespace {
void CollectWidgets(GameObject* o, std::vector<engine::Widget*>& out) {
  for (auto* w : o->GetComponents<engine::Widget>()) out.push_back(w);
  for (auto* c : o->children()) CollectWidgets(c, out);
}
}  // namespace

void BringForward(GameObject* object) {
  if (!object || !object->alive() || !object->parent()) return;
  std::vector<engine::Widget*> mine, others;
  CollectWidgets(object, mine);
  for (auto* sibling : object->parent()->children())
    if (sibling != object) CollectWidgets(sibling, others);
  if (mine.empty() || others.empty()) return;
  int top = INT_MIN, low = INT_MAX;
  for (auto* w : others) top = std::max(top, w->depth);
  for (auto* w : mine) low = std::min(low, w->depth);
  if (low > top) return;
  int raise = top + 1 - low;
  for (auto* w : mine) w->depth += raise;
}

// ---- app state

namespace {
int g_stage = -1;
}
int CurrentStageNumber() { return g_stage; }
void SetCurrentStageNumber(int stage) { g_stage = stage; }

}  // namespace game::kit
