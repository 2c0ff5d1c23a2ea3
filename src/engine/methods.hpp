#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/arg.hpp"
#include "engine/routine.hpp"

namespace engine {

class Component;
class GameObject;

namespace detail {
template <class P>
struct ArgOf;
template <> struct ArgOf<int> { static constexpr ArgKind kind = ArgKind::Int; using T = int; };
template <> struct ArgOf<float> { static constexpr ArgKind kind = ArgKind::Float; using T = float; };
template <> struct ArgOf<bool> { static constexpr ArgKind kind = ArgKind::Bool; using T = bool; };
template <> struct ArgOf<std::string> { static constexpr ArgKind kind = ArgKind::Text; using T = std::string; };
template <> struct ArgOf<std::vector<std::string>> {
  static constexpr ArgKind kind = ArgKind::TextArray;
  using T = std::vector<std::string>;
};
template <> struct ArgOf<Ref<GameObject>> { static constexpr ArgKind kind = ArgKind::Object; using T = Ref<GameObject>; };
template <> struct ArgOf<SwipeGesture> { static constexpr ArgKind kind = ArgKind::Swipe; using T = SwipeGesture; };

template <class P>
using Plain = std::remove_cvref_t<P>;

GameObject* ObjectArg(const Arg& arg);
}  // namespace detail

// The methods a behaviour class lets data and code reach by name: an explicit allow-list, never
// reflection. A class's table names its base's table; the class's own entry wins. Overloads are
// told apart by the argument's kind.
class MethodTable {
 public:
  using Invoker = std::function<void(Component&, const Arg&)>;
  using RoutineInvoker = std::function<Routine(Component&, const Arg&)>;
  struct Entry {
    ArgKind kind = ArgKind::None;
    Invoker call;             // set for plain methods
    RoutineInvoker routine;   // set for methods that return a Routine
  };

  explicit MethodTable(const MethodTable* base = nullptr) : base_(base) {}

  // void C::m(), void C::m(P), Routine C::m(), Routine C::m(P) with P one of the argument kinds
  // (by value or const reference) or GameObject*.
  template <class C>
  MethodTable& Add(std::string name, void (C::*m)()) {
    return Put(std::move(name), {ArgKind::None, [m](Component& c, const Arg&) { (static_cast<C&>(c).*m)(); }, {}});
  }
  template <class C>
  MethodTable& Add(std::string name, Routine (C::*m)()) {
    return Put(std::move(name), {ArgKind::None, {}, [m](Component& c, const Arg&) { return (static_cast<C&>(c).*m)(); }});
  }
  template <class C, class P>
  MethodTable& Add(std::string name, void (C::*m)(P)) {
    auto [kind, get] = Getter<P>();
    return Put(std::move(name), {kind, [m, get](Component& c, const Arg& a) { (static_cast<C&>(c).*m)(get(a)); }, {}});
  }
  template <class C, class P>
  MethodTable& Add(std::string name, Routine (C::*m)(P)) {
    auto [kind, get] = Getter<P>();
    return Put(std::move(name), {kind, {}, [m, get](Component& c, const Arg& a) { return (static_cast<C&>(c).*m)(get(a)); }});
  }

  // The entry for an argument of this kind: an exact overload first, then one that takes nothing.
  const Entry* Find(std::string_view name, ArgKind kind) const;
  bool Has(std::string_view name) const;
  const MethodTable* base() const { return base_; }

 private:
  MethodTable& Put(std::string name, Entry e) {
    entries_[std::move(name)].push_back(std::move(e));
    return *this;
  }
  template <class P>
  static auto Getter() {
    using T = detail::Plain<P>;
    if constexpr (std::is_same_v<T, GameObject*>) {
      return std::pair{ArgKind::Object, std::function<GameObject*(const Arg&)>(&detail::ObjectArg)};
    } else {
      using A = detail::ArgOf<T>;
      return std::pair{A::kind, std::function<typename A::T(const Arg&)>([](const Arg& a) {
                         const auto* v = std::get_if<typename A::T>(&a);
                         return v ? *v : typename A::T{};
                       })};
    }
  }

  const MethodTable* base_ = nullptr;
  std::map<std::string, std::vector<Entry>, std::less<>> entries_;
};

}  // namespace engine
