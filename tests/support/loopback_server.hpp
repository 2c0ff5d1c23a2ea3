#pragma once
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace test_support {

// An HTTP server on 127.0.0.1 and a port the OS picks, on threads of the test. It stops when it
// goes, and by itself after 20 s should a test hang. Handlers that hold back wait through Wait(),
// which gives up once the server stops, so stopping never waits on them.
class LoopbackServer {
 public:
  explicit LoopbackServer(const std::function<void(httplib::Server&)>& routes) {
    // One request per connection, so stopping never waits on an idle keep-alive.
    server_.set_keep_alive_max_count(1);
    routes(server_);
    port_ = server_.bind_to_any_port("127.0.0.1");
    listener_ = std::thread([this] { server_.listen_after_bind(); });
    for (int i = 0; i < 500 && !server_.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    watchdog_ = std::thread([this] {
      std::unique_lock lock(mutex_);
      cv_.wait_for(lock, std::chrono::seconds(20), [this] { return stopping_; });
      stopping_ = true;
      cv_.notify_all();
      lock.unlock();
      server_.stop();
    });
  }
  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    cv_.notify_all();
    watchdog_.join();
    listener_.join();
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

  // The lock that handlers and the test share for the server's state.
  std::mutex& mutex() { return mutex_; }
  // Under `lock` (on mutex()): waits until `ready` holds or the server stops.
  template <class Ready>
  void Wait(std::unique_lock<std::mutex>& lock, Ready ready) {
    cv_.wait(lock, [&] { return stopping_ || ready(); });
  }
  // Wakes the waiting handlers after the state changed.
  void Notify() { cv_.notify_all(); }
  bool stopping() {
    std::lock_guard lock(mutex_);
    return stopping_;
  }

 private:
  httplib::Server server_;
  int port_ = 0;
  std::mutex mutex_;
  std::condition_variable cv_;
  bool stopping_ = false;
  std::thread listener_, watchdog_;
};

}  // namespace test_support
