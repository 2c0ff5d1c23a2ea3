/*
 * Keeps an ordered list of callbacks behind shared handles and runs them from a snapshot, so a
 * handler may edit the list that is calling it. The Add overloads turn their arguments into an
 * entry and end in Push, which numbers it; the Remove overloads go through RemoveIf. Taking an
 * entry out both flags it and drops the handle, because a Raise in progress still holds the entry
 * through its own copy and learns of the removal only from the flag.
 */
#include "engine/ui/event_list.hpp"

#include <algorithm>

#include "engine/game_object.hpp"
#include "engine/world.hpp"

namespace engine {

// The counter comes along, so a token from the source names the matching entry here too, and the
// next Push cannot repeat one: a copy of a list at 3 hands out 4.
EventList::EventList(const EventList& other) : next_(other.next_) {
  // Each copy owns its entries, so removing from one leaves the other alone.
  for (auto& e : other.entries_) entries_.push_back(std::make_shared<Entry>(*e));
}

EventList& EventList::operator=(const EventList& other) {
  // The deep copy is complete before the move assignment clears anything, so a copy that throws
  // leaves this list as it was.
  if (this != &other) *this = EventList(other);
  return *this;
}

EventList& EventList::operator=(EventList&& other) noexcept {
  if (this != &other) {
    // Moving the vector alone would drop the old handles without flagging their entries, and a
    // running Raise would still call them.
    Clear();
    entries_ = std::move(other.entries_);
    other.entries_.clear();
    next_ = other.next_;
  }
  return *this;
}

EventList::Token EventList::Push(Entry entry) {
  // Incremented before use, so the first token is 1 and 0 stays free to mean that nothing was
  // added.
  entry.token = ++next_;
  entries_.push_back(std::make_shared<Entry>(std::move(entry)));
  return next_;
}

EventList::Token EventList::Add(Handler handler) {
  if (!handler) return 0;
  Entry e;
  e.handler = std::move(handler);
  return Push(std::move(e));
}

EventList::Token EventList::Add(std::function<void()> handler) {
  // Tested before wrapping, since the closure built below would count as a handler even around an
  // empty function.
  if (!handler) return 0;
  return Add(Handler([h = std::move(handler)](GameObject*) { h(); }));
}

EventList::Token EventList::Add(GameObject* target, std::string method, Arg arg) {
  if (!target || method.empty()) return 0;
  Entry e;
  e.object = Ref<GameObject>(target);
  e.method = std::move(method);
  e.arg = std::move(arg);
  return Push(std::move(e));
}

EventList::Token EventList::Add(Component* target, std::string method, Arg arg) {
  if (!target || method.empty()) return 0;
  Entry e;
  e.component = Ref<Component>(target);
  e.method = std::move(method);
  e.arg = std::move(arg);
  return Push(std::move(e));
}

bool EventList::RemoveIf(const std::function<bool(const Entry&)>& match) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [&](auto& e) { return match(*e); });
  if (it == entries_.end()) return false;
  (*it)->removed = true;
  entries_.erase(it);
  return true;
}

bool EventList::Remove(Token token) {
  if (token == 0) return false;
  return RemoveIf([&](const Entry& e) { return e.token == token; });
}

bool EventList::Remove(const GameObject* target, std::string_view method) {
  if (!target) return false;
  return RemoveIf([&](const Entry& e) { return !e.handler && e.object.same(target) && e.method == method; });
}

bool EventList::Remove(const Component* target, std::string_view method) {
  if (!target) return false;
  return RemoveIf([&](const Entry& e) { return !e.handler && e.component.same(target) && e.method == method; });
}

void EventList::Clear() {
  for (auto& e : entries_) e->removed = true;
  entries_.clear();
}

void EventList::Raise(GameObject* sender) const {
  // Copies of the handles: the list may change, or even go, while the entries run.
  auto snapshot = entries_;
  Ref<GameObject> from(sender && sender->alive() ? sender : nullptr);
  for (auto& e : snapshot) {
    if (e->removed) continue;
    // Worked on as a copy, so the sender filled in for this raise does not stay in the entry for
    // the next one.
    Arg arg = e->arg;
    if (std::holds_alternative<std::monostate>(arg) && from) arg = from;
    if (e->handler) {
      auto handler = e->handler;  // the entry may be removed inside
      handler(sender);
    } else if (auto* obj = e->object.get()) {
      obj->world().SendMessage(obj, e->method, arg);
    } else if (auto* comp = e->component.get()) {
      if (!comp->Call(e->method, arg))
        comp->world().log().Error("event " + e->method + " has no receiver on " + comp->gameObject()->name);
    }
  }
}

}  // namespace engine
