#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/arg.hpp"
#include "engine/ref.hpp"

namespace engine {

class Component;
class GameObject;

// An ordered list of things to call when something happens: closures, or entries bound in data
// (a target object or component, a method name and an optional argument). Raise runs them in
// order on a snapshot: entries added meanwhile wait for the next raise, and an entry removed by
// an earlier one does not run. Entries whose target is gone are skipped.
//
// An entry with no bound argument gets the sender (the tapped object, the toggle's object) as
// an object argument; a method that takes nothing still matches.
class EventList {
 public:
  using Token = uint64_t;  // identifies one entry; 0 is never used
  using Handler = std::function<void(GameObject* sender)>;

  EventList() = default;
  EventList(const EventList& other);
  EventList& operator=(const EventList& other);
  EventList(EventList&&) noexcept = default;
  // Entries replaced by an assignment count as removed for a raise that is running.
  EventList& operator=(EventList&& other) noexcept;

  // Appended: runs after the entries already there.
  Token Add(Handler handler);
  Token Add(std::function<void()> handler);
  // world.SendMessage(target, method, arg): every enabled component of the target that has it.
  Token Add(GameObject* target, std::string method, Arg arg = {});
  // target->Call(method, arg).
  Token Add(Component* target, std::string method, Arg arg = {});

  // Replaces every entry: the list becomes this one.
  template <class... A>
  Token Set(A&&... args) {
    Clear();
    return Add(std::forward<A>(args)...);
  }

  // Remove one entry: by its token, or the first bound to this target and method.
  bool Remove(Token token);
  bool Remove(const GameObject* target, std::string_view method);
  bool Remove(const Component* target, std::string_view method);
  void Clear();

  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

  void Raise(GameObject* sender = nullptr) const;

 private:
  struct Entry {
    Token token = 0;
    Handler handler;
    Ref<GameObject> object;
    Ref<Component> component;
    std::string method;
    Arg arg;
    bool removed = false;
  };
  Token Push(Entry entry);
  bool RemoveIf(const std::function<bool(const Entry&)>& match);

  std::vector<std::shared_ptr<Entry>> entries_;
  Token next_ = 0;
};

}  // namespace engine
