/*
 * Turns a script's text into a list of commands, one for each line that is neither blank nor a
 * comment. ParseScript cuts and trims the lines, and ParseLine picks the command by its first word
 * and reads the rest with the small helpers above it. Those helpers work on views into the text
 * and move the view past what they have read. The first error stops the parse and is reported with
 * its line number.
 */
#include "app/script.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/ui/input.hpp"

namespace app {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  return s;
}

// The number must fill the whole text and fit an int; "12x" and "+5" are refused.
bool ParseInt(std::string_view s, int& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// from_chars accepts "inf" and "nan", so the finite test is what keeps them out of waits and
// points.
bool ParseDouble(std::string_view s, double& out) {
  if (s.empty()) return false;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size() && std::isfinite(out);
}

// Reads a double-quoted string at the front of s (which starts with '"') and drops it from s.
bool TakeQuoted(std::string_view& s, std::string& out, std::string& error) {
  out.clear();
  size_t i = 1;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') break;
    if (c == '\\' && i + 1 < s.size() && (s[i + 1] == '"' || s[i + 1] == '\\')) c = s[++i];
    out += c;
  }
  if (i >= s.size()) {
    error = "unterminated quote";
    return false;
  }
  // Drops the closing quote too, leaving the view at whatever follows it.
  s.remove_prefix(i + 1);
  return true;
}

// A name that fills the rest of the line, quoted or not.
bool WholeName(std::string_view rest, std::string& out, std::string& error) {
  rest = Trim(rest);
  if (rest.empty()) {
    error = "missing object name";
    return false;
  }
  if (rest.front() == '"') {
    if (!TakeQuoted(rest, out, error)) return false;
    if (!Trim(rest).empty()) {
      error = "unexpected text after the quoted name";
      return false;
    }
  } else {
    // Blanks inside an unquoted name are kept: tap Big Door looks for "Big Door".
    out = std::string(rest);
  }
  // Catches a quoted name with nothing between its quotes, which passes the checks above.
  if (out.empty()) {
    error = "empty object name";
    return false;
  }
  return true;
}

// A name that is one word or one quoted string; drops it from rest.
bool TakeName(std::string_view& rest, std::string& out, std::string& error) {
  rest = Trim(rest);
  if (rest.empty()) {
    error = "missing object name";
    return false;
  }
  if (rest.front() == '"') {
    if (!TakeQuoted(rest, out, error)) return false;
    // The closing quote must end the word, so "Door"Open is an error and not two arguments.
    if (!rest.empty() && !IsSpace(rest.front())) {
      error = "unexpected text after the quoted name";
      return false;
    }
  } else {
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    out = std::string(rest.substr(0, end));
    rest.remove_prefix(end);
  }
  if (out.empty()) {
    error = "empty object name";
    return false;
  }
  rest = Trim(rest);
  return true;
}

// "X Y": two numbers are a screen point, anything else a name.
bool TakePoint(std::string_view rest, ScriptCommand& cmd) {
  // "320 568" is a point. "3 doors" fails on its second part, and "10 20 30" fails because "20 30"
  // is no number, so both are left to be read as names. cmd is written only once both numbers are
  // good, which lets the caller carry on after false.
  size_t split = rest.find_first_of(" \t");
  if (split == std::string_view::npos) return false;
  double x = 0, y = 0;
  if (!ParseDouble(rest.substr(0, split), x) || !ParseDouble(Trim(rest.substr(split)), y)) return false;
  cmd.kind = ScriptCommand::Kind::TapPoint;
  cmd.x = static_cast<float>(x);
  cmd.y = static_cast<float>(y);
  return true;
}

bool NoArgument(std::string_view word, std::string_view rest, std::string& error) {
  if (rest.empty()) return true;
  error = std::string(word) + " takes no argument";
  return false;
}

