// The README's commands run as written: a newcomer copies them from the top folder of the
// repository, and scripts/play hands its arguments to the executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/run_driver.hpp"
#include "app/shell.hpp"

namespace {

using app_test::ReadFile;
using app_test::RunShell;
using app_test::TempPath;

const std::string kRoot = std::string(HOTSPRING_ASSETS_DIR) + "/..";

// The arguments of every `scripts/play ...` the README shows, in code blocks or inline.
std::vector<std::string> PlayExamples(const std::string& readme) {
  std::vector<std::string> out;
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("    scripts/play ", 0) == 0) {
      std::string args = line.substr(17);
      args = args.substr(0, args.find('#'));
      while (!args.empty() && args.back() == ' ') args.pop_back();
      out.push_back(args);
    }
  }
  static const std::regex inline_(R"(`scripts/play ([^`]+)`)");
  for (std::sregex_iterator it(readme.begin(), readme.end(), inline_), end; it != end; ++it) out.push_back((*it)[1]);
  return out;
}

TEST(Readme, EveryCommandItShowsRunsAsWritten) {
  const std::string readme = ReadFile(kRoot + "/README.md");
  auto examples = PlayExamples(readme);
  ASSERT_GE(examples.size(), 5u);
  const std::string exe = std::string("'") + HOTSPRING_EXE + "'";
  for (const auto& args : examples) {
    bool headless = args.find("--headless") != std::string::npos || args.find("--walkthrough") != std::string::npos ||
                    args.find("--check-content") != std::string::npos;
    // What scripts/play would run, with a save of its own so that nothing touches the player's.
    std::string save = args.find("--walkthrough") != std::string::npos || args.find("--check-content") != std::string::npos
                           ? ""
                           : " --save '" + TempPath("readme.json") + "'";
    std::string cmd = "cd '" + kRoot + "' && " + (headless ? "" : "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ") +
                      "timeout 60 " + exe + " " + args + save + " < /dev/null";
    auto r = RunShell(cmd);
    if (headless) {
      EXPECT_EQ(r.code, 0) << args << "\n" << r.out.substr(0, 2000);
    } else if (r.out.find("this build has no window") == std::string::npos) {
      // Without a display, as here, the window says so rather than run unseen.
      EXPECT_EQ(r.code, 2) << args << "\n" << r.out.substr(0, 2000);
      EXPECT_NE(r.out.find("needs a display; use --headless"), std::string::npos) << args;
    }
    // What a walkthrough prints is what the README says it prints.
    if (args.rfind("--walkthrough ", 0) == 0) {
      std::string said = r.out.substr(0, r.out.find('\n'));
      EXPECT_NE(readme.find("`" + said + "`"), std::string::npos) << said;
    }
  }
  // Only synopses name the executable itself, with a placeholder for every value: a line that
  // names a real file there is an example that fails as written ("command not found").
  std::istringstream lines(readme);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("    hotspring ", 0) != 0) continue;
    std::istringstream words(line.substr(14));
    for (std::string word; words >> word;) {
      std::erase_if(word, [](char c) { return c == '[' || c == ']' || c == '|'; });
      if (word.empty() || word[0] == '-') continue;
      bool placeholder = std::all_of(word.begin(), word.end(), [](char c) { return std::isupper(static_cast<unsigned char>(c)); });
      EXPECT_TRUE(placeholder) << "not a synopsis: " << line;
    }
  }
}

}  // namespace
