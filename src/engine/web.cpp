/*
 * Runs GET requests on curl's multi interface and keeps the cache and data folders, with helpers
 * for files and JSON records. Get starts a transfer, curl hands arriving bytes to WebCore::Write,
 * and Frame drives the transfers, sets the results and emits the "web" events. A request therefore
 * becomes done in Frame, or when WebCore is destroyed, and not inside Get. WebCore lists running
 * requests by raw pointer, which holds because a request detaches itself when destroyed.
 */
#include "engine/web.hpp"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/prefs.hpp"
#include "engine/save_writer.hpp"
#include "engine/world.hpp"

namespace engine {

namespace fs = std::filesystem;
static_assert(CURL_ERROR_SIZE == 256, "WebRequest::curlError_ is sized for curl's error buffer");

// The multi handle and the transfers on it. Requests point back here weakly, so a request that
// outlives the client (or the other way round) is still safe to drop.
struct WebCore {
  CURLM* multi = nullptr;
  // Not owned: Detach takes a request out before its memory goes.
  std::vector<WebRequest*> live;
  std::vector<std::weak_ptr<WebRequest>> refused;  // finished with an error on the next frame

  static size_t Write(char* data, size_t size, size_t count, void* user) {
    auto& r = *static_cast<WebRequest*>(user);
    size_t n = size * count;
    // The inner min keeps the unsigned subtraction from wrapping. With a bound of 10 and 8 bytes
    // held, 2 more fit and a chunk of 3 is refused.
    if (n > r.limits_.maxBodyBytes - std::min(r.body_.size(), r.limits_.maxBodyBytes)) {
      // Returning short makes curl abort the transfer; what arrived so far goes too.
      r.tooLarge_ = true;
      // Swapping with an empty vector frees the memory at once; clear() would keep the capacity.
      std::vector<std::uint8_t>().swap(r.body_);
      return 0;
    }
    r.body_.insert(r.body_.end(), data, data + n);
    return n;
  }

  // Can be called again on the same request: easy_ is null after the first call, and erasing an
  // absent pointer does nothing. The handle leaves the multi handle before it is cleaned up, the
  // order curl asks for.
  void Detach(WebRequest& r) {
    if (r.easy_) {
      curl_multi_remove_handle(multi, static_cast<CURL*>(r.easy_));
      curl_easy_cleanup(static_cast<CURL*>(r.easy_));
      r.easy_ = nullptr;
    }
    std::erase(live, &r);
  }