bool ParseLine(std::string_view word, std::string_view rest, ScriptCommand& cmd, std::string& error) {
  using K = ScriptCommand::Kind;
  if (word == "frames") {
    cmd.kind = K::Frames;
    if (!ParseInt(rest, cmd.frames) || cmd.frames < 0) {
      error = "frames needs a whole number >= 0";
      return false;
    }
    return true;
  }
  if (word == "wait") {
    cmd.kind = K::Wait;
    if (!ParseDouble(rest, cmd.seconds) || cmd.seconds < 0) {
      error = "wait needs a number of seconds >= 0";
      return false;
    }
    return true;
  }
  // The point has to be tried before the name, as a name may hold blanks and digits too. Quotes
  // force a name: tap "1 2" taps an object called 1 2.
  if (word == "tap" && TakePoint(rest, cmd)) return true;
  if (word == "tap" || word == "doubletap" || word == "direct-tap") {
    cmd.kind = word == "tap" ? K::Tap : word == "doubletap" ? K::DoubleTap : K::DirectTap;
    if (!WholeName(rest, cmd.target, error)) {
      error = std::string(word) + ": " + error;
      return false;
    }
    return true;
  }
  if (word == "swipe") {
    cmd.kind = K::Swipe;
    // Splits at the last blank because the name may hold blanks itself: swipe Big Door left gives
    // "Big Door" and "left".
    size_t split = rest.find_last_of(" \t");
    if (split == std::string_view::npos) {
      error = "swipe needs an object name and a direction";
      return false;
    }
    auto dir = rest.substr(split + 1);
    auto parsed = engine::ParseSwipeDirection(dir);
    if (!parsed) {
      error = "swipe: unknown direction \"" + std::string(dir) +
              "\" (up, upright, right, downright, down, downleft, left, upleft)";
      return false;
    }
    cmd.direction = *parsed;
    if (!WholeName(rest.substr(0, split), cmd.target, error)) {
      error = "swipe: " + error;
      return false;
    }
    return true;
  }
  if (word == "send") {
    cmd.kind = K::Send;
    // The method follows the name here, so a name with blanks must be quoted, unlike in tap or
    // swipe.
    if (!TakeName(rest, cmd.target, error)) {
      error = "send: " + error;
      return false;
    }
    size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    cmd.method = std::string(rest.substr(0, end));
    if (cmd.method.empty() || cmd.method.front() == '"') {
      error = "send needs an object name and a method name";
      return false;
    }
    rest = Trim(rest.substr(end));
    if (rest.empty()) {
      cmd.arg = {};
    } else if (rest.front() == '"') {
      std::string text;
      if (!TakeQuoted(rest, text, error)) {
        error = "send: " + error;
        return false;
      }
      if (!Trim(rest).empty()) {
        error = "send: unexpected text after the quoted argument";
        return false;
      }
      // A quoted argument stays text: "5" is sent as a string, while a bare 5 is sent as an int.
      cmd.arg = std::move(text);
    } else {
      // The rest of the line is one argument, blanks included.
      cmd.arg = ParseArgValue(rest);
    }
    return true;
  }
  if (word == "pause") {
    cmd.kind = K::Pause;
    return NoArgument(word, rest, error);
  }
  if (word == "resume") {
    cmd.kind = K::Resume;
    return NoArgument(word, rest, error);
  }
  if (word == "dump") {
    cmd.kind = K::Dump;
    return NoArgument(word, rest, error);
  }
  if (word == "quit") {
    cmd.kind = K::Quit;
    return NoArgument(word, rest, error);
  }
  error = "unknown command \"" + std::string(word) + "\"";
  return false;
}

}  // namespace

// The int is tried first because ParseDouble would accept it as well. So 5 gives an int, 5.0 a
// float, and 3000000000, too big for an int, also a float. Only the exact words true and false
// give a bool; other text stays a string.
engine::Arg ParseArgValue(std::string_view text) {
  int i = 0;
  if (ParseInt(text, i)) return i;
  double d = 0;
  if (ParseDouble(text, d)) return static_cast<float>(d);
  if (text == "true") return true;
  if (text == "false") return false;
  return std::string(text);
}

bool ParseScript(std::string_view text, Script& script, ScriptError& error) {
  // After a failed parse the script still holds the commands read before the bad line.
  script.commands.clear();
  // Skips a UTF-8 byte order mark, which would otherwise become part of the first word.
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  int lineNo = 0;
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text.remove_prefix(nl == std::string_view::npos ? text.size() : nl + 1);
    // Counted before blank and comment lines are skipped, so the numbers match the script file.
    ++lineNo;
    // Trim does not drop a carriage return, so one from a Windows line ending has to go first.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    // A # starts a comment only at the front of a line; further on it belongs to the argument.
    if (line.empty() || line.front() == '#') continue;
    size_t end = 0;
    while (end < line.size() && !IsSpace(line[end])) ++end;
    ScriptCommand cmd;
    cmd.line = lineNo;
    std::string message;
    if (!ParseLine(line.substr(0, end), Trim(line.substr(end)), cmd, message)) {
      error = {lineNo, std::move(message)};
      return false;
    }
    script.commands.push_back(std::move(cmd));
  }
  return true;
}

}  // namespace app
