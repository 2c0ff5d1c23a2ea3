#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace ads_test {

// How the loopback server answers one path.
enum class Answer { Body, Hang, Truncated, Drip, Huge, RedirectLoop, RedirectFile };

// An advert settings server on 127.0.0.1: per path a status and body, or a fault.
class SettingsServer {
 public:
  SettingsServer() {
    server_.set_keep_alive_max_count(1);
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~SettingsServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    server_.stop();
    listener_.join();
  }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
  void Set(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(mutex_);
    paths_[path] = {Answer::Body, status, std::move(body)};
  }
  // Huge and Truncated carry the body: padded past any bound, or cut off before its end.
  void Fault(const std::string& path, Answer answer, std::string body = {}) {
    std::lock_guard lock(mutex_);
    paths_[path] = {answer, 200, std::move(body)};
  }
  int hits(const std::string& path) {
    std::lock_guard lock(mutex_);
    return hits_[path];
  }

 private:
  struct Entry {
    Answer answer = Answer::Body;
    int status = 404;
    std::string body = "not here";
  };
  void Serve(const httplib::Request& req, httplib::Response& res) {
    Entry e;
    {
      std::unique_lock lock(mutex_);
      ++hits_[req.path];
      if (auto it = paths_.find(req.path); it != paths_.end()) e = it->second;
      if (e.answer == Answer::Hang) {
        cv_.wait(lock, [&] { return stopping_; });
        return;
      }
    }
    switch (e.answer) {
      case Answer::Body:
        res.status = e.status;
        res.set_content(e.body, "text/plain");
        break;
      case Answer::Truncated:
        // Promises a thousand bytes more than it sends, then hangs up.
        res.set_content_provider(e.body.size() + 1000, "text/plain",
                                 [body = e.body](size_t, size_t, httplib::DataSink& sink) {
                                   sink.write(body.data(), body.size());
                                   return false;
                                 });
        break;
      case Answer::Drip:
        res.set_chunked_content_provider("text/plain", [this](size_t offset, httplib::DataSink& sink) {
          if (Stopping() || offset > 400) return false;
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
          return sink.write(" ", 1);
        });
        break;
      case Answer::Huge:
        res.set_content(e.body + std::string(2 * 1024 * 1024, ' '), "text/plain");
        break;
      case Answer::RedirectLoop: res.set_redirect(req.path); break;
      case Answer::RedirectFile: res.set_redirect("file:///etc/hostname"); break;
      case Answer::Hang: break;
    }
  }
  bool Stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

  httplib::Server server_;
  int port_ = 0;
  std::thread listener_;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::map<std::string, Entry> paths_;
  std::map<std::string, int> hits_;
};

}  // namespace ads_test
