/*
 * Holds small UI components that answer taps, tweens and scene start by changing objects and
 * sprites. Much of their state lives in what is shown, such as an active flag or a sprite name, so
 * changing either from elsewhere changes the state too. Callbacks given to listeners and tweens
 * hold Ref handles and test them, because the component may be gone by the time they run. The
 * method tables make methods callable by name, and each is built once, on first use, on top of its
 * base class's table.
 */
#include "foundation/widgets.hpp"

#include "engine/audio.hpp"
#include "engine/platform.hpp"
#include "engine/ui/input.hpp"
#include "foundation/game_const.hpp"
#include "foundation/helpers.hpp"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
// The search goes on behind the inserted text, so a replacement is not itself searched again. The
// searched text must not be empty: it would match at every position and the loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}
}  // namespace

// ---- MyButton

void MyButton::Start() {
  for (size_t i = 0; i < arrayObject.size(); ++i) {
    GameObject* element = arrayObject[i].get();
    if (!element) continue;
    if (auto* listener = engine::UIEventListener::Get(element)) {
      Ref<MyButton> self = this;
      Ref<GameObject> tapped = element;
      listener->onClick.Add([self, tapped] {
        if (self && tapped) self->_OnClick(tapped.get());
      });
    }
    // Only the element at oActiveIndex keeps its state; an index outside the array hides them all.
    if (static_cast<int>(i) != oActiveIndex) element->SetActive(false);
  }
}

// With two elements this is a swap: tapping element 0 hides it and shows element 1. OnClick runs
// last, so GetCurrentActive already answers with the new state there.
void MyButton::_OnClick(GameObject* tapped) {
  for (auto& element : arrayObject)
    if (auto* e = element.get()) e->SetActive(e != tapped);
  if (OnClick) OnClick();
}

int MyButton::GetCurrentActive() const {
  for (size_t i = 0; i < arrayObject.size(); ++i)
    if (auto* e = arrayObject[i].get(); e && e->activeSelf()) return static_cast<int>(i);
  return 0;
}

const engine::MethodTable& MyButton::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&ExtendedBehavior::Methods());
    t.Add("_OnClick", &MyButton::_OnClick);
    return t;
  }();
  return table;
}

// ---- Help

void Help::Start() { ActiveSelectorAtIndex(selectorIndex); }

// An index that matches no page hides them all.
void Help::ActiveSelectorAtIndex(int index) {
  for (size_t i = 0; i < selectorArray.size(); ++i)
    if (auto* page = selectorArray[i].get()) page->SetActive(static_cast<int>(i) == index);
}

// With three pages, two taps show pages 1 and 2; the third takes the index to 3 and raises the
// event. The last page stays visible, as nothing here hides it.
void Help::Btn_Help_Clicked() {
  ++selectorIndex;
  if (selectorIndex < static_cast<int>(selectorArray.size())) {
    ActiveSelectorAtIndex(selectorIndex);
  } else {
    EventEndOfSlide.Raise();
  }
}

const engine::MethodTable& Help::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("ActiveSelectorAtIndex", &Help::ActiveSelectorAtIndex);
    t.Add("Btn_Help_Clicked", &Help::Btn_Help_Clicked);
    return t;
  }();
  return table;
}

// ---- switches

namespace switches {
bool IsOn(std::string_view spriteName) { return spriteName.find("_on") != std::string_view::npos; }
// "sound_off" becomes "sound_on"; a name without "_off" comes back unchanged, so switching on
// twice gives the same name.
std::string SwitchedOn(std::string spriteName) { return ReplaceAll(std::move(spriteName), "_off", "_on"); }
std::string SwitchedOff(std::string spriteName) { return ReplaceAll(std::move(spriteName), "_on", "_off"); }
}  // namespace switches

