#pragma once
// Runs a shell command and reads what it printed, for tests of the executable and the scripts.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace app_test {

struct Shell {
  int code = -1;  // the exit code; -1 when it did not exit by itself
  std::string out;  // standard output and standard error together
};

inline Shell RunShell(const std::string& cmd) {
  Shell r;
  FILE* p = ::popen((cmd + " 2>&1").c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  for (size_t n; (n = std::fread(buf.data(), 1, buf.size(), p)) > 0;) r.out.append(buf.data(), n);
  int status = ::pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace app_test
