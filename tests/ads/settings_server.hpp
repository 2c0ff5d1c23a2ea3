#pragma once
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "support/loopback_server.hpp"

namespace ads_test {

// How the loopback server answers one path.
enum class Answer { Body, Hang, Truncated, Drip, Huge, RedirectLoop, RedirectFile };

// An advert settings server on 127.0.0.1: per path a status and body, or a fault.
class SettingsServer {
 public:
  SettingsServer()
      : http_([this](httplib::Server& server) {
          server.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { Serve(req, res); });
        }) {}
  std::string url() const { return http_.url(); }
  void Set(const std::string& path, std::string body, int status = 200) {
    std::lock_guard lock(http_.mutex());
    paths_[path] = {Answer::Body, status, std::move(body)};
  }
  // Huge and Truncated carry the body: padded past any bound, or cut off before its end.
  void Fault(const std::string& path, Answer answer, std::string body = {}) {
    std::lock_guard lock(http_.mutex());
    paths_[path] = {answer, 200, std::move(body)};
  }
  int hits(const std::string& path) {
    std::lock_guard lock(http_.mutex());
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
      std::unique_lock lock(http_.mutex());
      ++hits_[req.path];
      if (auto it = paths_.find(req.path); it != paths_.end()) e = it->second;
      if (e.answer == Answer::Hang) {
        http_.Wait(lock, [] { return false; });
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
          if (http_.stopping() || offset > 400) return false;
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

  std::map<std::string, Entry> paths_;
  std::map<std::string, int> hits_;
  test_support::LoopbackServer http_;  // last: its threads stop before the state above goes
};

}  // namespace ads_test
