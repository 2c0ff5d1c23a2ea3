#pragma once
// The walkthroughs the benchmarks play: every shipped one in name order, then the test stage's
// fixture walkthrough.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

struct WalkthroughPlay {
  std::string name, file, assets;
  bool testStage = false;
};

inline std::vector<WalkthroughPlay> WalkthroughPlays() {
  namespace fs = std::filesystem;
  std::vector<WalkthroughPlay> plays;
  fs::path assets(HOTSPRING_ASSETS_DIR);
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(assets / "walkthroughs", ec))
    if (e.path().extension() == ".txt") files.push_back(e.path());
  std::sort(files.begin(), files.end());
  for (const auto& f : files) plays.push_back({f.stem().string(), f.string(), assets.string()});
  fs::path fixture = assets / ".." / "tests" / "app" / "walkthrough_fixture";
  plays.push_back({"test_stage", (fixture / "stage1.txt").string(), fixture.string(), true});
  return plays;
}

}  // namespace bench