  ~WebCore() {
    // Loops over a copy, because Detach erases from live. Requests that callers still hold end as
    // done with an error, so a loop polling done() can finish; no "web" event is emitted for them.
    for (auto* r : std::vector<WebRequest*>(live)) {
      Detach(*r);
      r->error_ = "cancelled: the web client shut down";
      r->progress_ = 1;
      r->done_ = true;
    }
    // Comes last, after the easy handles have been removed from it.
    if (multi) curl_multi_cleanup(multi);
  }
};

WebRequest::WebRequest(Key, std::string url, WebLimits limits) : url_(std::move(url)), limits_(limits) {}

WebRequest::~WebRequest() {
  // When the lock fails the core is already gone, and its destructor has detached this request.
  if (auto core = core_.lock()) core->Detach(*this);
}

std::string WebRequest::text() const {
  // The bytes EF BB BF 68 69 give "hi". bytes() still returns all five.
  size_t skip = body_.size() >= 3 && body_[0] == 0xEF && body_[1] == 0xBB && body_[2] == 0xBF ? 3 : 0;
  return std::string(body_.begin() + static_cast<std::ptrdiff_t>(skip), body_.end());
}

namespace {

std::string Scheme(std::string_view url) {
  auto colon = url.find("://");
  if (colon == std::string_view::npos) return {};
  std::string s(url.substr(0, colon));
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Call it straight after the failing call, before another one changes errno.
std::string Errno(std::string_view what) { return std::string(what) + ": " + std::strerror(errno); }

// A folder in the shared temp folder must be ours alone: made 0700, and an existing one must be a
// real folder (not a link) owned by us.
bool MakePrivateFolder(const std::string& path, std::string& why) {
  // EEXIST is no failure here, as the folder may remain from an earlier run; the checks below
  // decide whether it is acceptable.
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return why = Errno(path), false;
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return why = Errno(path), false;
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
    return why = path + " is not a private folder of this user", false;
  return true;
}

bool MakeFolder(const std::string& path, std::string& why) {
  std::error_code ec;
  // The return value is ignored, since it is also false for a folder that already exists. What
  // counts is whether a folder is there afterwards.
  fs::create_directories(path, ec);
  if (fs::is_directory(path, ec)) return true;
  why = path + ": " + (ec ? ec.message() : "not a folder");
  return false;
}

}  // namespace

WebClient::WebClient(World& world) : world_(world), core_(std::make_shared<WebCore>()) {
  static std::once_flag once;
  // curl's global set-up is process-wide, so it runs once however many clients are made, and
  // before the first handle.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  core_->multi = curl_multi_init();
}

WebClient::~WebClient() = default;

// Never returns null. A request that cannot start comes back not yet done, with its error already
// set, and Frame finishes it, so callers handle both outcomes the same way.
std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebLimits limits) {
  auto req = std::make_shared<WebRequest>(WebRequest::Key{}, std::move(url), limits);
  req->core_ = core_;
  req->lastByteAt_ = world_.realtime();
  std::string scheme = Scheme(req->url_);
  bool supported = scheme == "http" || scheme == "https" || scheme == "file";
  CURL* easy = supported && core_->multi ? curl_easy_init() : nullptr;
  if (!easy) {
    req->error_ = supported ? "cannot start a request" : "unsupported URL: " + req->url_;
    // Held weakly: if the caller drops the request before the next frame, it vanishes without an
    // event.
    core_->refused.push_back(req);
    return req;
  }
  curl_easy_setopt(easy, CURLOPT_URL, req->url_.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https,file");
  // A server must not be able to redirect us into the local file system.
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  // Keeps curl from using signals, which would affect the whole process.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // Refuses at once a body whose announced size is past the bound; Write catches the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<size_t>(
                                                        limits.maxBodyBytes, std::numeric_limits<curl_off_t>::max())));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WebCore::Write);
  // curl keeps raw pointers to the request and its error buffer. They stay valid because requests
  // cannot be copied and the destructor removes the handle before the memory goes.
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, req.get());
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, req->curlError_);
  req->easy_ = easy;
  curl_multi_add_handle(core_->multi, easy);
  core_->live.push_back(req.get());
  int running = 0;
  curl_multi_perform(core_->multi, &running);
  return req;
}

// Refused requests waiting for their frame are not counted.
int WebClient::running() const { return static_cast<int>(core_->live.size()); }