// The index is the position among the children. The chosen child goes to full scale and the others
// to 0.85 when isScale is set, whether or not they carry a sprite.
void SwitchButtonManager::Btn_Click(int index) {
  auto buttons = gameObject()->children();
  for (size_t i = 0; i < buttons.size(); ++i) {
    GameObject* button = buttons[i];
    auto* sprite = button->GetComponent<engine::Sprite>();
    if (static_cast<int>(i) == index) {
      if (isScale) engine::TweenScale::Begin(button, 0.15f, {1, 1, 1});
      if (sprite) {
        // With isOneButton a tap on the chosen button flips it; otherwise tapping it again leaves
        // it on.
        if (isOneButton) {
          sprite->spriteName = switches::IsOn(sprite->spriteName) ? switches::SwitchedOff(sprite->spriteName)
                                                                  : switches::SwitchedOn(sprite->spriteName);
        } else {
          sprite->spriteName = switches::SwitchedOn(sprite->spriteName);
        }
      }
    } else {
      if (isScale) engine::TweenScale::Begin(button, 0.15f, {0.85f, 0.85f, 1});
      if (sprite) sprite->spriteName = switches::SwitchedOff(sprite->spriteName);
    }
  }
  // Raised after all the names are set, so a listener that reads the sprites sees the new choice.
  OnClick.Raise(index);
}

// This takes the same path as a tap, so listeners also receive OnClick with 0.
void SwitchButtonManager::ResetButton() { Btn_Click(0); }

void SwitchButtonManager::CurrentSelectButton(int) {}

const engine::MethodTable& SwitchButtonManager::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("Btn_Click", &SwitchButtonManager::Btn_Click);
    t.Add("ResetButton", &SwitchButtonManager::ResetButton);
    t.Add("CurrentSelectButton", &SwitchButtonManager::CurrentSelectButton);
    return t;
  }();
  return table;
}

// The name changes before the event goes out, and the event carries the new state. Without a
// sprite there is neither a change nor an event.
void UISwitch::Btn_Click() {
  auto* sprite = gameObject()->GetComponent<engine::Sprite>();
  if (!sprite) return;
  if (switches::IsOn(sprite->spriteName)) {
    sprite->spriteName = switches::SwitchedOff(sprite->spriteName);
    OnClick.Raise(false);
  } else {
    sprite->spriteName = switches::SwitchedOn(sprite->spriteName);
    OnClick.Raise(true);
  }
}

void UISwitch::SetOnOff(int state) {
  auto* sprite = gameObject()->GetComponent<engine::Sprite>();
  if (!sprite) return;
  sprite->spriteName = state == 1 ? switches::SwitchedOn(sprite->spriteName) : switches::SwitchedOff(sprite->spriteName);
}

bool UISwitch::CurrentState() const {
  auto* sprite = gameObject()->GetComponent<engine::Sprite>();
  return sprite && switches::IsOn(sprite->spriteName);
}

const engine::MethodTable& UISwitch::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("Btn_Click", &UISwitch::Btn_Click);
    t.Add("SetOnOff", &UISwitch::SetOnOff);
    return t;
  }();
  return table;
}

// ---- TweenFillAmount

engine::ImageWidget* TweenFillAmount::Basic() const {
  // The widget is looked up once, and a failed lookup is remembered as well, so a widget added
  // afterwards is not noticed. The cast is needed because the const value() fills this cache.
  auto* self = const_cast<TweenFillAmount*>(this);
  if (!mCached) {
    self->mBasic = gameObject()->GetComponent<engine::ImageWidget>();
    self->mCached = true;
  }
  return mBasic.get();
}

float TweenFillAmount::value() const {
  auto* basic = Basic();
  return basic ? basic->fillAmount() : 1.f;
}

void TweenFillAmount::SetValue(const float& amount) {
  if (auto* basic = Basic()) basic->SetFillAmount(amount);
}

// ---- UIButtonActivate

void UIButtonActivate::Start() {
  GameObject* t = target.get();
  if (!t) return;
  Ref<UIButtonActivate> self = this;
  // The listener stays on the object that was the target at start, while target and state are read
  // again at each tap, so a later change of state takes effect.
  engine::UIEventListener::Get(t)->onClick.Add([self](GameObject*) {
    if (self)
      if (auto* obj = self->target.get()) obj->SetActive(self->state);
  });
}

// ---- RayBlock

