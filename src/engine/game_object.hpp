#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/component.hpp"
#include "engine/math.hpp"
#include "engine/ref.hpp"

namespace engine {

class World;

// A scene object: name, tag, layer, an own active flag, a parent with ordered children (attach
// order), a local transform and an ordered list of components. Destroyed objects stay in memory
// until the end of the frame but count as absent everywhere from the moment of the call.
class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  std::string name;
  std::string tag;
  int layer = 0;
  Vec3 localPosition{};
  Vec3 localScale{1, 1, 1};
  Vec3 localEulerAngles{};

  World& world() const { return world_; }
  bool alive() const { return !destroyed_; }
  Ref<GameObject> ref() { return Ref<GameObject>(shared_from_this()); }

  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  GameObject* root();
  // Live children in attach order.
  std::vector<GameObject*> children() const;
  int childCount() const;
  GameObject* child(int index) const;
  int siblingIndex() const;
  // Keeps the world placement by default, as a transform re-parent does.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsDescendantOf(const GameObject* other) const;
  // A live descendant by slash path relative to this object ("Sprite_Top/Label"); inactive
  // objects included.
  GameObject* Find(std::string_view path) const;
  std::string path() const;  // "UI Root/Camera"

  Vec3 worldPosition() const;
  void SetWorldPosition(const Vec3& p);
  float worldRotationZ() const;
  Vec3 lossyScale() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_shared<T>(std::forward<A>(args)...);
    c->updates_ = detail::kHasUpdate<T>;
    if constexpr (std::is_copy_constructible_v<T>)
      c->cloner_ = [](const Component& src) -> std::shared_ptr<Component> {
        return std::make_shared<T>(static_cast<const T&>(src));
      };
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  // The first live component that is a T (exact type or derived).
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  // The first live component whose type is exactly T.
  template <class T>
  T* GetComponentExact() const {
    for (auto& c : components_)
      if (!c->removed_ && typeid(*c) == typeid(T)) return static_cast<T*>(c.get());
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->removed_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  // Depth-first from this object, in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (auto* ch : children())
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // This object first, then up the parents.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // All live components in order (a snapshot).
  std::vector<Component*> components() const;

 private:
  friend class World;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (auto* ch : children()) ch->CollectInChildren(out, includeInactive);
  }
  void Attach(std::shared_ptr<Component> c);
  void MarkDestroyed();
  void DetachFromParent();
  // Runs Awake/OnEnable/OnDisable for the subtree after an activation change.
  void PropagateActive(bool nowActive);
  // Brings the cached activeInHierarchy of this subtree up to date after its own flag or its
  // parent changed.
  void RefreshActive();

  World& world_;
  bool active_ = true;
  bool activeInHierarchy_ = true;  // own flag and every parent's; kept by RefreshActive
  bool destroyed_ = false;
  bool kept_ = false;  // survives scene loads (meaningful on roots)
  GameObject* parent_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
};

}  // namespace engine
