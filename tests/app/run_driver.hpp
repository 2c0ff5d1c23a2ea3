#pragma once
// Runs the driver in-process the way the command line does, and reads its event log back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "app/driver.hpp"
#include "support/temp_save.hpp"

namespace app_test {

namespace fs = std::filesystem;
using nlohmann::json;

struct RunResult {
  int code = 0;
  std::string events;
  std::string err;
};

// A fresh path in the temp folder, apart from other test processes running at the same time;
// it goes (with a save's backup) when the process ends.
inline std::string TempPath(const std::string& name) {
  auto path = fs::path(testing::TempDir()) / ("hotspring_" + std::to_string(::getpid()) + "_" + name);
  fs::remove(path);
  test_support::RemoveAtExit(path);
  return path.string();
}

inline RunResult RunDriver(std::vector<std::string> args, const std::string& script = {}) {
  std::istringstream in(script);
  std::ostringstream out, err;
  RunResult r;
  r.code = app::RunApp(args, in, out, err);
  r.events = out.str();
  r.err = err.str();
  return r;
}

// Headless on the demo scene, on a script from stdin with its own save file, seed 1 unless given.
inline RunResult RunScript(const std::string& script, const std::string& tag, std::vector<std::string> extra = {}) {
  std::vector<std::string> args = {"--headless", "--scene", "Demo", "--save", TempPath(tag + ".save"), "--script", "-"};
  args.insert(args.end(), extra.begin(), extra.end());
  return RunDriver(args, script);
}

inline std::vector<json> Lines(const std::string& events) {
  std::vector<json> out;
  std::istringstream in(events);
  for (std::string line; std::getline(in, line);) out.push_back(json::parse(line));
  return out;
}

inline std::vector<json> Of(const std::string& events, const std::string& ev) {
  std::vector<json> out;
  for (auto& e : Lines(events))
    if (e["ev"] == ev) out.push_back(e);
  return out;
}

inline std::string ReadFile(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace app_test
