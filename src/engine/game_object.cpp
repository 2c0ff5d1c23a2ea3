/*
 * Keeps a tree of scene objects in which parents own their children through shared pointers and
 * children point back with a raw pointer. An active flag is cached per object: changes first
 * refresh that cache down the subtree, then PropagateActive tells the components, so a callback
 * sees the new state throughout. World transforms are not stored but computed by walking up the
 * parents. Destroyed objects and removed components stay in the lists, so lookups skip them by
 * flag.
 */
#include "engine/game_object.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/world.hpp"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.f;

Vec3 Rotate(const Vec3& v, float degrees) {
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
// A parent scaled to zero on an axis gives 0 there instead of infinity or NaN, which would spread
// to the object's descendants.
float SafeDiv(float a, float b) { return b == 0.f ? 0.f : a / b; }
}  // namespace

GameObject::GameObject(World& world, std::string name) : name(std::move(name)), world_(world) {}

GameObject::~GameObject() = default;

void GameObject::RefreshActive() {
  bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // then the children's are right too
  activeInHierarchy_ = now;
  for (auto& c : children_) c->RefreshActive();
}

void GameObject::SetActive(bool active) {
  if (destroyed_ || active_ == active) return;
  bool was = activeInHierarchy_;
  active_ = active;
  RefreshActive();
  // Under an inactive parent the new flag is stored but nothing takes effect, so no component is
  // told; the flag counts once the parent becomes active.
  if (was == activeInHierarchy_) return;
  world_.MarkTreeChanged();
  PropagateActive(activeInHierarchy_);
}

void GameObject::PropagateActive(bool nowActive) {
  // Works on a copy, since a callback may add components and so reallocate the list; the copied
  // pointers also keep each component alive during its own callback.
  for (auto& c : std::vector<std::shared_ptr<Component>>(components_)) {
    if (c->removed_ || destroyed_) continue;
    if (nowActive) {
      if (!c->awoken_) {
        world_.QueueWake(c.get());
      } else if (c->enabled_ && !c->enabledCalled_) {
        // Set before the callback, so that a nested activation change does not run OnEnable twice;
        // the flag keeps OnEnable and OnDisable paired.
        c->enabledCalled_ = true;
        c->OnEnable();
      }
    } else if (c->enabledCalled_) {
      c->enabledCalled_ = false;
      c->OnDisable();
    }
  }
  // A child whose own flag is off stays inactive either way, so its subtree is left out. The
  // parent check drops children that a callback moved elsewhere.
  for (auto& ch : std::vector<std::shared_ptr<GameObject>>(children_))
    if (!ch->destroyed_ && ch->active_ && ch->parent_ == this) ch->PropagateActive(nowActive);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

std::vector<GameObject*> GameObject::children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_)
    if (!c->destroyed_) out.push_back(c.get());
  return out;
}

int GameObject::childCount() const {
  return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](auto& c) { return !c->destroyed_; }));
}

// A destroyed child does not use up an index: with a destroyed child followed by A and B, child(0)
// is A and child(1) is B. Null when out of range.
GameObject* GameObject::child(int index) const {
  for (auto& c : children_)
    if (!c->destroyed_ && index-- == 0) return c.get();
  return nullptr;
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  int i = 0;
  for (auto& c : parent_->children_) {
    if (c.get() == this) return i;
    if (!c->destroyed_) ++i;
  }
  return 0;
}

bool GameObject::IsDescendantOf(const GameObject* other) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == other) return true;
  return false;
}

