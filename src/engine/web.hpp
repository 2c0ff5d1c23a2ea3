#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json.hpp"
#include "engine/routine.hpp"

namespace engine {

class World;
class WebClient;
struct WebCore;

// Bounds of one request. A body past maxBodyBytes is refused (the request fails and keeps no
// body); a transfer that receives no byte for stallSeconds of the world's real time fails too.
struct WebLimits {
  size_t maxBodyBytes = 32u << 20;
  double stallSeconds = 15;
};

// One GET request. It starts when made and advances once a frame; poll done() and read the result.
// Dropping the last handle while it runs cancels the transfer.
class WebRequest {
 public:
  struct Key {
   private:
    friend class WebClient;
    Key() = default;
  };
  WebRequest(Key, std::string url, WebLimits limits);
  ~WebRequest();
  WebRequest(const WebRequest&) = delete;
  WebRequest& operator=(const WebRequest&) = delete;

  const std::string& url() const { return url_; }
  bool done() const { return done_; }
  // Empty on success. Non-empty on a transport failure and on an HTTP status outside 200-299.
  const std::string& error() const { return error_; }
  // The HTTP status; 0 when there was no HTTP response (transport failure, file://).
  int status() const { return status_; }
  // The body as UTF-8 text, a leading byte-order mark dropped.
  std::string text() const;
  const std::vector<std::uint8_t>& bytes() const { return body_; }
  // 0 to 1; 1 once done.
  float progress() const { return progress_; }

 private:
  friend class WebClient;
  friend struct WebCore;
  std::string url_;
  WebLimits limits_;
  std::vector<std::uint8_t> body_;
  size_t received_ = 0;
  double lastByteAt_ = 0;
  bool tooLarge_ = false;
  std::string error_;
  int status_ = 0;
  float progress_ = 0;
  bool done_ = false;
  void* easy_ = nullptr;  // the transfer while it runs
  char curlError_[256] = {};
  std::weak_ptr<WebCore> core_;
};

// GET requests for http(s) and file:// URLs on libcurl's multi interface, pumped once per frame by
// the world (the game has no threads of its own). Each finished request emits "web" with "url"
// and "status"; a dropped one emits nothing. Also the app's folders: a temporary cache and a
// persistent data folder.
class WebClient {
 public:
  explicit WebClient(World& world);
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // Started at once. Any other scheme fails (done with an error) on the next frame.
  std::shared_ptr<WebRequest> Get(std::string url, WebLimits limits = {});
  void Frame();
  // Requests still running.
  int running() const;

  // Created on demand; empty (and a log line) when the folder cannot be made.
  // Cache: WorldConfig::cacheFolder, else a private folder under the system temp folder; none
  // (and no log line) for a run that keeps its cache in memory.
  // Data: WorldConfig::dataFolder, else the folder of the save file.
  std::string cacheFolder();
  std::string dataFolder();

  // A run without save data (no save file, no cache folder of its own) keeps its cache in memory,
  // like its save: the folder under the system temp folder is the player's, which such a run
  // (a test, a tool) must not fill.
  bool cacheInMemory() const;
  // A file of the temporary cache, by name: in the cache folder, or in memory.
  bool WriteCacheFile(const std::string& name, std::string_view bytes, std::string* error = nullptr);
  std::optional<std::string> ReadCacheFile(const std::string& name);

 private:
  World& world_;
  std::shared_ptr<WebCore> core_;
  std::map<std::string, std::string, std::less<>> memoryCache_;
};

// A routine's time-out wait on a request: ends when the request is done or when the seconds of
// real time have passed, whichever comes first. It never cancels the request.
detail::WaitAwaiter WaitForRequest(std::shared_ptr<WebRequest> request, double seconds);

// The start of a body for a log line: at most maxBytes, cut on a UTF-8 boundary, with the full
// size noted when cut. Bodies come from outside and may be huge; never log one whole.
std::string BodyExcerpt(std::string_view body, size_t maxBytes = 200);

// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Writes all bytes to the file, creating or replacing it. The bytes go to a temporary file in the
// same folder that is synced and then renamed over the target, so the file is never half-written.
// The folder is created when missing. False with the reason in *error on failure.
bool WriteFile(const std::string& path, std::string_view bytes, std::string* error = nullptr);
bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
               std::string* error = nullptr);

// Reads a JSON text that must be an array of objects into its records. False with the reason in
// *error (records left empty) for anything else, also past the limits; never throws.
bool ParseJsonRecords(std::string_view text, std::vector<nlohmann::json>& records,
                      std::string* error = nullptr, const JsonLimits& limits = {});
// A field of a record; the default when the key is missing or holds another type.
int JsonInt(const nlohmann::json& record, std::string_view key, int def = 0);
float JsonFloat(const nlohmann::json& record, std::string_view key, float def = 0);
std::string JsonString(const nlohmann::json& record, std::string_view key, std::string def = "");

}  // namespace engine
