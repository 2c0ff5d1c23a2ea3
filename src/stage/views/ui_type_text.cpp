/*
 * Types text onto a label piece by piece in a routine that waits after each visible character. A
 * new text goes through StartRun, which stops the running routine, clears the skip flag and starts
 * TypeText. Both the speed-tag stripping and the typing work on code points, so a multi-byte
 * character is never split. The label helpers at the end find or add the typing component and
 * install the callback before the text starts.
 */
#include "stage/views/ui_type_text.hpp"

#include <charconv>
#include <cmath>
#include <vector>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

// The text cut into code points. A byte that does not start a well-formed UTF-8 sequence counts
// as one character of its own, so broken table text still types without reading past the end.
std::vector<std::string_view> CodePoints(std::string_view text) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < text.size()) {
    auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length: 0xC3 starts two bytes, so C3 A9 is one piece. C3 41 fails
    // the continuation check below and C3 is cut off alone.
    size_t n = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size()) n = 1;
    for (size_t k = 1; k < n; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) {
        n = 1;
        break;
      }
    out.push_back(text.substr(i, n));
    i += n;
  }
  return out;
}

// True when the code points from `at` spell the ASCII word exactly.
bool MatchAt(const std::vector<std::string_view>& cps, size_t at, std::string_view word) {
  // Keeps the comparison inside the text when a tag is cut short at its end.
  if (at + word.size() > cps.size()) return false;
  for (size_t k = 0; k < word.size(); ++k)
    if (cps[at + k].size() != 1 || cps[at + k][0] != word[k]) return false;
  return true;
}

constexpr std::string_view kSpeedTag = "[speed=";

// Index just past the speed tag that starts at `at`, and the value text inside it.
size_t SpeedTagEnd(const std::vector<std::string_view>& cps, size_t at, std::string* value) {
  // For "[speed=0.2]ab" at 0 the value starts at 7, the bracket is at 10 and the result is 11.
  // Without a closing bracket the rest of the text becomes the value and the result lies past the
  // end, so callers must test it with < and not for equality.
  size_t j = at + kSpeedTag.size();
  while (j < cps.size() && cps[j] != "]") {
    if (value) value->append(cps[j]);
    ++j;
  }
  return j + 1;
}

// A speed value written with '.', whatever the locale; the whole text must be the number.
bool ParseSpeed(const std::string& text, float* out) {
  float v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // Rejects "" and "0.1s", and also "inf" and "nan", which from_chars accepts as numbers.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

}  // namespace

void UITypeText::Awake() { Init(); }

void UITypeText::Init() {
  if (!label) label = gameObject()->GetComponent<engine::Label>();
}

void UITypeText::SetText(const std::string& text, float seconds) {
  Init();
  if (auto* l = label.get()) l->text.clear();
  StartRun(text, seconds);
}

// Appending while a text is still typing ends that text where it stands; its remaining characters
// are not added.
void UITypeText::AppendText(const std::string& text, float seconds) {
  Init();
  StartRun(text, seconds);
}

void UITypeText::StartRun(const std::string& text, float seconds) {
  // The new default outlives this text: a later call with 0 seconds or less keeps using it.
  if (seconds > 0) _defaultSpeed = seconds;
  _finalText = ReplaceSpeed(text);
  // Two routines would otherwise type into the same label at once. The stopped one never reaches
  // its end, so it doesn't call the callback.
  if (_typeTextCoroutine) StopRoutine(_typeTextCoroutine);
  _typeTextCoroutine = {};
  // A skip asked for during the previous text must not hurry this one.
  isSkip = false;
  auto handle = StartRoutine(TypeText(text), "TypeText");
  // A text with nothing to wait on has already finished inside the call above.
  if (handle.running()) _typeTextCoroutine = handle;
}

void UITypeText::SetOnComplete(TypeTextCompleteCallback callback) { _onCompleteCallback = std::move(callback); }

bool UITypeText::IsSkippable() const { return _typeTextCoroutine.running(); }

// Only raises a flag. The wait in progress runs out at its old length, and the shorter one applies
// from the next character on.
void UITypeText::SkipTypeText() { isSkip = true; }

std::string UITypeText::ReplaceSpeed(std::string_view text) {
  auto cps = CodePoints(text);
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < cps.size()) {
    if (MatchAt(cps, i, kSpeedTag)) {
      i = SpeedTagEnd(cps, i, nullptr);
      continue;
    }
    out.append(cps[i]);
    ++i;
  }
  return out;
}