// Leaves the object in no list at all, so the caller must add it to one. The local pointer keeps
// it alive when the erased entry was the last owner.
void GameObject::DetachFromParent() {
  auto self = shared_from_this();
  if (parent_) {
    std::erase(parent_->children_, self);
  } else {
    std::erase(world_.roots_, self);
  }
  parent_ = nullptr;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (destroyed_ || parent == parent_) return;
  if (parent == this || (parent && parent->IsDescendantOf(this))) {
    world_.log().Error("SetParent would make a cycle: " + name);
    return;
  }
  if (parent && !parent->alive()) return;
  // The world placement is read before detaching, because it is computed through the old parent.
  Vec3 pos = worldPosition();
  float rot = worldRotationZ();
  Vec3 scale = lossyScale();
  bool was = activeInHierarchy_;
  auto self = shared_from_this();
  DetachFromParent();
  parent_ = parent;
  world_.MarkTreeChanged();
  if (parent) {
    parent->children_.push_back(self);
  } else {
    world_.roots_.push_back(self);
  }
  // SetWorldPosition works against parent_, so this has to follow the switch to the new parent.
  if (worldPositionStays) {
    SetWorldPosition(pos);
    float parentRot = parent ? parent->worldRotationZ() : 0.f;
    localEulerAngles.z = rot - parentRot;
    Vec3 ps = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    localScale = {SafeDiv(scale.x, ps.x), SafeDiv(scale.y, ps.y), SafeDiv(scale.z, ps.z)};
  }
  RefreshActive();
  if (was != activeInHierarchy_) PropagateActive(activeInHierarchy_);
}

// Takes one path part per round and follows the first live child of that name without
// backtracking: if two siblings share a name, only the first is searched. An empty path gives
// null, not this object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& c : at->children_)
      if (!c->destroyed_ && c->name == part) {
        next = c.get();
        break;
      }
    if (!next) return nullptr;
    at = next;
  }
  return at == this ? nullptr : const_cast<GameObject*>(at);
}

std::string GameObject::path() const {
  std::string p = name;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
  return p;
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale;
  for (const GameObject* o = parent_; o; o = o->parent_)
    s = {s.x * o->localScale.x, s.y * o->localScale.y, s.z * o->localScale.z};
  return s;
}

float GameObject::worldRotationZ() const {
  float r = 0;
  for (const GameObject* o = this; o; o = o->parent_) r += o->localEulerAngles.z;
  return r;
}

Vec3 GameObject::worldPosition() const {
  if (!parent_) return localPosition;
  Vec3 ps = parent_->lossyScale();
  Vec3 scaled{localPosition.x * ps.x, localPosition.y * ps.y, localPosition.z * ps.z};
  return parent_->worldPosition() + Rotate(scaled, parent_->worldRotationZ());
}

// Undoes worldPosition step by step: subtract the parent's position, rotate back, divide by its
// scale. With a parent at (10, 0) turned 90 degrees and scaled by 2, the world point (10, 4) is
// (0, 4) relative, (4, 0) after rotating back and (2, 0) locally.
void GameObject::SetWorldPosition(const Vec3& p) {
  if (!parent_) {
    localPosition = p;
    return;
  }
  Vec3 rel = Rotate(p - parent_->worldPosition(), -parent_->worldRotationZ());
  Vec3 ps = parent_->lossyScale();
  localPosition = {SafeDiv(rel.x, ps.x), SafeDiv(rel.y, ps.y), SafeDiv(rel.z, ps.z)};
}

std::vector<Component*> GameObject::components() const {
  std::vector<Component*> out;
  for (auto& c : components_)
    if (!c->removed_) out.push_back(c.get());
  return out;
}

void GameObject::Attach(std::shared_ptr<Component> c) {
  c->owner_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.MarkTreeChanged();
  if (destroyed_) return;
  // On an inactive object the component waits unawoken until PropagateActive queues it on
  // activation.
  if (activeInHierarchy()) world_.QueueWake(raw);
}

// Only sets flags down the subtree; the lists and the memory are untouched, so pointers held
// during the frame stay valid.
void GameObject::MarkDestroyed() {
  destroyed_ = true;
  for (auto& c : children_)
    if (!c->destroyed_) c->MarkDestroyed();
}

}  // namespace engine
