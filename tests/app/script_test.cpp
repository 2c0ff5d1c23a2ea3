/*
 * Checks the script parser by feeding it text and comparing the commands or the error that come
 * back. Accepted single lines go through one helper that parses a line and hands back its command,
 * and tables of cases pin the grammar: names, quoting, argument types, numbers and directions.
 * Whole scripts are parsed directly where line numbers, skipped lines or failures matter. No world
 * is built and no command is run, so a failure here points at parsing alone.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/script.hpp"
#include "engine/ui/input.hpp"

namespace {

using app::ParseScript;
using app::Script;
using app::ScriptCommand;
using app::ScriptError;
using K = ScriptCommand::Kind;
using engine::Arg;
using engine::SwipeDirection;

// Arg holds kinds without ==, so compare what a reader would see.
std::string Show(const Arg& arg) {
  // The kind is part of the text, so the number 12 gives "int 12" and the string 12 gives "text
  // [12]", and the two can't pass for each other. Floats print with six decimals, so 0.25 becomes
  // "float 0.250000" and smaller differences are lost. Kinds that fall to the default all compare
  // equal.
  switch (engine::KindOf(arg)) {
    case engine::ArgKind::None: return "none";
    case engine::ArgKind::Int: return "int " + std::to_string(std::get<int>(arg));
    case engine::ArgKind::Float: return "float " + std::to_string(std::get<float>(arg));
    case engine::ArgKind::Bool: return std::get<bool>(arg) ? "bool true" : "bool false";
    case engine::ArgKind::Text: return "text [" + std::get<std::string>(arg) + "]";
    default: return "other";
  }
}

// Uses EXPECT because gtest's ASSERT macros return without a value and don't compile in a function
// that returns one. After a failed parse the caller may therefore get a default command, and its
// own checks still run without indexing an empty list.
ScriptCommand ParseOne(const std::string& line) {
  Script script;
  ScriptError error;
  EXPECT_TRUE(ParseScript(line, script, error)) << line << ": " << error.message;
  EXPECT_EQ(script.commands.size(), 1u) << line;
  return script.commands.empty() ? ScriptCommand{} : script.commands[0];
}

TEST(ScriptParse, GoodLines) {
  struct Case {
    std::string line;
    K kind;
    std::string target;
    // The defaults let rows for commands without a method or argument stop after the target; such
    // rows then also require both to stay unset.
    std::string method = {};
    Arg arg = {};
  };
  // Unquoted tap names keep inner spaces and backslashes but lose outer blanks, while quotes turn
  // \" into a plain quote. Two numbers would be a point, so "3 4" needs quotes to be a name, but
  // 12 Monkeys does not. For send, an unquoted target ends at the first space, and the rest after
  // the method is one argument: int, float, lower-case true or false, otherwise text. Quotes force
  // text.
  const std::vector<Case> cases = {
      {"tap Button", K::Tap, "Button"},
      {"tap UI Root/Camera", K::Tap, "UI Root/Camera"},
      {"  tap   Sprite_Top/Label  ", K::Tap, "Sprite_Top/Label"},
      {"tap \"Box \\\"A\\\"\"", K::Tap, "Box \"A\""},
      {"tap \\path\\", K::Tap, "\\path\\"},
      {"tap 12 Monkeys", K::Tap, "12 Monkeys"},
      {"tap \"3 4\"", K::Tap, "3 4"},
      {"doubletap Sprite_Right", K::DoubleTap, "Sprite_Right"},
      {"doubletap UI Root/Box A", K::DoubleTap, "UI Root/Box A"},
      {"direct-tap Button_Next", K::DirectTap, "Button_Next"},
      {"send Demo OnButton", K::Send, "Demo", "OnButton", {}},
      {"send Demo SetValue 12", K::Send, "Demo", "SetValue", 12},
      {"send Demo SetValue -3", K::Send, "Demo", "SetValue", -3},
      {"send Demo SetFactor 0.25", K::Send, "Demo", "SetFactor", 0.25f},
      {"send Demo SetFactor 1e3", K::Send, "Demo", "SetFactor", 1000.f},
      {"send Demo SetFlag true", K::Send, "Demo", "SetFlag", true},
      {"send Demo SetFlag false", K::Send, "Demo", "SetFlag", false},
      {"send Demo SetText hello there", K::Send, "Demo", "SetText", std::string("hello there")},
      {"send Demo SetText True", K::Send, "Demo", "SetText", std::string("True")},
      {"send Demo SetText nan", K::Send, "Demo", "SetText", std::string("nan")},
      {"send Demo SetText inf", K::Send, "Demo", "SetText", std::string("inf")},
      {"send Demo SetText \"12\"", K::Send, "Demo", "SetText", std::string("12")},
      {"send Demo SetText \"\"", K::Send, "Demo", "SetText", std::string()},
      {"send \"UI Root/Camera\" Setup 1", K::Send, "UI Root/Camera", "Setup", 1},
      {"send UI/Camera はじめる 文字", K::Send, "UI/Camera", "はじめる", std::string("文字")},
  };
  for (const auto& c : cases) {
    auto cmd = ParseOne(c.line);
    EXPECT_EQ(cmd.kind, c.kind) << c.line;
    EXPECT_EQ(cmd.target, c.target) << c.line;
    EXPECT_EQ(cmd.method, c.method) << c.line;
    // Tells a missing argument, "none", from an empty quoted one, "text []".
    EXPECT_EQ(Show(cmd.arg), Show(c.arg)) << c.line;
  }
}

TEST(ScriptParse, NumbersDirectionsAndBareCommands) {
  EXPECT_EQ(ParseOne("frames 0").frames, 0);
  EXPECT_EQ(ParseOne("frames 120").frames, 120);
  EXPECT_DOUBLE_EQ(ParseOne("wait 1.5").seconds, 1.5);
  EXPECT_DOUBLE_EQ(ParseOne("wait 2").seconds, 2.0);
  const std::vector<std::pair<std::string, SwipeDirection>> dirs = {
      {"up", SwipeDirection::Up},         {"upright", SwipeDirection::UpRight},
      {"right", SwipeDirection::Right},   {"downright", SwipeDirection::DownRight},
      {"down", SwipeDirection::Down},     {"downleft", SwipeDirection::DownLeft},
      {"left", SwipeDirection::Left},     {"upleft", SwipeDirection::UpLeft},
  };
  for (const auto& [word, dir] : dirs) {
    // The target holds a space on purpose: only the last word is the direction, and what stands
    // before it is the name.
    auto cmd = ParseOne("swipe Trick Box " + word);
    EXPECT_EQ(cmd.kind, K::Swipe);
    EXPECT_EQ(cmd.target, "Trick Box");
    EXPECT_EQ(cmd.direction, dir) << word;
    // Checks the reverse mapping too, so the script's words and the engine's direction names must
    // stay the same.
    EXPECT_STREQ(engine::SwipeDirectionName(dir), word.c_str());
  }
  EXPECT_EQ(ParseOne("swipe \"Box\" left").target, "Box");
  // Two numbers after tap make a point instead of a name, whether separated by spaces or a tab,
  // and with signs, fractions or exponents.
  for (const auto& [line, x, y] : std::vector<std::tuple<std::string, float, float>>{
           {"tap 320 568", 320.f, 568.f}, {"tap  0.5\t-2 ", 0.5f, -2.f}, {"tap 1e2 3", 100.f, 3.f}}) {
    auto cmd = ParseOne(line);
    EXPECT_EQ(cmd.kind, K::TapPoint) << line;
    EXPECT_FLOAT_EQ(cmd.x, x) << line;
    EXPECT_FLOAT_EQ(cmd.y, y) << line;
  }
  EXPECT_EQ(ParseOne("pause").kind, K::Pause);
  EXPECT_EQ(ParseOne("resume").kind, K::Resume);
  EXPECT_EQ(ParseOne("dump").kind, K::Dump);
  EXPECT_EQ(ParseOne("quit").kind, K::Quit);
}

TEST(ScriptParse, CommentsBlankLinesBomAndLineNumbers) {
  Script script;
  ScriptError error;
  ASSERT_TRUE(ParseScript("\xEF\xBB\xBF# start\r\n\r\n  \t\nframes 2\r\n   # indented comment\ntap Button\n", script,
                          error));
  // Must be an ASSERT, since the lines below index both commands.
  ASSERT_EQ(script.commands.size(), 2u);
  EXPECT_EQ(script.commands[0].kind, K::Frames);
  EXPECT_EQ(script.commands[0].line, 4);
  EXPECT_EQ(script.commands[1].target, "Button");  // no CR left on the name
  EXPECT_EQ(script.commands[1].line, 6);
  // The script still holds two commands from the parse above, so this also requires a parse to
  // replace old contents, not append to them.
  ASSERT_TRUE(ParseScript("", script, error));
  EXPECT_TRUE(script.commands.empty());
}

TEST(ScriptParse, MalformedLinesStopAtTheirLine) {
  const std::vector<std::string> bad = {
      "tapp Button",          // unknown command
      "Frames 2",             // commands are lower case
      "frames",               // missing count
      "frames -1",            // negative
      "frames 1.5",           // not whole
      "frames 2 3",           // extra argument
      "frames 99999999999",   // out of range
      "wait",                 // missing seconds
      "wait -0.5",            // negative
      "wait soon",            // not a number
      "wait inf",             // not finite
      "wait 1 # one second",  // comments take a whole line
      "tap",                  // missing name
      "tap \"\"",             // empty name
      "tap \"Button",         // unterminated quote
      "tap \"Button\" extra",  // text after the quoted name
      "doubletap",            // missing name
      "direct-tap \"\"",       // empty name
      "swipe Box",            // missing direction
      "swipe left",           // missing name
      "swipe Box sideways",   // unknown direction
      "send",                 // missing everything
      "send Demo",            // missing method
      "send \"Demo\"Method",  // no space after the quoted name
      "send Demo Set \"text", // unterminated argument
      "send Demo Set \"a\" b", // text after the quoted argument
      "pause now",            // takes no argument
      "resume 1",
      "dump all",
      "quit 0",
  };
  for (const auto& line : bad) {
    Script script;
    ScriptError error;
    // The bad line sits third, after a good command and a comment, so an error line of 3 shows
    // that comments are counted and that the valid line after it doesn't shift the report.
    EXPECT_FALSE(ParseScript("frames 1\n# fine so far\n" + line + "\nframes 1\n", script, error)) << line;
    EXPECT_EQ(error.line, 3) << line;
    EXPECT_FALSE(error.message.empty()) << line;
  }
}

TEST(ScriptParse, MessagesNameTheProblem) {
  Script script;
  ScriptError error;
  ASSERT_FALSE(ParseScript("tapp Button", script, error));
  // Looks for a fragment only, so the rest of the wording can change as long as the offending word
  // stays quoted in the message.
  EXPECT_NE(error.message.find("unknown command \"tapp\""), std::string::npos) << error.message;
  ASSERT_FALSE(ParseScript("swipe Box sideways", script, error));
  EXPECT_NE(error.message.find("sideways"), std::string::npos) << error.message;
}

}  // namespace
