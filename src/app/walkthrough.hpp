#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Options;

// A walkthrough's first line: "# seed N", then optionally "save saves/F.json" (the save relative
// to the walkthrough's folder) and "end EVENT" (a run that clears no stage: it plays from the
// start-up scene, through the title, and must show that event instead).
struct WalkthroughHeader {
  uint64_t seed = 0;
  std::string save;
  std::string end;
};
bool ParseWalkthroughHeader(std::string_view text, WalkthroughHeader& header, std::string& error);

// The stage a walkthrough plays, from its file name "stageN.txt"; -1 for any other name.
int WalkthroughStage(const std::string& path);

// What a played walkthrough must show: a "stage_clear" event for its stage, the save data
// recording that stage as cleared (the last stage opens nothing, so it records none), no
// "script" error event and no error line in the debug log. One line per failure.
std::vector<std::string> CheckWalkthroughRun(int stage, const std::string& events, const std::string& debugLog,
                                             const std::string& saveText);

// What a walkthrough with an "end" event must show: that event, no "script" error event and no
// error line in the debug log. One line per failure.
std::vector<std::string> CheckWalkthroughEnd(const std::string& endEvent, const std::string& events,
                                             const std::string& debugLog);

// hotspring --walkthrough FILE: plays it headless with its seed on a copy of its save (or an empty
// one), from the start-up scene (or on the test stage with --test-stage), then checks the run.
// Exit 0 when it cleared its stage, 1 with one line per failure on out, 2 when it cannot be played.
int RunWalkthrough(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
