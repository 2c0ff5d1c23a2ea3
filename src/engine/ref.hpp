#pragma once
#include <memory>
#include <type_traits>

namespace engine {

// Liveness of a target: objects and components answer it themselves.
template <class T>
bool IsLive(const T& target) { return target.alive(); }

// A weak handle to a scene object or a component. It reads as absent from the moment its target
// is destroyed (even before the memory goes at the end of the frame), so stored fields never
// dangle. Get a raw pointer only for the length of a call.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) ptr_ = std::static_pointer_cast<T>(target->shared_from_this());
  }
  Ref(const std::shared_ptr<T>& target) : ptr_(target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.weak()) {}

  T* get() const {
    auto locked = ptr_.lock();
    if (!locked || !IsLive(*locked)) return nullptr;
    return locked.get();
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool alive() const { return get() != nullptr; }
  void reset() { ptr_.reset(); }

  // True while the target's memory exists, dead or alive (for identity tests only).
  bool same(const T* other) const {
    auto locked = ptr_.lock();
    return locked.get() == other;
  }
  template <class U>
  friend bool operator==(const Ref& a, const Ref<U>& b) {
    return !a.ptr_.owner_before(b.weak()) && !b.weak().owner_before(a.ptr_);
  }
  const std::weak_ptr<T>& weak() const { return ptr_; }

 private:
  std::weak_ptr<T> ptr_;
};

}  // namespace engine