void WebClient::Frame() {
  auto finish = [&](WebRequest& r) {
    // The state is final before the event goes out, so a listener sees a finished request.
    r.progress_ = 1;
    r.done_ = true;
    world_.events().Emit("web", {{"url", r.url_}, {"status", r.status_}});
  };
  // The list is emptied before the loop, so a request refused while a listener runs joins the new
  // list and waits for the next frame. The locked pointer keeps each request alive through its
  // event.
  for (auto& weak : std::exchange(core_->refused, {}))
    if (auto r = weak.lock()) finish(*r);
  if (core_->live.empty()) return;

  int running = 0;
  curl_multi_perform(core_->multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(core_->multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    // Copied out of msg now, because the message does not survive the handle's removal in Detach.
    CURL* easy = msg->easy_handle;
    CURLcode result = msg->data.result;
    WebRequest* r = nullptr;
    curl_easy_getinfo(easy, CURLINFO_PRIVATE, &r);
    if (!r) continue;
    long code = 0;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &code);
    r->status_ = static_cast<int>(code);
    // Tested before the general case: when Write stops a transfer, curl reports only a write
    // error, which would hide the real reason.
    if (r->tooLarge_ || result == CURLE_FILESIZE_EXCEEDED) {
      r->error_ = "body larger than " + std::to_string(r->limits_.maxBodyBytes) + " bytes";
      std::vector<std::uint8_t>().swap(r->body_);
    } else if (result != CURLE_OK) {
      // curl does not fill the buffer for every failure, so its generic text for the code stands
      // in.
      r->error_ = r->curlError_[0] ? r->curlError_ : curl_easy_strerror(result);
    } else if (code != 0 && (code < 200 || code > 299)) {
      r->error_ = "HTTP " + std::to_string(code);
    }
    // Detached before the event, so running() no longer counts it when listeners are called.
    core_->Detach(*r);
    finish(*r);
  }
  // Collected first and ended after the loop, because Detach erases from the list being walked.
  std::vector<WebRequest*> stalled;
  for (auto* r : core_->live) {
    curl_off_t got = 0, total = -1;
    long head = 0;
    curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_SIZE_DOWNLOAD_T, &got);
    curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total);
    curl_easy_getinfo(static_cast<CURL*>(r->easy_), CURLINFO_HEADER_SIZE, &head);
    // 50 of 200 bytes give 0.25. While the total is unknown (-1) or zero, progress stays at 0
    // until the request is done.
    r->progress_ = total > 0 ? std::min(1.0f, static_cast<float>(got) / static_cast<float>(total)) : 0;
    // Header bytes count as life too: a server that answers slowly but surely is not stalled.
    auto received = static_cast<size_t>(got) + static_cast<size_t>(head);
    if (received != r->received_) {
      r->received_ = received;
      r->lastByteAt_ = world_.realtime();
    } else if (world_.realtime() - r->lastByteAt_ + 1e-9 >= r->limits_.stallSeconds) {
      stalled.push_back(r);
    }
  }
  for (auto* r : stalled) {
    std::ostringstream seconds;
    // A stream writes 15 as "15", where to_string would give "15.000000".
    seconds << r->limits_.stallSeconds;
    r->error_ = "stalled: no data for " + seconds.str() + " s";
    std::vector<std::uint8_t>().swap(r->body_);
    core_->Detach(*r);
    finish(*r);
  }
}

bool WebClient::cacheInMemory() const {
  return world_.config().cacheFolder.empty() && world_.prefs().path().empty();
}

bool WebClient::WriteCacheFile(const std::string& name, std::string_view bytes, std::string* error) {
  if (cacheInMemory()) {
    memoryCache_.insert_or_assign(name, std::string(bytes));
    return true;
  }
  // Looked up on every call, so a folder removed during the run is made again.
  std::string folder = cacheFolder();
  if (folder.empty()) {
    if (error) *error = "no cache folder";
    return false;
  }
  return WriteFile(folder + "/" + name, bytes, error);
}

std::optional<std::string> WebClient::ReadCacheFile(const std::string& name) {
  if (cacheInMemory()) {
    auto it = memoryCache_.find(name);
    if (it == memoryCache_.end()) return std::nullopt;
    return it->second;
  }
  std::string folder = cacheFolder();
  // A missing folder reads like a missing entry: none, with the reason only in the log.
  if (folder.empty()) return std::nullopt;
  return ReadFile(folder + "/" + name);
}

std::string WebClient::cacheFolder() {
  std::string why;
  // Empty without a log line, because keeping the cache in memory is no failure.
  if (cacheInMemory()) return {};
  if (!world_.config().cacheFolder.empty()) {
    // If the configured folder cannot be made, the result is empty; there is no fallback to the
    // temp folder.
    if (MakeFolder(world_.config().cacheFolder, why)) return world_.config().cacheFolder;
  } else {
    std::error_code ec;
    fs::path tmp = fs::temp_directory_path(ec);
    if (ec) tmp = "/tmp";
    // The user id in the name keeps users of one temp folder apart.
    std::string path = (tmp / ("hotspring-" + std::to_string(::getuid()))).string();
    if (MakePrivateFolder(path, why)) return path;
  }
  world_.log().Error("web: no cache folder: " + why);
  return {};
}

std::string WebClient::dataFolder() {
  std::string path = world_.config().dataFolder;
  if (path.empty()) {
    // "saves/prefs.json" gives "saves". A bare file name or an empty path has no parent, so the
    // current folder is used.
    path = fs::path(world_.prefs().path()).parent_path().string();
    if (path.empty()) path = ".";
  }
  std::string why;
  if (MakeFolder(path, why)) return path;
  world_.log().Error("web: no data folder: " + why);
  return {};
}

