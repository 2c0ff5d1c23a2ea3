#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace game {

// A C#-style event: handlers subscribe and unsubscribe (by the token they got), and a raise runs
// a snapshot of them in subscription order.
template <class... A>
class Event {
 public:
  using Token = uint64_t;
  using Handler = std::function<void(A...)>;

  Token Add(Handler handler) {
    if (!handler) return 0;
    handlers_.push_back(std::make_shared<Entry>(Entry{++next_, std::move(handler)}));
    return next_;
  }
  bool Remove(Token token) {
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it)
      if ((*it)->token == token) {
        (*it)->removed = true;
        handlers_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() {
    for (auto& h : handlers_) h->removed = true;
    handlers_.clear();
  }
  size_t size() const { return handlers_.size(); }
  bool empty() const { return handlers_.empty(); }

  void Raise(A... args) const {
    auto snapshot = handlers_;
    for (auto& h : snapshot)
      if (!h->removed) h->handler(args...);
  }

 private:
  struct Entry {
    Token token;
    Handler handler;
    bool removed = false;
  };
  std::vector<std::shared_ptr<Entry>> handlers_;
  Token next_ = 0;
};

}  // namespace game
