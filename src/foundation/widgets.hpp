#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/sprite.hpp"
#include "engine/world.hpp"
#include "foundation/event.hpp"
#include "foundation/extended_behavior.hpp"

namespace game {

// A group toggle: one element shows at a time; tapping the shown one shows all the others.
class MyButton : public ExtendedBehavior {
 public:
  std::function<void()> OnClick;
  std::vector<engine::Ref<engine::GameObject>> arrayObject;
  int oActiveIndex = 0;

  void Start() override;
  void _OnClick(engine::GameObject* tapped);
  // The first active element; 0 also when none is.
  int GetCurrentActive() const;
  const engine::MethodTable& Methods() const override;
};

// Pages shown one at a time; a tap past the last page raises EventEndOfSlide (on every later
// tap too).
class Help : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> selectorArray;
  int selectorIndex = 0;
  Event<> EventEndOfSlide;

  void Start() override;
  void ActiveSelectorAtIndex(int index);
  void Btn_Help_Clicked();
  const engine::MethodTable& Methods() const override;
};

// The switch state lives in the sprite name: "on" while it holds "_on". Switching replaces every
// "_on" by "_off", or every "_off" by "_on".
namespace switches {
bool IsOn(std::string_view spriteName);
std::string SwitchedOn(std::string spriteName);
std::string SwitchedOff(std::string spriteName);
}  // namespace switches

// A row of sprite buttons (the children) of which one is chosen.
class SwitchButtonManager : public engine::Component {
 public:
  bool isScale = false;
  bool isOneButton = false;
  Event<int> OnClick;

  void Btn_Click(int index);
  void ResetButton();
  void CurrentSelectButton(int index);
  const engine::MethodTable& Methods() const override;
};

// One on/off switch: the sprite on its own object.
class UISwitch : public engine::Component {
 public:
  Event<bool> OnClick;

  void Btn_Click();
  // 1 switches on, any other value off; no event.
  void SetOnOff(int state);
  bool CurrentState() const;
  const engine::MethodTable& Methods() const override;
};

// Tweens the fill amount of the sprite or texture on its object.
class TweenFillAmount : public engine::TweenOf<float> {
 public:
  bool mCached = false;
  engine::Ref<engine::ImageWidget> mBasic;

  TweenFillAmount() { from = to = 1; }
  // A copy finds its own object's widget.
  TweenFillAmount(const TweenFillAmount& other) : TweenOf<float>(other) {}

  // The fill amount; 1 without a widget.
  float value() const override;
  void SetValue(const float& amount) override;

 private:
  engine::ImageWidget* Basic() const;
};

// A tap on the target shows (or hides) it.
class UIButtonActivate : public engine::Component {
 public:
  engine::Ref<engine::GameObject> target;
  bool state = true;
  void Start() override;
};

// The full-screen tap blocker, made from its template under the UI root and hidden at wake.
class RayBlock : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ParentUIRoot;
  engine::TemplateRef InstRayBlock;
  static inline engine::Ref<RayBlock> instance;
  engine::Ref<engine::GameObject> ObjRayBlock;

  void Awake() override;
  void OnDestroy() override;
  void RayBlockActive(bool active);
  const engine::MethodTable& Methods() const override;
};

class QualityManager : public engine::Component {
 public:
  void Awake() override { SetQuality(); }
  void SetQuality();
  // The desktop window as tall as a phone; nothing elsewhere.
  void DisplaySetting();
  const engine::MethodTable& Methods() const override;
};

// Stands for a particle system's renderer and its material's render queue. Our UI draws no
// particles yet; the queue is kept so effects can be ordered once it does.
class ParticleRenderer : public engine::Component {
 public:
  int renderQueue = 3000;
  // Set once the renderer has a material of its own rather than the shared one.
  bool ownMaterial = false;
};

// Puts the particle effects on this object and below in front of the UI.
class ParticleLayer : public engine::Component {
 public:
  int DefaultrenderQueue = 0;
  int p_RenderQueue = 0;

  void Layer(int value);
  void Reset() { Layer(0); }
  const engine::MethodTable& Methods() const override;
};

class RenderFrontOfUI : public engine::Component {
 public:
  int _RenderQueue = 4000;
  void Start() override;
};

// The prologue's background that pans in, then the title logo fading in.
class BackgroundWithTitleController : public ExtendedBehavior {
 public:
  engine::Ref<engine::Sprite> oLogo;
  engine::Ref<engine::Texture> oBackground;

  void Start() override;
  void StartAnimation(std::function<void()> finished);
};

class MemoMemo : public engine::Component {
 public:
  std::string textAreaMemo;
};

class UISpriteRender : public engine::Component {};

class ToolsManager : public engine::Component {
 public:
  void Start() override {}
  void Update() override {}
};

}  // namespace game
