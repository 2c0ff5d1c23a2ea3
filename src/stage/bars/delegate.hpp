#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace game {

// A list of handlers that all run on a raise, in the order they were added. Copying it copies
// the handlers of that moment: a slot keeps what the bar had when the slot was made.
template <class... A>
class Delegate {
 public:
  using Handler = std::function<void(A...)>;

  Delegate& operator+=(Handler handler) {
    if (handler) handlers_.push_back(std::move(handler));
    return *this;
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  int count() const { return static_cast<int>(handlers_.size()); }

  // Runs on a snapshot, so a handler may add or clear handlers. No handler: nothing happens.
  void operator()(A... args) const {
    auto snapshot = handlers_;
    for (auto& h : snapshot) h(args...);
  }

 private:
  std::vector<Handler> handlers_;
};

}  // namespace game