detail::WaitAwaiter WaitForRequest(std::shared_ptr<WebRequest> request, double seconds) {
  World* world = World::Current();
  double start = world ? world->realtime() : 0;
  // The lambda owns a share of the request, so a caller dropping its handle does not cancel the
  // transfer during the wait. With a null request or no current world the wait ends at once.
  return WaitUntil([request = std::move(request), world, start, seconds] {
    return !request || request->done() || !world || world->realtime() - start + 1e-9 >= seconds;
  });
}

std::string BodyExcerpt(std::string_view body, size_t maxBytes) {
  if (body.size() <= maxBytes) return std::string(body);
  // body[cut] is in range, since the body is longer than maxBytes. For the bytes 61 C3 A9 and a
  // maximum of 2, cut backs up from A9 to C3, giving "a... (3 bytes)". The note comes on top of
  // maxBytes.
  size_t cut = maxBytes;
  // Never split a UTF-8 sequence: back up over continuation bytes.
  while (cut > 0 && (static_cast<unsigned char>(body[cut]) & 0xC0) == 0x80) --cut;
  return std::string(body.substr(0, cut)) + "... (" + std::to_string(body.size()) + " bytes)";
}

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

bool WriteFile(const std::string& path, std::string_view bytes, std::string* error) {
  return ReplaceFile(path, bytes, error);
}

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string* error) {
  // The view borrows the vector's bytes without copying them.
  return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                   error);
}

bool ParseJsonRecords(std::string_view text, std::vector<nlohmann::json>& records,
                      std::string* error, const JsonLimits& limits) {
  // Cleared first and filled only once every entry has passed, so a failure never leaves some of
  // the records behind.
  records.clear();
  auto fail = [&](std::string why) {
    if (error) *error = std::move(why);
    return false;
  };
  nlohmann::json doc;
  std::string why;
  if (!ParseJson(text, doc, &why, limits)) return fail(why);
  if (!doc.is_array()) return fail("not a JSON array");
  for (size_t i = 0; i < doc.size(); ++i)
    if (!doc[i].is_object()) return fail("entry " + std::to_string(i) + " is not an object");
  records.assign(doc.begin(), doc.end());
  return true;
}

namespace {
// Null for a missing key or a record that is no object. A key holding JSON null still gives a
// pointer, and the callers' type checks turn it down. The pointer is into the record and lives no
// longer than it.
const nlohmann::json* Field(const nlohmann::json& record, std::string_view key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}
}  // namespace

// A number outside int's range gives the default instead of wrapping: 3000000000 yields def. Text
// such as "3" is not converted.
int JsonInt(const nlohmann::json& record, std::string_view key, int def) {
  const auto* f = Field(record, key);
  constexpr auto lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  if (!f || !f->is_number()) return def;
  if (f->is_number_float()) {
    // A whole number written as 3.0 still counts; 2.5 does not.
    double d = f->get<double>();
    // The range is tested before the cast, which would be undefined for a value that does not fit.
    return d >= lo && d <= hi && d == std::trunc(d) ? static_cast<int>(d) : def;
  }
  if (f->is_number_unsigned()) {
    auto v = f->get<std::uint64_t>();
    // Compared as unsigned, so a value above the signed 64-bit range cannot pass as negative.
    return v <= static_cast<std::uint64_t>(hi) ? static_cast<int>(v) : def;
  }
  auto v = f->get<std::int64_t>();
  return v >= lo && v <= hi ? static_cast<int>(v) : def;
}

float JsonFloat(const nlohmann::json& record, std::string_view key, float def) {
  const auto* f = Field(record, key);
  // Whole numbers count too: 3 gives 3.0.
  return f && f->is_number() ? static_cast<float>(f->get<double>()) : def;
}

std::string JsonString(const nlohmann::json& record, std::string_view key, std::string def) {
  const auto* f = Field(record, key);
  return f && f->is_string() ? f->get<std::string>() : def;
}

}  // namespace engine
