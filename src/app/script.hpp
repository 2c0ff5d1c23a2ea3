#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"

namespace app {

// One line of a driver script. Names may hold spaces ("UI Root/Camera"); see ParseScript.
struct ScriptCommand {
  enum class Kind { Frames, Wait, Tap, TapPoint, DoubleTap, DirectTap, Swipe, Send, Pause, Resume, Dump, Quit };
  Kind kind = Kind::Frames;
  int line = 0;             // 1-based line in the script text
  int frames = 0;           // frames
  double seconds = 0;       // wait
  std::string target;       // tap, doubletap, direct-tap, swipe, send: object name or slash path
  float x = 0, y = 0;       // tap at a screen point
  std::string method;       // send
  engine::Arg arg;          // send: none, int, float, bool or text
  engine::SwipeDirection direction = engine::SwipeDirection::Up;  // swipe
};

struct Script {
  std::vector<ScriptCommand> commands;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

// Parses a whole script before anything runs, so a typo on the last line costs nothing.
// One command a line; blank lines and lines starting with "#" are skipped; a UTF-8 BOM and
// CR line ends are accepted. A name may be written in double quotes (with \" and \\ inside)
// and must be when `send` names an object with spaces. Returns false at the first bad line.
//   frames N                 N >= 0 frames of the fixed delta
//   wait SECONDS             frames until that much time has passed on the platform's clock
//                            (SECONDS >= 0); game time stands still in it while paused
//   tap NAME_OR_PATH         a player's tap at the centre of the object's collider, taken by
//                            whatever is topmost there; the rest of the line is the name
//   tap X Y                  a player's tap at a screen point (pixels from the top left)
//   doubletap NAME_OR_PATH   a player's double tap there
//   direct-tap NAME_OR_PATH  for tools: the tap goes to the object itself, whatever covers it
//   swipe NAME_OR_PATH DIR   DIR: up upright right downright down downleft left upleft (read
//                            as the UI reads them: any case, "up-right" too)
//   send NAME METHOD [ARG]   ARG is the rest of the line: int, float, true/false, else text;
//                            a quoted ARG is always text
//   pause | resume           the app goes to the background and comes back
//   dump | quit
bool ParseScript(std::string_view text, Script& script, ScriptError& error);

// The value of an unquoted send argument: int, then finite float, then true/false, else text.
engine::Arg ParseArgValue(std::string_view text);

}  // namespace app