void RayBlock::Awake() {
  // The newest blocker to wake becomes the shared instance. Its object is made once here, and
  // RayBlockActive then only shows or hides it.
  instance = this;
  GameObject* blocker = MyLib::MyMethod::setInstantiate(InstRayBlock);
  MyLib::MyMethod::setParrent(blocker, ParentUIRoot.get());
  ObjRayBlock = blocker;
  if (blocker) blocker->SetActive(false);
}

void RayBlock::OnDestroy() {
  // Only the recorded blocker clears the record: an older one going must not orphan a live one.
  if (instance.same(this)) instance.reset();
  // The blocker hangs under ParentUIRoot and need not go with this object, so it is destroyed
  // explicitly.
  if (auto* blocker = ObjRayBlock.get()) world().Destroy(blocker);
}

void RayBlock::RayBlockActive(bool active) {
  if (auto* blocker = ObjRayBlock.get()) blocker->SetActive(active);
}

const engine::MethodTable& RayBlock::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("RayBlockActive", &RayBlock::RayBlockActive);
    return t;
  }();
  return table;
}

// ---- QualityManager

void QualityManager::SetQuality() { world().platform().SetVSyncCount(1); }

void QualityManager::DisplaySetting() {
  if (world().platform().isDesktop()) world().platform().SetResolution(512, 909, false);
}

const engine::MethodTable& QualityManager::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("SetQuality", &QualityManager::SetQuality);
    t.Add("DisplaySetting", &QualityManager::DisplaySetting);
    return t;
  }();
  return table;
}

// ---- render order

void ParticleLayer::Layer(int value) {
  // Layer(5) gives queue 3005, and Reset's Layer(0) returns to 3000, the default of
  // ParticleRenderer. Renderers added below afterwards keep their own queue until the next call.
  p_RenderQueue = value;
  for (auto* renderer : gameObject()->GetComponentsInChildren<ParticleRenderer>()) {
    renderer->renderQueue = 3000 + value;
    world().log().Info("material.renderQueue=" + std::to_string(renderer->renderQueue));
  }
}

const engine::MethodTable& ParticleLayer::Methods() const {
  static const engine::MethodTable table = [this] {
    engine::MethodTable t(&Component::Methods());
    t.Add("Layer", &ParticleLayer::Layer);
    t.Add("Reset", &ParticleLayer::Reset);
    return t;
  }();
  return table;
}

// Here the queue is an absolute number, not an offset from 3000 as in ParticleLayer, and only this
// object's own renderer is changed.
void RenderFrontOfUI::Start() {
  if (auto* renderer = gameObject()->GetComponent<ParticleRenderer>()) {
    renderer->ownMaterial = true;
    renderer->renderQueue = _RenderQueue;
  }
}

// ---- BackgroundWithTitleController

void BackgroundWithTitleController::Start() {
  // The logo starts transparent so that the fade in StartAnimation has something to bring in.
  if (auto* logo = oLogo.get()) logo->SetAlpha(0);
}

void BackgroundWithTitleController::StartAnimation(std::function<void()> finished) {
  world().audio().PlaySound(GameConst::sKarasu);
  auto* background = oBackground ? oBackground->gameObject() : nullptr;
  auto* pan = engine::TweenPosition::Begin(background, 3, {0, 0, 0});
  if (!pan) return;
  Ref<BackgroundWithTitleController> self = this;
  pan->AddOnFinished([self, finished] {
    if (!self || !self->oLogo) return;
    auto* fade = engine::TweenAlpha::Begin(self->oLogo->gameObject(), 3.1f, 1);
    fade->delay = 1;
    fade->AddOnFinished([self, finished] {
      if (!self) return;
      auto& w = self->world();
      // Both played tweens are taken off their objects before the closing wait.
      if (self->oBackground)
        if (auto* t = self->oBackground->gameObject()->GetComponent<engine::TweenPosition>()) w.Destroy(t);
      if (self->oLogo)
        if (auto* t = self->oLogo->gameObject()->GetComponent<engine::TweenAlpha>()) w.Destroy(t);
      self->Wait(2, finished);
    });
  });
}

}  // namespace game
