/*
 * Looks up callable methods by name, walking from a class's own table through its bases.
 */
#include "engine/methods.hpp"

#include "engine/game_object.hpp"

namespace engine {

GameObject* detail::ObjectArg(const Arg& arg) {
  const auto* ref = std::get_if<Ref<GameObject>>(&arg);
  return ref ? ref->get() : nullptr;
}

const MethodTable::Entry* MethodTable::Find(std::string_view name, ArgKind kind) const {
  for (const MethodTable* t = this; t; t = t->base_) {
    auto it = t->entries_.find(name);
    if (it == t->entries_.end()) continue;
    // The nearest table with a usable entry wins: a no-argument method here is chosen over an
    // exact match in a base table.
    const Entry* none = nullptr;
    for (const auto& e : it->second) {
      if (e.kind == kind) return &e;
      if (e.kind == ArgKind::None) none = &e;
    }
    if (none) return none;
  }
  return nullptr;
}

bool MethodTable::Has(std::string_view name) const {
  for (const MethodTable* t = this; t; t = t->base_)
    if (t->entries_.find(name) != t->entries_.end()) return true;
  return false;
}

}  // namespace engine
