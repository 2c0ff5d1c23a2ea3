#pragma once
// The few UI pieces the conversation window needs that the engine layer does not offer yet:
// labels, sprites, textures, taps, an alpha fade, a frame animation, the two-element toggle and
// the swipe ray caster. Everything here is kept small and behind these names so that moving to
// the toolkit's own classes touches this file and view_kit.cpp only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.hpp"
#include "engine/game_object.hpp"
#include "engine/ref.hpp"
#include "engine/resources.hpp"
#include "engine/ui/widget.hpp"

namespace game::kit {

// ---- widgets

// A text widget. Style mark-up stays in the text; the renderer draws it.
class Label : public engine::Widget {
 public:
  enum class Effect { None, Shadow, Outline };
  std::string text;
  Effect effectStyle = Effect::None;
  const char* kind() const override { return "label"; }
  std::string content() const override { return text; }
};

// A sprite out of an atlas; the name is plain text.
class Sprite : public engine::Widget {
 public:
  std::string atlas;
  std::string spriteName;
  // Set by anchoring: the widget whose rectangle this sprite follows.
  engine::Ref<engine::Widget> anchorTarget;
  // Width and height become the sprite's own pixel size (unchanged when the atlas lacks it).
  void MakePixelPerfect();
  const char* kind() const override { return "sprite"; }
  std::string content() const override { return spriteName; }
};

// A texture widget; an empty one draws nothing.
class Texture : public engine::Widget {
 public:
  std::shared_ptr<const engine::TextureAsset> mainTexture;
  const char* kind() const override { return "texture"; }
  std::string content() const override { return mainTexture ? mainTexture->path : std::string(); }
};

// Makes its object take taps while enabled.
class Collider : public engine::Component {};

// ---- taps

using TapHandler = std::function<void(engine::GameObject* tapped)>;
using TapToken = uint64_t;

// Joins the object's tap handlers (runs after the ones already there).
TapToken AddTap(engine::GameObject* target, TapHandler handler);
bool RemoveTap(engine::GameObject* target, TapToken token);
void RemoveAllTaps(engine::GameObject* target);
int TapCount(const engine::GameObject* target);
// A tap on the object: delivered only while it is active in the hierarchy and has an enabled
// collider. Handlers run from a snapshot, so one may remove itself. False when not delivered.
bool Tap(engine::GameObject* target);

// Plays a sound by item name; an empty name plays nothing.
void PlaySound(std::string_view name);

// ---- alpha

// The alpha of the object's widget (or panel); 1 when it has neither.
float AlphaOf(const engine::GameObject* object);
void SetAlphaOf(engine::GameObject* object, float alpha);

// The one alpha fade of an object. It advances in the tween phase, only while its object is
// active, first in the frame after it was begun.
class AlphaTween : public engine::Component {
 public:
  AlphaTween();
  AlphaTween(const AlphaTween& other);
  float from = 1, to = 1, duration = 1;
  float factor() const { return factor_; }
  bool playing() const { return playing_; }
  // Runs once when the fade reaches its end; entries stay until cleared.
  void AddOnFinished(std::function<void()> callback) { finished_.push_back(std::move(callback)); }
  void ClearOnFinished() { finished_.clear(); }
  // Reuses the object's fade or adds one: from the alpha now, factor 0, finished list emptied.
  static AlphaTween* Begin(engine::GameObject* object, float seconds, float alpha);

 protected:
  void TweenStep() override;

 private:
  float factor_ = 0;
  bool playing_ = false;
  long long holdFrame_ = -1;
  std::vector<std::function<void()>> finished_;
};

// ---- eye blink frames

// Plays the frames prefix+"1", prefix+"2", ... that the sprite's current atlas holds, once, at
// `framesPerSecond`, and comes back to the first frame at the end.
class SpriteAnimation : public engine::Component {
 public:
  SpriteAnimation();
  SpriteAnimation(const SpriteAnimation& other);
  std::string namePrefix;
  float framesPerSecond = 12;
  bool isPlaying() const { return playing_; }
  int frame() const { return frame_; }
  int plays() const { return plays_; }
  void ResetToBeginning();
  void Play();

 protected:
  void TweenStep() override;

 private:
  std::vector<std::string> Frames() const;
  bool playing_ = false;
  int frame_ = 0;
  int plays_ = 0;
  double elapsed_ = 0;
};

// ---- the two-element toggle of the puzzles

class MyButton : public engine::Component {
 public:
  std::function<void()> OnClick;
  std::vector<engine::Ref<engine::GameObject>> arrayObject;
  int oActiveIndex = 0;

  void Start() override;
  void _OnClick(engine::GameObject* tapped);
  // The index of the first active element; 0 when none is.
  int GetCurrentActive() const;
};

// ---- swipes

// Sends the swipes that start on its collider; the first camera decides the hit test.
class SwipeRayCaster : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> cameras;
};

// Marks the camera object the swipe hit tests go through.
class Camera : public engine::Component {};

// ---- draw order

// Raises the depths of every widget under the object above those of its siblings' widgets.
void BringForward(engine::GameObject* object);

// ---- app state

// The current stage number (AppManager's iChallengeStgNum until the foundation lands here).
int CurrentStageNumber();
void SetCurrentStageNumber(int stage);

}  // namespace game::kit