// The text is taken by value because the code points are views into it and must stay valid across
// the waits.
engine::Routine UITypeText::TypeText(std::string text) {
  auto cps = CodePoints(text);
  const size_t length = cps.size();
  float speed = _defaultSpeed;
  size_t index = 0;
  auto put = [this](std::string_view piece) {
    if (auto* l = label.get()) l->text.append(piece);
  };
  while (index < length) {
    if (MatchAt(cps, index, kSpeedTag)) {
      std::string value;
      index = SpeedTagEnd(cps, index, &value);
      float parsed = 0;
      // A value that isn't a number, as in "[speed=]", returns to the default speed, so such a tag
      // can end a slow passage.
      speed = ParseSpeed(value, &parsed) ? parsed : _defaultSpeed;
      continue;
    }
    // An opening bracket, six code points and a closing bracket, such as "[FF0000]", go out in one
    // step, whatever the six are. The speed test must come first, because "[speed=]" has this
    // shape too and would be shown.
    if (cps[index] == "[" && index + 7 < length && cps[index + 7] == "]") {
      for (size_t k = 0; k < 8; ++k) put(cps[index + k]);
      index += 8;
      continue;
    }
    bool tag = false;
    for (auto name : _markupSymbols) {
      // The brackets are part of the match, so "[s]" isn't mistaken for the start of "[sup]".
      // Writing the tag without a wait keeps half a tag from showing.
      std::string open = "[" + std::string(name) + "]";
      std::string close = "[/" + std::string(name) + "]";
      const std::string* hit = MatchAt(cps, index, open) ? &open : MatchAt(cps, index, close) ? &close : nullptr;
      if (!hit) continue;
      put(*hit);
      index += hit->size();
      tag = true;
      break;
    }
    if (tag) continue;
    put(cps[index]);
    ++index;
    // The speed is chosen anew for each character, and a skip overrides speed tags too. With the
    // initial values ten characters take about 0.5 s, or 0.05 s when skipped. The last character
    // is also followed by a wait, so the callback comes after it.
    co_await engine::WaitSeconds(isSkip ? _skipSpeed : speed);
  }
  if (isSkip) isSkip = false;
  // Cleared before the callback, which may start another text: StartRun would otherwise stop the
  // very routine it is called from, and clearing afterwards would lose the new handle.
  _typeTextCoroutine = {};
  // Calls a copy, as the callback may itself install a new one and so replace the stored function
  // while it runs.
  if (auto done = _onCompleteCallback) done();
}

const engine::MethodTable& UITypeText::Methods() const {
  static const engine::MethodTable table = [base = &Component::Methods()] {
    engine::MethodTable t(base);
    t.Add("SkipTypeText", &UITypeText::SkipTypeText);
    return t;
  }();
  return table;
}

// ---- label helpers

UITypeText* TypeTextExtensions::TypeTextOf(engine::Label* label) {
  // A null or dead label gives no typer, and the helpers then do nothing or answer false.
  if (!label || !label->alive()) return nullptr;
  auto* typer = label->gameObject()->GetComponent<UITypeText>();
  if (!typer) typer = label->gameObject()->AddComponent<UITypeText>();
  return typer;
}

void TypeTextExtensions::ClearAndTypeText(engine::Label* label, const std::string& text, float seconds,
                                          const std::string& colorCode, UITypeText::TypeTextCompleteCallback callback) {
  auto* typer = TypeTextOf(label);
  if (!typer) return;
  // Installed first, so a text that ends inside SetText reports to this caller.
  typer->SetOnComplete(std::move(callback));
  typer->SetText(text, seconds);
  label->SetColor(WordsColor(colorCode));
}

void TypeTextExtensions::AppendAndTypeText(engine::Label* label, const std::string& text, float seconds,
                                           UITypeText::TypeTextCompleteCallback callback) {
  auto* typer = TypeTextOf(label);
  if (!typer) return;
  typer->SetOnComplete(std::move(callback));
  typer->AppendText(text, seconds);
}

bool TypeTextExtensions::IsSkippable(engine::Label* label) {
  auto* typer = TypeTextOf(label);
  return typer && typer->IsSkippable();
}

void TypeTextExtensions::SkipTypeText(engine::Label* label) {
  if (auto* typer = TypeTextOf(label)) typer->SkipTypeText();
}

engine::Color TypeTextExtensions::WordsColor(std::string_view code) {
  using engine::Color;
  if (code == "1") return Color::FromBytes(255, 215, 246);
  if (code == "2") return Color::FromBytes(189, 184, 138);
  if (code == "3") return Color::FromBytes(119, 156, 114);
  if (code == "4") return Color::FromBytes(184, 149, 219);
  if (code == "5") return Color::FromBytes(159, 194, 203);
  if (code == "6") return Color::FromBytes(158, 8, 8);
  return Color::FromBytes(255, 255, 255);
}

}  // namespace game
