#pragma once
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app {

struct Options;

// A walkthrough's first line: "# seed N", then optionally "save saves/F.json" (the save relative
// to the walkthrough's folder), "end EVENT" (the run must show that event; a stage walkthrough
// with it need not clear its stage), and checks that may repeat: "loads SCENE=K" (that scene is
// loaded exactly K times), "saved KEY=VALUE" (the save data holds that value afterwards) and
// "clears 0,1,2" (a stage_clear event for each stage listed).
struct WalkthroughHeader {
  uint64_t seed = 0;
  std::string save;
  std::string end;
  std::vector<std::pair<std::string, int>> loads;
  std::vector<std::pair<std::string, std::string>> saved;
  std::vector<int> clears;
  bool Checks() const { return !end.empty() || !loads.empty() || !saved.empty() || !clears.empty(); }
};
bool ParseWalkthroughHeader(std::string_view text, WalkthroughHeader& header, std::string& error);

// The stage a walkthrough plays, from its file name "stageN.txt" or "stageN-LABEL.txt"; -1 for
// any other name (such a walkthrough plays from the start-up scene, through the title).
int WalkthroughStage(const std::string& path);

// What a played walkthrough must show: a "stage_clear" event for its stage, the save data
// recording that stage as cleared (the last stage opens nothing, so it records none), no
// "script" error event and no error line in the debug log. One line per failure.
std::vector<std::string> CheckWalkthroughRun(int stage, const std::string& events, const std::string& debugLog,
                                             const std::string& saveText);

// What a walkthrough with an "end" event must show: that event (none when it is empty), no
// "script" error event and no error line in the debug log. One line per failure.
std::vector<std::string> CheckWalkthroughEnd(const std::string& endEvent, const std::string& events,
                                             const std::string& debugLog);

// What the header's "loads", "saved" and "clears" checks find missing. One line per failure.
std::vector<std::string> CheckWalkthroughExpectations(const WalkthroughHeader& header, const std::string& events,
                                                      const std::string& saveText);

// The verdict on a walkthrough played on its stage (-1: none): the clear of a walkthrough named
// after its stage with no "end" event, else its end, then the header's checks. One line per failure.
std::vector<std::string> CheckWalkthroughPlay(const WalkthroughHeader& header, int stage, const std::string& events,
                                              const std::string& debugLog, const std::string& saveText);

// hotspring --walkthrough FILE: plays it headless with its seed (or --seed N) on a copy of its save
// (or an empty one), on its stage, from the start-up scene when it names none (or on the test stage with
// --test-stage), then checks the run. Exit 0 when every check holds, 1 with one line per failure on
// out, 2 when it cannot be played.
int RunWalkthrough(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
