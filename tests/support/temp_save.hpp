#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace test_support {

// Removes the path (a file or a folder) and a save's backup beside it when the test process ends,
// so that runs do not pile up in the temp folder, where a later process with the same id would
// meet them. A forked child that ends normally leaves its parent's files alone.
inline void RemoveAtExit(const std::filesystem::path& path) {
  struct Registry {
    pid_t owner = ::getpid();
    std::vector<std::filesystem::path> paths;
    ~Registry() {
      if (::getpid() != owner) return;
      std::error_code ec;
      for (const auto& p : paths) {
        std::filesystem::remove_all(p, ec);
        std::filesystem::remove(p.string() + ".bak", ec);
      }
    }
  };
  static Registry registry;
  registry.paths.push_back(path);
}

// One test world's save file in the temp folder. The file and its backup are removed before the
// world reads them (a later run may get the same process id) and again after the world is gone,
// since the world saves on its way out: declare it before the world it serves.
class TempSave {
 public:
  explicit TempSave(const std::string& prefix) {
    static std::atomic<int> counter{0};
    path_ = (std::filesystem::temp_directory_path() /
             (prefix + "_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) + ".json"))
                .string();
    Remove();
  }
  ~TempSave() { Remove(); }
  TempSave(const TempSave&) = delete;
  TempSave& operator=(const TempSave&) = delete;

  const std::string& path() const { return path_; }

 private:
  void Remove() const {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    std::filesystem::remove(path_ + ".bak", ec);
  }

  std::string path_;
};

}  // namespace test_support
