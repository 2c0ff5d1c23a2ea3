#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/component.hpp"
#include "engine/ref.hpp"
#include "engine/routine.hpp"
#include "engine/ui/label.hpp"

namespace game {

// Types a text onto the label of its object one character (code point) at a time. Style tags go
// onto the label whole, "[speed=s]" tags change the seconds per character and never show.
class UITypeText : public engine::Component {
 public:
  using TypeTextCompleteCallback = std::function<void()>;

  float _defaultSpeed = 0.05f;
  float _skipSpeed = 0.005f;
  engine::Ref<engine::Label> label;
  std::string _finalText;
  engine::RoutineHandle _typeTextCoroutine;
  static constexpr std::array<std::string_view, 7> _markupSymbols = {"b", "u", "i", "s", "sup", "sub", "-"};
  TypeTextCompleteCallback _onCompleteCallback;
  bool isSkip = false;

  void Awake() override;
  void Init();
  // Empties the label and types the text; seconds above 0 become the default speed.
  void SetText(const std::string& text, float seconds);
  // As SetText, typing after what the label already shows.
  void AppendText(const std::string& text, float seconds);
  void SetOnComplete(TypeTextCompleteCallback callback);
  bool IsSkippable() const;
  void SkipTypeText();
  static std::string ReplaceSpeed(std::string_view text);
  engine::Routine TypeText(std::string text);

  const engine::MethodTable& Methods() const override;

 private:
  void StartRun(const std::string& text, float seconds);
};

// Label-side helpers: they use the label's UITypeText, adding one when there is none.
struct TypeTextExtensions {
  // Types the text in the colour of the "WordsColor" code; the callback runs once at the end.
  static void ClearAndTypeText(engine::Label* label, const std::string& text, float seconds,
                               const std::string& colorCode, UITypeText::TypeTextCompleteCallback callback = {});
  static void AppendAndTypeText(engine::Label* label, const std::string& text, float seconds,
                                UITypeText::TypeTextCompleteCallback callback = {});
  static bool IsSkippable(engine::Label* label);
  static void SkipTypeText(engine::Label* label);
  // The colour of a "WordsColor" code; white for anything unknown.
  static engine::Color WordsColor(std::string_view code);

 private:
  static UITypeText* TypeTextOf(engine::Label* label);
};

}  // namespace game
