#pragma once
#include <string>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"
#include "engine/ui/event_list.hpp"
#include "engine/ui/widget.hpp"

namespace engine {

// A bar showing a value in [0, 1] with its foreground widget: a filled image widget is filled
// to the value; any other foreground gets the background's width times the value.
class ProgressBar : public Component {
 public:
  Ref<Widget> background;
  Ref<Widget> foreground;

  float value() const { return value_; }
  // Clamped to [0, 1] (NaN reads 0).
  void SetValue(float value);
  void Start() override { Refresh(); }
  // Shows the value on the foreground.
  void Refresh();

 private:
  float value_ = 1;
};

// Lays out its live children in child order on a grid of cells, line by line from the top left.
class Grid : public Component {
 public:
  enum class Arrangement { Horizontal, Vertical };  // along lines of x, or of y
  Arrangement arrangement = Arrangement::Horizontal;
  float cellWidth = 200, cellHeight = 200;
  int maxPerLine = 0;  // 0: one line

  void Reposition();
  void Start() override { Reposition(); }
};

// An on/off control. Toggles of one non-zero group, anywhere in the world, are a radio group:
// switching one on switches the others off. A tap switches it on; a tap on one that is on
// switches it off when it has no group or its group may have none selected. Setting false from
// code always works. The active sprite (the selection mark) is shown and hidden by alpha, and
// every change raises onChange with the toggle's object.
class Toggle : public Component {
 public:
  int group = 0;
  bool optionCanBeNone = false;
  Ref<Widget> activeSprite;
  EventList onChange;

  bool value() const { return value_; }
  void SetValue(bool value);

  void Awake() override { ShowMark(); }
  void Start() override { ShowMark(); }
  const MethodTable& Methods() const override;

 private:
  void OnClick();
  void Change(bool value);
  void ShowMark();
  bool value_ = false;
};

// Flips the sprite on its object through frames, on the game clock: the explicit frame list,
// or else every sprite of the sprite's atlas whose name starts with namePrefix, sorted by name.
// Plays from the start; a loop wraps, otherwise it stops on the last frame. Disabling the
// component pauses it.
class SpriteAnimation : public Component {
 public:
  std::string namePrefix;
  std::vector<std::string> frameNames;
  int framesPerSecond = 30;
  bool loop = true;

  bool isPlaying() const { return playing_; }
  int frameIndex() const { return index_; }
  int frameCount() const { return static_cast<int>(frames_.size()); }
  // The frames in use (re-read them with RebuildFrames after changing the source).
  const std::vector<std::string>& frames() const { return frames_; }

  void Play();
  void Pause() { playing_ = false; }
  // Back to the first frame, and playing.
  void ResetToBeginning();
  void RebuildFrames();

  void Start() override;
  void Update() override;

 private:
  void Show();
  std::vector<std::string> frames_;
  int index_ = 0;
  double elapsed_ = 0;
  bool playing_ = true;
};

// Keeps the widget on its object on a target widget's rectangle: each edge keeps the offset from
// the target's edge that it had when anchored (or the offsets given). Follows every frame.
class Anchor : public Component {
 public:
  Ref<Widget> target;
  float left = 0, bottom = 0, right = 0, top = 0;  // own edge minus the target's, world units

  // Anchors to the target with the offsets the two rectangles have now.
  void SetTarget(Widget* target);
  void SetTarget(Widget* target, float left, float bottom, float right, float top);
  // Moves and sizes the widget to the target's rectangle plus the offsets.
  void Apply();
  void Update() override { Apply(); }
};

// Raises every widget depth in the subtree of this object, keeping their order, so that the
// lowest of them is above every other widget of the same panel. Nested panels are left alone.
void BringForward(GameObject* object);

}  // namespace engine
